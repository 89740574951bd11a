/*
 * Plays a fighter by fuzzy rules, falling back to the random opponent when there is no inference
 * system or another engine is configured. SetAIInformation builds the system, and OnGameBegin
 * prepares the button sequences for movements and attacks. DoUpdate then collects finished
 * evaluations and requests new ones, while DoFixedUpdate advances the input buffer one entry per
 * step and queues a chosen movement when it runs out. Entry 0 of that buffer is the previous step,
 * entry 1 the current one, and later entries are still to come.
 */
#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"

#include <algorithm>
#include <cmath>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/OvakAddons.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"

namespace Ovak3D {

namespace {

// The button a configured block type holds, if any.
std::optional<ButtonPress> BlockButton(BlockType type)
{
    // Holding back counts as a button here, so OnGameBegin can treat it like the numbered ones.
    if (type == BlockType::HoldBack)
        return ButtonPress::Back;
    const auto value = static_cast<int32_t>(type);
    const auto first = static_cast<int32_t>(BlockType::HoldButton1);
    // Maps by offset, so HoldButton3 gives Button1 + 2. This relies on both enumerations listing
    // their twelve buttons consecutively and in the same order.
    if (value >= first && value <= static_cast<int32_t>(BlockType::HoldButton12))
        return static_cast<ButtonPress>(static_cast<int32_t>(ButtonPress::Button1) + value - first);
    return std::nullopt;
}

int32_t FramesOf(double seconds, double fps)
{
    // Rounds down to whole frames: 0.33 seconds at 60 fps is 19.8 and gives 19.
    return static_cast<int32_t>(std::floor(seconds * fps));
}

} // namespace

// ---- the buffer as the source's dictionaries -----------------------------------------------------------------------

InputDictionary& RuleBasedAI::inputs()
{
    // With no current entry the caller gets an emptied scratch dictionary. Whatever is written to
    // it is gone by the next such call; SetInputs is the way to store a frame.
    if (inputBuffer.size() < 2) {
        noBuffer.clear();
        return noBuffer;
    }
    return inputBuffer[1];
}

void RuleBasedAI::SetInputs(InputDictionary value)
{
    // Growing the buffer may also create an empty previous entry, since the current one has to sit
    // at index 1.
    if (inputBuffer.size() < 2)
        inputBuffer.resize(2);
    inputBuffer[1] = std::move(value);
}

InputDictionary& RuleBasedAI::previousInputs()
{
    if (inputBuffer.empty()) {
        noBuffer.clear();
        return noBuffer;
    }
    return inputBuffer[0];
}

void RuleBasedAI::SetPreviousInputs(InputDictionary value)
{
    if (inputBuffer.empty())
        inputBuffer.resize(1);
    inputBuffer[0] = std::move(value);
}

InputDictionary RuleBasedAI::NeutralFrame() const
{
    // Gives each reference an explicit default entry, so a queued frame releases everything it
    // does not press.
    InputDictionary frame;
    for (const std::shared_ptr<InputReferences>& reference : inputReferences())
        frame.Set(reference.get(), InputEvents::Default);
    return frame;
}

bool RuleBasedAI::RuleBased() const
{
    return inferenceEngine && Ovak::config && Ovak::config->aiOptions.engine == AIEngine::FuzzyAI;
}

// ---- life cycle
// ------------------------------------------------------------------------------------------------------

void RuleBasedAI::Initialize(const InputReferenceList& references)
{
    // Unsubscribing first keeps repeated calls from piling up subscriptions; SetAIInformation runs
    // this method on each change of instructions.
    Ovak::OnRoundBegins.Unsubscribe(this, &RuleBasedAI::OnRoundBegins);
    Ovak::OnRoundBegins.Subscribe(this, &RuleBasedAI::OnRoundBegins);
    InputDictionary neutral;
    for (const std::shared_ptr<InputReferences>& reference : references)
        if (reference)
            neutral.Set(reference.get(), InputEvents::Default);
    // Two neutral entries make both the previous and the current step readable at once, and drop
    // any movement still queued.
    inputBuffer = {neutral, neutral};
    RandomAI::Initialize(references);
}

void RuleBasedAI::SetAIInformation(std::shared_ptr<AIInfo> info)
{
    ai = std::move(info);
    // These raw pointers lead into the old inference system, so they are cleared before it is
    // destroyed.
    gaugeVar = damageVar = nullptr;
    gaugeNoneFuzzySet = gaugeQuarterFuzzySet = gaugeHalfFuzzySet = gaugeThreeQuartersFuzzySet = gaugeAllFuzzySet =
        nullptr;
    damageVeryWeakFuzzySet = damageWeakFuzzySet = damageMediumFuzzySet = damageStrongFuzzySet =
        damageVeryStrongFuzzySet = nullptr;
    // A worker still running on the old system finishes on it; its result goes with the old wrapper.
    inferenceEngine.reset();
    if (ai) {
        // Without a system the engine stays null, and RuleBased() then sends the source down the
        // random opponent's path.
        if (std::unique_ptr<Platform::Fuzzy::InferenceSystem> system = ai->GenerateInferenceSystem())
            inferenceEngine = std::make_unique<InferenceSystemThread>(
                std::move(system), ai->GetDesirabilityScore(ai->advancedOptions.defaultDesirability));
    }
    if (inferenceEngine) {
        // Looked up once per system and valid only as long as it lives. A variable that is not
        // found leaves its sets null.
        gaugeVar = inferenceEngine->GetInputVariable(AICondition::Attacking_GaugeUsage_Self);
        damageVar = inferenceEngine->GetInputVariable(AICondition::Attacking_Damage_Self);
        if (gaugeVar) {
            gaugeNoneFuzzySet = gaugeVar->Find(gaugeUsageNone);
            gaugeQuarterFuzzySet = gaugeVar->Find(gaugeUsageQuarter);
            gaugeHalfFuzzySet = gaugeVar->Find(gaugeUsageHalf);
            gaugeThreeQuartersFuzzySet = gaugeVar->Find(gaugeUsageThreeQuarters);
            gaugeAllFuzzySet = gaugeVar->Find(gaugeUsageAll);
        }
        if (damageVar) {
            damageVeryWeakFuzzySet = damageVar->Find(damageVeryWeak);
            damageWeakFuzzySet = damageVar->Find(damageWeak);
            damageMediumFuzzySet = damageVar->Find(damageMedium);
            damageStrongFuzzySet = damageVar->Find(damageStrong);
            damageVeryStrongFuzzySet = damageVar->Find(damageVeryStrong);
        }
    }
    Ovak::OnGameBegin.Unsubscribe(this, &RuleBasedAI::OnGameBegin);
    Ovak::OnGameBegin.Subscribe(this, &RuleBasedAI::OnGameBegin);
    const InputReferenceList references = inputReferences();
    // Runs again with the references already held, which puts the input buffer back to neutral for
    // the new instructions.
    Initialize(references);
}

void RuleBasedAI::SetAIInformation(DataAsset* asset)
{
    // An asset of another type, like a null one, becomes null in the cast. That clears the
    // instructions and leaves the random opponent playing.
    SetAIInformation(OwnerOf(dynamic_cast<AIInfo*>(asset)));
}

// The hub hands the asset over by pointer: share the ownership of whoever holds it among the player's sets, the
// sets of the fighter on the stage and the sets now in use; else the caller keeps it alive.
std::shared_ptr<AIInfo> RuleBasedAI::OwnerOf(const AIInfo* info) const
{
    if (!info)
        return nullptr;
    std::vector<const std::vector<AIInstructionsSet>*> lists;
    if (std::shared_ptr<CharacterInfo> character = Ovak::config ? Ovak::GetCharacterInfo(player()) : nullptr)
        lists.push_back(&character->aiInstructionsSet);
    if (const ControlsScript* self = Ovak::GetControlsScript(player()); self && self->myInfo)
        lists.push_back(&self->myInfo->aiInstructionsSet);
    for (const auto* list : lists)
        for (const AIInstructionsSet& set : *list)
            if (set.aiInfo.get() == info)
                return set.aiInfo;
    for (const std::shared_ptr<AIInfo>& held : {ai, initialAI})
        if (held.get() == info)
            return held;
    // The aliasing constructor with an empty owner yields a pointer that shares no ownership and
    // never deletes the asset.
    return std::shared_ptr<AIInfo>(std::shared_ptr<AIInfo>(), const_cast<AIInfo*>(info));
}

void RuleBasedAI::OnRoundBegins(int32_t round)
{
    // From round 2 on, the instructions the fighter started with come back, undoing a change made
    // during an earlier round. Persistent behavior keeps the change instead.
    if (!Ovak::config || round <= 1 || Ovak::config->aiOptions.persistentBehavior || !initialAI)
        return;
    SetAIInformation(initialAI);
}

void RuleBasedAI::OnGameBegin(ControlsScript* /*player1*/, ControlsScript* /*player2*/, StageOptions* /*stage*/)
{
    ControlsScript* c = Ovak::GetControlsScript(player());
    if (!c) {
        // Without a fighter the old sequences are dropped, so none from an earlier game can be
        // played.
        for (auto* sequence :
             {&idleSimulatedInput, &moveForwardSimulatedInput, &moveBackwardSimulatedInput, &crouchSimulatedInput,
              &crouchBlockSimulatedInput, &jumpBackwardSimulatedInput, &jumpBlockSimulatedInput,
              &jumpForwardSimulatedInput, &jumpStraightSimulatedInput, &standBlockSimulatedInput})
            sequence->reset();
        return;
    }
    if (!ai) {
        Log::Error("AI Instruction file for character '{}' not found!", c->myInfo ? c->myInfo->characterName : "");
        return;
    }
    const GlobalInfo& config = *Ovak::config;
    const BlockType blockType = config.blockOptions.blockType;
    const std::optional<ButtonPress> block = BlockButton(blockType);
    const double fps = Ovak::fps();
    const int32_t movementFrames = FramesOf(ai->advancedOptions.movementDuration, fps);
    const int32_t actionFrames = FramesOf(TimeBetweenActions(), fps);
    const double executionTiming = c->myInfo ? static_cast<double>(c->myInfo->_executionTiming) : 0.3;
    // Takes the longer of the two waits, each plus one frame. With 0.3 seconds at 60 fps and a
    // plinking delay of 1 that is max(19, 2) = 19 empty frames.
    const int32_t jumpPad = std::max(FramesOf(executionTiming, fps) + 1, config.plinkingDelay + 1);
    const ButtonPress jump = c->myInfo ? c->myInfo->customControls.jumpButton : ButtonPress::Up;

    auto make = [](FrameSequence sequence) { return std::make_shared<const FrameSequence>(std::move(sequence)); };
    auto jumpWith = [&](std::optional<ButtonPress> direction, int32_t pad) {
        // Direction and jump button share one frame, so they are pressed together; the padding
        // after it releases both.
        FrameSequence sequence{direction ? Frame{*direction, jump} : Frame{jump}};
        sequence.insert(sequence.end(), size_t(pad), noButtonsPressed);
        return make(std::move(sequence));
    };
    jumpBackwardSimulatedInput = jumpWith(ButtonPress::Back, jumpPad);
    jumpForwardSimulatedInput = jumpWith(ButtonPress::Forward, jumpPad);
    jumpStraightSimulatedInput = jumpWith(std::nullopt, 0);
    crouchSimulatedInput = make(Repeat({ButtonPress::Down}, movementFrames));
    idleSimulatedInput = make(Repeat(noButtonsPressed, movementFrames));
    moveForwardSimulatedInput = make(Repeat({ButtonPress::Forward}, movementFrames));
    moveBackwardSimulatedInput = make(Repeat({ButtonPress::Back}, movementFrames));
    // These defaults remain for BlockType::None. HoldBack arrives at the same frames through
    // `block`, and HoldButton1 gives Down with Button1, or Button1 alone.
    Frame crouchBlock{ButtonPress::Down, ButtonPress::Back}, standBlock{ButtonPress::Back};
    if (block) {
        crouchBlock = {ButtonPress::Down, *block};
        // A block type that holds no button leaves only the crouch, or an empty frame when
        // standing.
        standBlock = {*block};
    } else if (blockType != BlockType::None) {
        crouchBlock = {ButtonPress::Down};
        standBlock = {};
    }
    crouchBlockSimulatedInput = make(Repeat(crouchBlock, movementFrames));
    jumpBlockSimulatedInput = make(Repeat(standBlock, movementFrames));
    standBlockSimulatedInput = make(Repeat(standBlock, movementFrames));

    if (!c->myMoveSetScript)
        return;
    const int32_t interval = ai->advancedOptions.buttonSequenceInterval;
    for (const std::shared_ptr<MoveSetInfo>& moveSet : c->myMoveSetScript->loadedMoveSets) {
        if (!moveSet)
            continue;
        for (const std::shared_ptr<MoveInfo>& move : moveSet->attackMoves) {
            if (!move)
                continue;
            FrameSequence sequence;
            // Each button is pressed for one frame and followed by `interval` empty ones. Two
            // buttons with an interval of 2, one execution frame and 3 action frames make 2 * 3 +
            // 1 + 3 = 10 frames.
            for (const ButtonPress button : move->defaultInputs.buttonSequence) {
                sequence.push_back({button});
                sequence.insert(sequence.end(), size_t(std::max(interval, 0)), noButtonsPressed);
            }
            // A copy, because Down may be added below and the move's own inputs must stay as they
            // are.
            Frame execution = move->defaultInputs.buttonExecution;
            const auto& states = move->selfConditions.possibleMoveStates;
            // A move possible only while crouching needs the fighter down first: the crouch is
            // held for the movement duration and Down stays pressed in the execution frame. A move
            // that also allows other states is entered without this.
            if (states.size() == 1 && states[0].possibleState == PossibleStates::Crouch) {
                sequence.insert(sequence.end(), crouchSimulatedInput->begin(), crouchSimulatedInput->end());
                execution.push_back(ButtonPress::Down);
            }
            sequence.push_back(std::move(execution));
            // The empty tail keeps the buffer occupied after the attack, and DoFixedUpdate chooses
            // nothing new until it has run out. This is how the time between actions takes effect.
            if (actionFrames > 0)
                sequence.insert(sequence.end(), size_t(actionFrames), noButtonsPressed);
            // Stored on the move itself, replacing what an earlier game begin left there.
            move->simulatedInputs = std::move(sequence);
        }
    }
}

RuleBasedAI::FrameSequence RuleBasedAI::Repeat(const Frame& frame, int32_t n) const
{
    // A negative count is treated as 0. The resulting empty sequence is skipped by DoFixedUpdate,
    // so it queues nothing.
    return FrameSequence(size_t(std::max(n, 0)), frame);
}

void RuleBasedAI::OnDestroy()
{
    // Both events hold this object's address, so they must be released before it goes away.
    Ovak::OnRoundBegins.Unsubscribe(this, &RuleBasedAI::OnRoundBegins);
    Ovak::OnGameBegin.Unsubscribe(this, &RuleBasedAI::OnGameBegin);
    inferenceEngine.reset(); // joins a running evaluation
    RandomAI::OnDestroy();
}

void RuleBasedAI::LateUpdate()
{
    // Waits for an evaluation still running, so that it does not outlast this call and the next
    // DoUpdate finds its result. Returns at once when no worker was started.
    if (inferenceEngine)
        inferenceEngine->Wait();
}

// ---- the per-frame and per-step entries ----------------------------------------------------------------------------

InputEvents RuleBasedAI::ReadInput(const InputReferences* reference)
{
    // Only a source that has rules reads its buffer: without them it plays as the random opponent, which reads
    // through here too.
    if (!RuleBased())
        return RandomAI::ReadInput(reference);
    // Between movements only the previous entry may be left, which reads as no input.
    if (inputBuffer.size() < 2)
        return InputEvents::Default;
    return inputBuffer[1].GetOrDefault(reference);
}

void RuleBasedAI::DoUpdate()
{
    if (!RuleBased()) {
        RandomAI::DoUpdate();
        return;
    }
    ControlsScript* self = Ovak::GetControlsScript(player());
    ControlsScript* opponent = self ? self->opControlsScript.Get() : nullptr;
    if (!self || !opponent || inputReferences().empty() || inputBuffer.empty())
        return;
    // While a worker runs, neither its output nor its inputs may be touched, so the last
    // `aiOutput` stays in force and the decision waits for a later update.
    if (!inferenceEngine->Done())
        return;
    // Taken before a new request, because Begin empties the stored output.
    aiOutput = inferenceEngine->Output();
    const auto now = static_cast<float>(Platform::Time::realtimeSinceStartup());
    const float elapsed = now - timeLastDecision;
    // The test against 0 matters when the configured interval is 0: a decision then still needs
    // the clock to have advanced. The clock is real time, not the fixed step.
    if (elapsed > 0 && elapsed > TimeBetweenDecisions()) {
        timeLastDecision = now;
        RequestAIUpdate(self, opponent, elapsed);
    }
}

void RuleBasedAI::DoFixedUpdate()
{
    // Remembers the first instructions seen, for OnRoundBegins to restore. Later changes do not
    // replace them.
    if (!initialAI)
        initialAI = ai;
    if (!RuleBased())
        return;
    ControlsScript* self = Ovak::GetControlsScript(player());
    ControlsScript* opponent = self ? self->opControlsScript.Get() : nullptr;
    if (!self || !opponent)
        return;
    // Dropping the front entry makes the current step the previous one and the next queued frame
    // the current one. A single remaining entry is kept as the previous step. For example [P, A,
    // B] becomes [A, B] with B current, then [B], and only then is a new movement chosen.
    if (inputBuffer.empty())
        inputBuffer.push_back(NeutralFrame());
    else if (inputBuffer.size() > 1)
        inputBuffer.erase(inputBuffer.begin());
    // A current frame is still queued, so a movement plays to its end before another is chosen.
    if (inputBuffer.size() >= 2)
        return;
    const std::optional<MovementInfo> m =
        ChooseMovement(*self, *opponent, static_cast<float>(Platform::Time::fixedDeltaTime));
    if (m && m->simulatedInput && !m->simulatedInput->empty())
        QueueMovement(*m, *self, *opponent);
}

void RuleBasedAI::QueueMovement(const MovementInfo& movement, ControlsScript& self, ControlsScript& opponent)
{
    // `f` is the horizontal axis value that means forward: a mirror of -1 gives +1. In a 3D arena
    // it is the side the opponent stands on. It is computed once, so all frames of the movement
    // keep the direction even if the fighters change sides meanwhile.
    int32_t f = -self.mirror;
    if (Ovak::config->gameplayType == GameplayType::_3DArena)
        f = opponent.worldTransform._position.x - self.worldTransform._position.x > 0 ? 1 : -1;
    for (const Frame& frame : *movement.simulatedInput) {
        // All buttons of one frame are merged into this single entry, so they count as pressed in
        // the same step.
        InputDictionary entry = NeutralFrame();
        for (const ButtonPress button : frame) {
            for (const std::shared_ptr<InputReferences>& shared : inputReferences()) {
                const InputReferences* reference = shared.get();
                // The axes are tested separately, so a diagonal sets both: DownForward gives `f`
                // on the horizontal axis and -1 on the vertical one.
                if (reference->inputType == InputType::HorizontalAxis) {
                    if (button == ButtonPress::Forward || button == ButtonPress::DownForward ||
                        button == ButtonPress::UpForward)
                        entry.Set(reference, InputEvents(Fix64(f)));
                    else if (button == ButtonPress::Back || button == ButtonPress::DownBack ||
                             button == ButtonPress::UpBack)
                        entry.Set(reference, InputEvents(Fix64(-f)));
                } else if (reference->inputType == InputType::VerticalAxis) {
                    if (button == ButtonPress::Down || button == ButtonPress::DownBack ||
                        button == ButtonPress::DownForward)
                        entry.Set(reference, InputEvents(Fix64(-1)));
                    else if (button == ButtonPress::Up || button == ButtonPress::UpForward ||
                             button == ButtonPress::UpBack)
                        entry.Set(reference, InputEvents(Fix64(1)));
                } else if (button == reference->engineRelatedButton) {
                    // References that are not one of the two axes match by their engine button; a
                    // button without a matching reference is left out.
                    entry.Set(reference, InputEvents(true));
                }
            }
        }
        inputBuffer.push_back(std::move(entry));
    }
}

// ---- overridable values
// ----------------------------------------------------------------------------------------------

namespace {
// Picks a setting in three steps: the current difficulty if its override flag is on, else the
// instructions' own options, else the defaults of AIAdvancedOptions when `ai` is null. The member
// pointers let the five getters below share this order.
template <class Flag, class Value>
float Overridable(const AIInfo* ai, Flag flag, Value value, float AIAdvancedOptions::*own)
{
    const std::shared_ptr<AIDifficultySettings> difficulty = Ovak::GetAIDifficulty();
    if (difficulty && (*difficulty).*flag)
        return (*difficulty).*value;
    return ai ? ai->advancedOptions.*own : AIAdvancedOptions().*own;
}
} // namespace

float RuleBasedAI::TimeBetweenDecisions() const
{
    // Evaluated on each call, so a change of difficulty applies from the next DoUpdate.
    return Overridable(ai.get(), &AIDifficultySettings::overrideTimeBetweenDecisions,
                       &AIDifficultySettings::timeBetweenDecisions, &AIAdvancedOptions::timeBetweenDecisions);
}

float RuleBasedAI::TimeBetweenActions() const
{
    // OnGameBegin turns this into empty frames inside each attack's sequence, so a later change
    // does not reach sequences already built.
    return Overridable(ai.get(), &AIDifficultySettings::overrideTimeBetweenActions,
                       &AIDifficultySettings::timeBetweenActions, &AIAdvancedOptions::timeBetweenActions);
}

float RuleBasedAI::Aggressiveness() const
{
    return Overridable(ai.get(), &AIDifficultySettings::overrideAggressiveness, &AIDifficultySettings::aggressiveness,
                       &AIAdvancedOptions::aggressiveness);
}

float RuleBasedAI::RuleCompliance() const
{
    return Overridable(ai.get(), &AIDifficultySettings::overrideRuleCompliance, &AIDifficultySettings::ruleCompliance,
                       &AIAdvancedOptions::ruleCompliance);
}

float RuleBasedAI::ComboEfficiency() const
{
    return Overridable(ai.get(), &AIDifficultySettings::overrideComboEfficiency, &AIDifficultySettings::comboEfficiency,
                       &AIAdvancedOptions::comboEfficiency);
}

// ---- field table and registration -----------------------------------------------------------------------------------

void RuleBasedAI::Describe(Reflect::Fields<RuleBasedAI>& f)
{
    f.Base<RandomAI>();
    f("ai", &RuleBasedAI::ai, Reflect::Field::RunTime | Reflect::Field::Hidden);
    f("initialAI", &RuleBasedAI::initialAI, Reflect::Field::RunTime | Reflect::Field::Hidden);
    // SetAIInformation is overloaded, and the cast selects the version taking a plain asset
    // pointer.
    f.Op("SetAIInformation", static_cast<void (RuleBasedAI::*)(DataAsset*)>(&RuleBasedAI::SetAIInformation));
}

void RuleBasedAI::Register()
{
    Reflect::Register(Reflect::TypeOf<RuleBasedAI>());
    // Registers a factory, not an instance: each call adds a new component to the given scene
    // object, which the returned reference points into.
    OvakAddons::Register(OvakAddons::RuleBasedAI, [](Platform::SceneObject& owner) -> Platform::Component& {
        return owner.AddComponent<RuleBasedAI>();
    });
}

} // namespace Ovak3D
