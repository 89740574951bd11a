// The rule-based opponent on two real fighters: falling back to the random opponent, the facts it measures, the
// frames it builds and queues, how it weighs and draws, behaviour changes, and its worker.
#include <gtest/gtest.h>

#include <map>

#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"
#include "Core/Definitions/Global/AIOptions.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/MatchManager.h"
#include "Core/fixtures/DuelFighters.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Random.h"

namespace AITest {

using namespace Ovak3D;
using DuelFighters::Duel;
using FPLibrary::Fix64;
using R = AIReaction;
using C = AICondition;

namespace {

// The generated movement rules give a set something to conclude without handwritten rules. Tests
// keep the pointer and change the advanced options while the set is in use, because those are read
// at each choice.
std::shared_ptr<AIInfo> Info(const char* name)
{
    auto info = std::make_shared<AIInfo>();
    info->instructionsName = name;
    info->rulesGenerator.autoMove = true;
    info->rulesGenerator.preferableCombatDistance = CharacterDistance::Close;
    return info;
}

// The damage is a change of the opponent's life made by the move's single hit. Button1 alone plays
// the move unless the caller adds a sequence or clears the button afterwards.
std::shared_ptr<MoveInfo> Attack(const char* name, AttackType type, CharacterDistance distance, int damage)
{
    auto move = DuelFighters::Move(name, 20);
    move->moveClassification.attackType = type;
    move->moveClassification.preferableDistance = distance;
    move->defaultInputs.buttonExecution = {ButtonPress::Button1};
    Hit hit;
    MeterAdjustment adjustment;
    adjustment.targetCharacter = TargetCharacter::Opponent;
    adjustment.targetMeter = TargetMeter::Life;
    adjustment.deltaAdjustment = damage;
    hit.meterAdjustmentsOnHit = {adjustment};
    move->hits = {hit};
    return move;
}

class RuleBasedAITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        jab = Attack("jab", AttackType::NormalAttack, CharacterDistance::VeryClose, 50);
        sweep = Attack("sweep", AttackType::NormalAttack, CharacterDistance::Close, 120);
        sweep->defaultInputs.buttonSequence = {ButtonPress::Down, ButtonPress::Forward};
        low = Attack("low", AttackType::Neutral, CharacterDistance::Mid, 10);
        // This move may only start from a crouch, so its simulated frames have to hold Down before
        // the button.
        PlayerStateCondition crouching;
        crouching.possibleState = PossibleStates::Crouch;
        low->selfConditions.possibleMoveStates = {crouching};
        // A throw's outcome is started by the throw alone: no button plays it.
        auto outcome = Attack("outcome", AttackType::NormalAttack, CharacterDistance::VeryClose, 90);
        outcome->defaultInputs.buttonExecution.clear();
        // The second `jab` and the move without a button are there on purpose: the attack test
        // expects the first to be offered once and the other not at all.
        duel.Spawn({jab, sweep, low, jab, outcome});
        self = duel.p1.controls;
        opponent = duel.p2.controls;
        // The fighters stand ten units apart with the adversary on the right, so forward begins as
        // positive x.
        self->transform().localPosition.x = -5;
        opponent->transform().localPosition.x = 5;
        options().engine = AIEngine::FuzzyAI;
        // Evaluations stay off the worker by default, which keeps results independent of thread
        // timing; the tests of the worker turn this on themselves.
        options().multiCoreSupport = false;
        Ovak::gameRunning = true;

        Platform::SceneObject& manager = Platform::SceneObject::Create("Input Manager");
        controller = &manager.AddComponent<OvakController>();
        ai = &manager.AddComponent<RuleBasedAI>();
        ai->SetPlayer(1);
        controller->isCPU = true;
        controller->SetPlayer(1);
        controller->Initialize(Ovak::config->player1_Inputs);
        controller->SetCpuController(ai);
        // A fixed seed makes the weighted draws repeat, so the tallies counted below are the same
        // on each run.
        Platform::Random::InitState(7);
    }
    static AIOptions& options() { return Ovak::config->aiOptions; }
    // Reads an input the last request wrote into the inference engine. A set must be in use, since
    // the engine is null without one.
    float Fact(const char* name) const { return ai->inferenceEngine->GetInput(name); }
    // Puts `info` in use and builds the frames, as a game start does.
    void Use(std::shared_ptr<AIInfo> info)
    {
        // Whatever shapes the frames, such as the block type or a move's button sequence, has to
        // be set before this call, or `OnGameBegin` has to run again, because the frames are built
        // there.
        ai->SetAIInformation(std::move(info));
        ai->OnGameBegin(self, opponent, nullptr);
    }
    // Draws one movement from the current output and gives its name, or "nothing" when there is no
    // output. The candidates stay in `ai->movements`, where tests look at their number and
    // weights.
    std::string Choose()
    {
        const auto m = ai->ChooseMovement(*self, *opponent, 1.0f / 60);
        return m ? m->name : "nothing";
    }

    Duel duel;
    std::shared_ptr<MoveInfo> jab, sweep, low;
    ControlsScript* self = nullptr;
    ControlsScript* opponent = nullptr;
    OvakController* controller = nullptr;
    RuleBasedAI* ai = nullptr;
};

} // namespace

TEST_F(RuleBasedAITest, WithoutAnInstructionSetItPlaysAsTheRandomOpponent)
{
    // One band over the whole range that always walks forward, so an axis of 1 on each frame shows
    // that the random behaviour decided.
    AIDistanceBehaviour always;
    always.proximityRangeEnds = 100;
    always.movingForwardProbability = 1;
    options().distanceBehaviour = {always};
    options().inputFrequency = 0;
    Log::Capture log;
    Use(nullptr);
    EXPECT_TRUE(log.Contains("AI Instruction file for character 'Player1' not found!", Log::Level::Error));
    EXPECT_EQ(ai->inferenceEngine, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        controller->DoUpdate();
        controller->DoFixedUpdate();
        EXPECT_EQ(controller->inputs().GetOrDefault(duel.p1.horizontal.get()).axisRaw, Fix64(1)) << frame;
    }
    // An instruction set while the engine is the random one: the random opponent still plays.
    Use(Info("set"));
    // The option is changed after the set was put in use, so the choice between the two opponents
    // has to be made on the updates and not when the set arrives.
    options().engine = AIEngine::RandomAI;
    controller->DoUpdate();
    controller->DoFixedUpdate();
    EXPECT_EQ(controller->inputs().GetOrDefault(duel.p1.horizontal.get()).axisRaw, Fix64(1));
}

TEST_F(RuleBasedAITest, FactsDescribeBothCharactersAlongTheAxisTowardTheAdversary)
{
    Use(Info("set"));
    // The sweep supplies the attack facts expected below: a normal attack, preferred at `Close`,
    // with a damage of 120.
    self->currentMove = MoveSetScript::InstantiateMove(sweep);
    self->currentMove->currentFrameData = CurrentFrameData::ActiveFrames;
    self->currentMove->moveClassification.startupSpeed = FrameSpeed::Fast;
    opponent->isBlocking = true;
    opponent->currentState = PossibleStates::Crouch;
    opponent->lifeInfo.currentValue = 250;
    // Set by hand, and the distance fact is expected to be this value even after the adversary
    // moves, so it is not worked out again from the positions.
    opponent->normalizedDistance = Fix64(0.5);
    // Movement is the change between two requests, so this first one gives the second a position
    // to compare with. The adversary then goes from 5 to 4.8, which is 0.2 units in 0.1 s and
    // gives the speed of 2 expected below.
    ai->RequestAIUpdate(self, opponent, 0.1f);
    // The adversary, to the right, walks toward the opponent's character: that reads as moving back.
    opponent->transform().localPosition.x = 4.8f;
    ai->RequestAIUpdate(self, opponent, 0.1f);

    // The yes-or-no facts count backwards: 0 is yes and 1 is no, so Attacking_Self is 0 during the
    // sweep while Stunned_Opponent and Down_Opponent are 1. Damage and health are shares of 1000
    // points: 120 gives 0.12 and 250 gives 0.25. The adversary has no move, so its hit type is the
    // lowest float, far from any label.
    const std::map<std::string, float> expected = {
        {C::Attacking_Self, 0},
        {C::Attacking_AttackType_Self, 1},
        {C::Attacking_StartupSpeed_Self, 3},
        {C::Attacking_FrameData_Self, 2},
        {C::Attacking_PreferableDistance_Self, 0.25f}, // the break point of `Close`
        {C::Attacking_Damage_Self, 0.12f},
        {C::Attacking_GaugeUsage_Self, 0},
        {C::Blocking_Self, -1}, // not blocking: no label
        {C::HorizontalMovement_Self, 1},
        {C::HorizontalMovementSpeed_Self, 0},
        {C::Attacking_Opponent, 1},
        {C::Attacking_HitType_Opponent, -3.4028235e38f},
        {C::Blocking_Opponent, 2}, // crouching: Low
        {C::Health_Opponent, 0.25f},
        {C::Distance_Opponent, 0.5f},
        {C::HorizontalMovement_Opponent, 2},
        {C::HorizontalMovementSpeed_Opponent, 2},
        {C::VerticalMovement_Opponent, 0},
        {C::Stunned_Opponent, 1},
        {C::Down_Opponent, 1},
    };
    // The tolerance is 1e-4 for values up to 1 and grows in proportion beyond that, which the huge
    // negative entry needs.
    for (const auto& [name, value] : expected)
        EXPECT_NEAR(Fact(name.c_str()), value, 1e-4 * std::max(1.0f, std::fabs(value))) << name;
    // The adversary keeps blocking and only its stance changes: the label goes from 2 in a crouch
    // to 1 standing and 0 in the air. The jump also raises the vertical movement from 0 to 2.
    opponent->currentState = PossibleStates::Stand;
    ai->RequestAIUpdate(self, opponent, 0.1f);
    EXPECT_EQ(Fact(C::Blocking_Opponent), 1);
    opponent->currentState = PossibleStates::ForwardJump;
    ai->RequestAIUpdate(self, opponent, 0.1f);
    EXPECT_EQ(Fact(C::Blocking_Opponent), 0);
    EXPECT_EQ(Fact(C::VerticalMovement_Opponent), 2);
}

TEST_F(RuleBasedAITest, FramesOfTheBasicReactionsAndOfEveryMove)
{
    using B = ButtonPress;
    using Frames = RuleBasedAI::FrameSequence;
    // Set before `Use`, because the block frames are built there. With this type blocking is
    // Button2, and the crouching block adds Down.
    Ovak::config->blockOptions.blockType = BlockType::HoldButton2;
    Use(Info("set"));
    // 0.3 s of execution timing is just under 18 frames as a fixed-point number: 17, plus one.
    const size_t pad = 18;
    // A straight jump is a single frame of Up. A jump with a direction is followed by 18 empty
    // frames, which makes 19.
    EXPECT_EQ(*ai->jumpStraightSimulatedInput, (Frames{{B::Up}}));
    ASSERT_EQ(ai->jumpForwardSimulatedInput->size(), 1 + pad);
    EXPECT_EQ(ai->jumpForwardSimulatedInput->front(), (RuleBasedAI::Frame{B::Forward, B::Up}));
    EXPECT_EQ(ai->jumpBackwardSimulatedInput->front(), (RuleBasedAI::Frame{B::Back, B::Up}));
    EXPECT_TRUE(ai->jumpBackwardSimulatedInput->back().empty());
    EXPECT_EQ(*ai->moveForwardSimulatedInput, Frames(6, {B::Forward}));
    EXPECT_EQ(*ai->idleSimulatedInput, Frames(6, RuleBasedAI::Frame{}));
    EXPECT_EQ(*ai->crouchBlockSimulatedInput, Frames(6, {B::Down, B::Button2}));
    EXPECT_EQ(*ai->standBlockSimulatedInput, Frames(6, {B::Button2}));
    EXPECT_EQ(*ai->jumpBlockSimulatedInput, Frames(6, {B::Button2}));

    const Frames empty3(3, RuleBasedAI::Frame{}); // 0.05 s between actions
    // Each direction of the sequence is followed by an empty frame, then comes the button and then
    // the gap between actions: 5 + 3 = 8 frames.
    Frames sweepFrames = {{B::Down}, {}, {B::Forward}, {}, {B::Button1}};
    sweepFrames.insert(sweepFrames.end(), empty3.begin(), empty3.end());
    EXPECT_EQ(sweep->simulatedInputs, sweepFrames);
    // The crouch comes first: six frames of Down, one with the button while Down is still held,
    // and the gap of three, 10 frames in all.
    Frames lowFrames(6, {B::Down});
    lowFrames.push_back({B::Button1, B::Down});
    lowFrames.insert(lowFrames.end(), empty3.begin(), empty3.end());
    EXPECT_EQ(low->simulatedInputs, lowFrames);

    // Each pair holds the crouching frame and then the standing one. `None` gives the same frames
    // as `HoldBack`, and `AutoBlock` needs no block input, so its standing block is an empty
    // frame.
    const std::pair<BlockType, std::pair<RuleBasedAI::Frame, RuleBasedAI::Frame>> kinds[] = {
        {BlockType::None, {{B::Down, B::Back}, {B::Back}}},
        {BlockType::AutoBlock, {{B::Down}, {}}},
        {BlockType::HoldBack, {{B::Down, B::Back}, {B::Back}}}};
    for (const auto& [type, frames] : kinds) {
        Ovak::config->blockOptions.blockType = type;
        // The new block type takes effect only when the frames are built again.
        ai->OnGameBegin(self, opponent, nullptr);
        EXPECT_EQ(ai->crouchBlockSimulatedInput->front(), frames.first) << Reflect::EnumName(type);
        EXPECT_EQ(ai->standBlockSimulatedInput->front(), frames.second) << Reflect::EnumName(type);
    }
}

TEST_F(RuleBasedAITest, ChosenFramesAreQueuedTowardTheAdversary)
{
    Use(Info("set"));
    for (const int32_t mirror : {-1, 1}) {
        self->mirror = mirror;
        // Cutting the buffer to one frame drops what the previous pass queued. The six frames of
        // walking then make it 7 long.
        ai->inputBuffer.resize(1);
        // The output is written by hand, so no evaluation is needed, and a single reaction leaves
        // the draw nothing else to pick.
        ai->aiOutput = RuleBasedAI::Outputs{{R::MoveForward, 0.8f}};
        controller->DoFixedUpdate();
        EXPECT_EQ(ai->inputBuffer.size(), 1u + 6);
        // Forward has the opposite sign of the mirror here: a mirror of -1 gives an axis of 1, and
        // a mirror of 1 gives -1.
        EXPECT_EQ(controller->inputs().GetOrDefault(duel.p1.horizontal.get()).axisRaw, Fix64(-mirror));
    }
    // In the arena forward is towards the adversary's side of the floor, whichever way the fighter faces.
    Ovak::config->gameplayType = GameplayType::_3DArena;
    for (const int32_t mirror : {-1, 1}) {
        self->mirror = mirror;
        ai->inputBuffer.resize(1);
        ai->aiOutput = RuleBasedAI::Outputs{{R::MoveForward, 0.8f}};
        controller->DoFixedUpdate();
        EXPECT_EQ(controller->inputs().GetOrDefault(duel.p1.horizontal.get()).axisRaw, Fix64(1)) << mirror;
    }
    Ovak::config->gameplayType = GameplayType::_2DFighter;
    // A jump after walking waits for the stick to come back first.
    ai->inputBuffer.resize(1);
    ai->aiOutput = RuleBasedAI::Outputs{{R::JumpStraight, 0.8f}};
    ai->inputBuffer[0].Set(duel.p1.horizontal.get(), InputEvents(Fix64(1)));
    controller->DoFixedUpdate();
    // The kept frame, 18 frames of waiting and the one frame of Up make 20. Up has to be the last,
    // or the jump would start while the stick is still to the side.
    ASSERT_EQ(ai->inputBuffer.size(), 1u + 18 + 1);
    EXPECT_EQ(ai->inputBuffer.back().GetOrDefault(duel.p1.vertical.get()).axisRaw, Fix64(1));
}

TEST_F(RuleBasedAITest, RuleComplianceKeepsTheBestAndTheDrawFollowsTheWeights)
{
    auto info = Info("set");
    info->advancedOptions.timeBetweenDecisions = 0.1f;
    Use(info);
    const RuleBasedAI::Outputs outputs = {{R::MoveForward, 0.8f}, {R::MoveBackward, 0.2f}};
    std::map<std::string, int> counts;
    // At a compliance of 1 only the heaviest candidate is kept, so the draw has no choice and all
    // 200 go forward.
    info->advancedOptions.ruleCompliance = 1;
    for (int i = 0; i < 200; ++i) {
        ai->aiOutput = outputs;
        ++counts[Choose()];
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{R::MoveForward, 200}}));
    EXPECT_EQ(ai->movements.size(), 1u);

    counts.clear();
    // At 0 both candidates stay and are drawn in proportion: 0.8 of a total of 1.0 gives about 800
    // in 1000. The standard deviation is the root of 1000 x 0.8 x 0.2, about 12.6, so a margin of
    // 60 is more than four of them.
    info->advancedOptions.ruleCompliance = 0;
    for (int i = 0; i < 1000; ++i) {
        ai->aiOutput = outputs;
        ++counts[Choose()];
    }
    EXPECT_NEAR(counts[R::MoveForward], 800, 60);
    EXPECT_NEAR(counts[R::MoveBackward], 200, 60);

    // Nothing worth anything: stand still until the next decision (0.1 s is 6 frames, plus one).
    ai->aiOutput = RuleBasedAI::Outputs{{R::MoveForward, -0.425f}, {R::Crouch, 0}};
    // A desirability of zero or below makes no candidate, and an idle movement of weight 1 fills
    // the gap. That differs from having no output at all, which gives null further down.
    const auto idle = ai->ChooseMovement(*self, *opponent, 1.0f / 60);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->name, R::Idle);
    EXPECT_EQ(idle->simulatedInput->size(), 7u);
    EXPECT_FLOAT_EQ(idle->weight, 1);
    ai->aiOutput.reset();
    EXPECT_EQ(Choose(), "nothing");
}

// Movements weigh what the aggressiveness leaves over; while its own move holds a stunned adversary, half the combo
// efficiency takes the aggressiveness's place. Only standing still is open to a fighter in a move.
TEST_F(RuleBasedAITest, WhileAComboHoldsTheAdversaryTheComboEfficiencyWeighsMovements)
{
    auto info = Info("set");
    info->advancedOptions.aggressiveness = 0.2f;
    info->advancedOptions.comboEfficiency = 0.6f;
    info->advancedOptions.ruleCompliance = 0;
    Use(info);
    // Makes one choice and returns the weight of each candidate by name. The maps are compared
    // exactly, so the expected values are written as products of floats and not as rounded
    // decimals.
    const auto idleWeight = [&] {
        ai->aiOutput = RuleBasedAI::Outputs{{R::Idle, 0.8f}, {R::MoveForward, 0.5f}};
        Choose();
        std::map<std::string, float> w;
        for (const auto& m : ai->movements)
            w[m.name] = m.weight;
        return w;
    };
    // An aggressiveness of 0.2 leaves 0.8 for movements: Idle weighs 0.8 x 0.8 = 0.64 and
    // MoveForward 0.5 x 0.8 = 0.4.
    EXPECT_EQ(idleWeight(), (std::map<std::string, float>{{R::Idle, 0.8f * 0.8f}, {R::MoveForward, 0.5f * 0.8f}}));
    // Being in a move takes walking off the list at once, but the weight of Idle stays the same
    // until the adversary is stunned as well.
    self->currentMove = jab;
    EXPECT_EQ(idleWeight(), (std::map<std::string, float>{{R::Idle, 0.8f * 0.8f}})) << "the adversary is free";
    opponent->currentSubState = SubStates::Stunned;
    // Half of the combo efficiency of 0.6 is 0.3, which leaves 0.7: Idle now weighs 0.8 x 0.7 =
    // 0.56.
    EXPECT_EQ(idleWeight(), (std::map<std::string, float>{{R::Idle, 0.8f * (1 - 0.5f * 0.6f)}}));
}

TEST_F(RuleBasedAITest, AttacksAreWeighedByTheirScores)
{
    auto info = Info("set");
    // A reference into the set in use, so the filters switched off further down count from the
    // next call on.
    AIReactionParameters& p = info->advancedOptions.reactionParameters;
    p = AIReactionParameters();
    // With these four filters off, only the attack type and the preferred distance grade a move,
    // which gives each attack at most two scores to combine.
    p.enableGaugeFilter = p.enableDamageFilter = p.enableHitConfirmTypeFilter = p.enableHitTypeFilter = false;
    Use(info);
    // The jab scores 0.6 for its type and 0.1 for its distance, the sweep 0.6 and 1.0. The other
    // normal attack would score like the jab, but without a button it is not offered.
    ai->aiOutput = RuleBasedAI::Outputs{{R::PlayMove_AttackType_NormalAttack, 0.6f},
                                        {R::PlayMove_AttackType_Neutral, 0.2f},
                                        {R::PlayMove_PreferableDistance_VeryClose, 0.1f},
                                        {R::PlayMove_PreferableDistance_Close, 1.0f},
                                        {R::PlayMove_RandomAttack, 0.5f}};
    auto weights = [&](bool best) {
        // Emptied first, so the list holds the moves of this call and none from an earlier one.
        ai->movements.clear();
        ai->AddValidMoves(*self, *opponent, 0.45f, best, 1.0f / 60);
        std::map<std::string, float> w;
        for (const auto& m : ai->movements)
            w[m.name] = m.weight;
        return w;
    };
    // Each pair is the jab and then the sweep, before the common factor of 0.5. The average of 0.6
    // and 0.1 is 0.35, and of 0.6 and 1.0 it is 0.8; the sums are 0.7 and 1.6, the latter cut to
    // 1.0.
    const std::pair<AIAttackDesirabilityCalculation, std::pair<float, float>> cases[] = {
        {AIAttackDesirabilityCalculation::Max, {0.6f, 1.0f}},
        {AIAttackDesirabilityCalculation::Average, {0.35f, 0.8f}},
        {AIAttackDesirabilityCalculation::ClampedSum, {0.7f, 1.0f}},
        {AIAttackDesirabilityCalculation::Min, {0.1f, 0.6f}}};
    for (const auto& [calculation, expected] : cases) {
        info->advancedOptions.attackDesirabilityCalculation = calculation;
        const auto w = weights(true);
        ASSERT_EQ(w.size(), 3u) << "a crouching move is offered while standing: its frames crouch first";
        EXPECT_EQ(ai->movements.size(), 3u) << "a move listed twice is offered once, one without a button never";
        EXPECT_FLOAT_EQ(w.at("guid-jab"), 0.5f * expected.first) << Reflect::EnumName(calculation);
        EXPECT_FLOAT_EQ(w.at("guid-sweep"), 0.5f * expected.second) << Reflect::EnumName(calculation);
    }
    info->advancedOptions.attackDesirabilityCalculation = AIAttackDesirabilityCalculation::Max;
    // Without `best` the jab weighs a third of its former weight, three being the number of moves
    // on offer: 0.5 x 0.6 / 3 = 0.1.
    EXPECT_FLOAT_EQ(weights(false).at("guid-jab"), 0.5f * 0.6f / 3);
    // A move that no filter grades weighs the default desirability.
    p.enableAttackTypeFilter = p.enableDistanceFilter = false;
    // The default is the 0.45 passed to `AddValidMoves`, so the sweep weighs 0.5 x 0.45 = 0.225
    // whatever its type and distance.
    EXPECT_FLOAT_EQ(weights(true).at("guid-sweep"), 0.5f * 0.45f);
    info->advancedOptions.playRandomMoves = true;
    const auto w = weights(true);
    // One extra candidate joins the three moves. It is picked by chance, so any of the three names
    // is accepted behind the prefix.
    ASSERT_EQ(w.size(), 4u);
    EXPECT_TRUE(w.contains("Random: guid-jab") || w.contains("Random: guid-sweep") || w.contains("Random: guid-low"));
}

TEST_F(RuleBasedAITest, AChargeMoveHoldsItsFirstDirectionForWhatIsLeftOfTheCharge)
{
    using B = ButtonPress;
    // Back is the direction to charge, as it comes first in the sequence. The full charge of 0.5 s
    // is 30 frames.
    sweep->defaultInputs.buttonSequence = {B::Back, B::Forward};
    sweep->defaultInputs.chargeMove = true;
    sweep->defaultInputs._chargeTiming = 0.5;
    Use(Info("set"));
    // A quarter of a second is already held, worth 15 of the 30 frames. It stays the same in each
    // case below; the previous stick position decides whether it counts.
    self->inputHeldDown[B::Back] = Fix64(0.25);
    // The frames of the sweep's candidate: how many hold Back before its own simulated inputs.
    auto chargeFrames = [&]() -> size_t {
        ai->movements.clear();
        ai->AddValidMoves(*self, *opponent, 0.45f, true, 1.0f / 60);
        for (const auto& m : ai->movements)
            if (m.name == "guid-sweep") {
                // The charge frames go in front of the move's own, so the difference in length is
                // the number of them. The comparison after it checks that each one is Back and
                // that the move follows unchanged.
                const size_t held = m.simulatedInput->size() - sweep->simulatedInputs.size();
                RuleBasedAI::FrameSequence expected(held, {B::Back});
                expected.insert(expected.end(), sweep->simulatedInputs.begin(), sweep->simulatedInputs.end());
                EXPECT_EQ(*m.simulatedInput, expected);
                return held;
            }
        // Without this failure, a sweep missing from the list would look like one that needs no
        // charge.
        ADD_FAILURE() << "no sweep offered";
        return 0;
    };
    // Back is away from the adversary on either side: a stick held that way in the previous frame has charged
    // for as long as the fighter held it, anything else not at all.
    struct Case
    {
        int32_t mirror;
        int32_t previousAxis;
        size_t frames;
    };
    // With a mirror of -1 Back is an axis of -1, so only a previous axis of -1 keeps the quarter
    // second: 30 - 15 = 15 frames. A neutral or forward stick asks for all 30. A mirror of 1 swaps
    // the signs.
    for (const Case& c : {Case{-1, 0, 30}, Case{-1, -1, 15}, Case{-1, 1, 30}, Case{1, 1, 15}, Case{1, -1, 30}}) {
        self->mirror = c.mirror;
        ai->inputBuffer.front().Set(duel.p1.horizontal.get(), InputEvents(Fix64(c.previousAxis)));
        EXPECT_EQ(chargeFrames(), c.frames) << "mirror " << c.mirror << ", previous axis " << c.previousAxis;
    }
}

TEST_F(RuleBasedAITest, BehaviourChangesSwapTheInstructionSetUntilTheNextRound)
{
    const auto balanced = Info("balanced");
    const auto aggressive = Info("aggressive");
    self->myInfo->aiInstructionsSet = {{balanced, AIBehavior::Balanced}, {aggressive, AIBehavior::Aggressive}};
    Use(balanced);
    controller->DoFixedUpdate();
    // This is the set that later rounds go back to, so it must not follow the changes made during
    // play.
    EXPECT_EQ(ai->initialAI, balanced);
    balanced->advancedOptions.ruleCompliance = 0;
    // A change of behaviour is not a movement: the same choice swaps the set and still returns the
    // faint MoveForward, the only movement in the output.
    ai->aiOutput = RuleBasedAI::Outputs{{R::ChangeBehaviour_Aggressive, 1.0f}, {R::MoveForward, 0.001f}};
    EXPECT_EQ(Choose(), R::MoveForward);
    EXPECT_EQ(ai->ai, aggressive);
    EXPECT_NE(ai->inferenceEngine, nullptr);

    // Round 1 restores nothing. From round 2 on the initial set comes back, unless
    // `persistentBehavior` keeps the current one.
    ai->OnRoundBegins(1);
    EXPECT_EQ(ai->ai, aggressive);
    options().persistentBehavior = true;
    ai->OnRoundBegins(2);
    EXPECT_EQ(ai->ai, aggressive);
    options().persistentBehavior = false;
    Ovak::FireRoundBegins(2); // through the hub's event
    EXPECT_EQ(ai->ai, balanced);

    // `Any` draws among the sets that are there.
    self->myInfo->aiInstructionsSet = {{nullptr, AIBehavior::Any}, {aggressive, AIBehavior::Defensive}};
    // The entry without a set cannot be drawn, so `aggressive` is the only one left and the result
    // is certain, although it is listed as `Defensive`.
    ai->aiOutput = RuleBasedAI::Outputs{{R::ChangeBehaviour_Any, 1.0f}, {R::MoveForward, 0.001f}};
    EXPECT_EQ(Choose(), R::MoveForward);
    EXPECT_EQ(ai->ai, aggressive);
    Ovak::FireRoundBegins(3);
    ASSERT_EQ(ai->ai, balanced);

    // A behaviour that no set has, and `Any` over a list of missing sets, change nothing.
    self->myInfo->aiInstructionsSet = {{nullptr, AIBehavior::Aggressive}, {nullptr, AIBehavior::Any}};
    // The two reactions fail in different ways: `Any` finds entries that hold no set, while
    // `VeryDefensive` finds no entry at all. In both cases the movement must still be chosen.
    for (const char* change : {R::ChangeBehaviour_Any, R::ChangeBehaviour_VeryDefensive}) {
        ai->aiOutput = RuleBasedAI::Outputs{{change, 1.0f}, {R::MoveBackward, 0.01f}};
        EXPECT_EQ(Choose(), R::MoveBackward) << change;
        EXPECT_EQ(ai->ai, balanced) << change;
    }
}

TEST_F(RuleBasedAITest, TheHubHandsOverTheCharactersSetByName)
{
    // The hub reaches the source and its controller through these statics, so they are filled in
    // by hand before the first call.
    Ovak::IsAiAddonInstalled = true;
    Ovak::p1FuzzyAI = ai;
    Ovak::p1Controller = controller;
    const auto first = Info("first");
    const auto hard = Info("aggressive");
    // The hub gets a copy, a different object from the fighter's own character info. Both lists
    // hold the same set pointers, so the source must end up with the very object made here.
    auto character = std::make_shared<CharacterInfo>(*self->myInfo);
    character->aiInstructionsSet = {{first, AIBehavior::Balanced}, {hard, AIBehavior::Aggressive}};
    self->myInfo->aiInstructionsSet = character->aiInstructionsSet;
    auto difficulty = std::make_shared<AIDifficultySettings>();
    difficulty->startupBehavior = AIBehavior::Aggressive;
    Ovak::SetFuzzyAI(1, character, difficulty);
    EXPECT_EQ(ai->ai, hard) << "shared with the character";
    // With `Any` as the startup behaviour, the first set of the list is expected.
    difficulty->startupBehavior = AIBehavior::Any;
    Ovak::SetFuzzyAI(1, character, difficulty);
    EXPECT_EQ(ai->ai, first);
    // Without a character there is no set to use, and the inference engine goes along with it.
    Ovak::SetFuzzyAI(1, nullptr, difficulty);
    EXPECT_EQ(ai->ai, nullptr);
    EXPECT_EQ(ai->inferenceEngine, nullptr);
}

TEST_F(RuleBasedAITest, TheWorkerHandsOverItsResultAndSurvivesChangesAndTheEnd)
{
    options().multiCoreSupport = true;
    auto info = Info("set");
    info->rulesGenerator.autoBlock = info->rulesGenerator.autoAttack = true;
    const auto other = Info("other");
    Use(info);
    int decisions = 0;
    for (int frame = 0; frame < 60; ++frame) {
        controller->DoUpdate(); // may start the worker
        // The swaps fall on frames 3, 10, 17 and so on up to 59. Seven is odd, so they alternate
        // between odd and even frames and therefore between the two sets.
        if (frame % 7 == 3)
            ai->SetAIInformation(frame % 2 ? other : info); // a new system while the old one may still run
        // Every fifth frame, starting with 4, goes without this call, so a finished result may
        // have to wait for a later frame to be taken over.
        if (frame % 5 != 4)
            ai->LateUpdate();
        decisions += ai->aiOutput ? 1 : 0;
        controller->DoFixedUpdate();
        // No tick moves the clock in this loop, so the last decision is put infinitely far back to
        // make the next one due at once.
        ai->timeLastDecision = -std::numeric_limits<float>::infinity();
    }
    // More than half of the 60 frames must have an output in hand. The exact number is left open,
    // because it depends on when the worker finishes.
    EXPECT_GT(decisions, 30);
    // The last frame, 59, both swaps the system and skips `LateUpdate`, yet an output must still
    // be there.
    ASSERT_TRUE(ai->aiOutput);
    EXPECT_TRUE(ai->aiOutput->contains(R::ChangeBehaviour_Any));
}

// Each case leaves an evaluation running on the worker when it strikes; built with -fsanitize=thread, this shows
// that the worker touches nothing the main thread changes meanwhile.
TEST_F(RuleBasedAITest, AnEvaluationInFlightOutlivesABehaviourChangeASceneChangeAndAQuit)
{
    options().multiCoreSupport = true;
    const auto calm = Info("calm");
    calm->rulesGenerator.autoAttack = calm->rulesGenerator.autoBlock = true;
    const auto angry = Info("angry");
    AIRule rule;
    rule.ruleName = "AlwaysAngry";
    AIEvent always;
    AICondition alive;
    alive.conditionType = AIConditionType::HealthStatus;
    // Together with the FALSE below, this reads "health is not Dead", which holds while the
    // fighter has life left, so the rule asks for the aggressive set on each evaluation.
    alive.healthStatus = HealthStatus::Dead;
    alive.boolean = AIBoolean::FALSE;
    always.conditions = {alive};
    rule.events = {always};
    AIReaction change;
    change.reactionType = AIReactionType::ChangeBehavior;
    change.behavior = AIBehavior::Aggressive;
    change.desirability = AIDesirability::TheBestOption;
    rule.reactions = {change};
    // The rule has to be in the set before `Use` puts it in service.
    calm->aiRules = {rule};
    calm->advancedOptions.ruleCompliance = 1;
    self->myInfo->aiInstructionsSet = {{calm, AIBehavior::Balanced}, {angry, AIBehavior::Aggressive}};
    Use(calm);
    // One result in hand, and the next evaluation started.
    auto startEvaluation = [&] {
        // Makes a decision due at once; the update then starts the evaluation without waiting for
        // its result.
        ai->timeLastDecision = -std::numeric_limits<float>::infinity();
        controller->DoUpdate();
    };
    startEvaluation();
    // Takes over the first result, so the second start leaves one output in hand and another
    // evaluation under way.
    ai->LateUpdate();
    startEvaluation();
    ASSERT_TRUE(ai->aiOutput);

    // A behaviour change drawn while the worker runs puts a new system in use; the old one's result is dropped.
    controller->DoFixedUpdate();
    // The change came from the first result, while the second evaluation belonged to the old
    // system. The new engine has been asked nothing yet, so it reports done.
    EXPECT_EQ(ai->ai, angry);
    ASSERT_NE(ai->inferenceEngine, nullptr);
    EXPECT_TRUE(ai->inferenceEngine->Done());

    // The fighters leave with the scene: the source asks nothing more, and its running evaluation still ends.
    startEvaluation();
    // `self` and `opponent` must not be used after the tick below, since their objects are gone by
    // then.
    Platform::Destroy(&self->gameObject());
    Platform::Destroy(&opponent->gameObject());
    Platform::Engine::Tick();
    // These updates run without fighters, so the source has to notice that they are gone before it
    // measures any facts.
    for (int frame = 0; frame < 3; ++frame) {
        controller->DoUpdate();
        controller->DoFixedUpdate();
    }
    ai->LateUpdate();
    EXPECT_TRUE(ai->inferenceEngine->Done());

    // The program quits in mid-evaluation: the source goes with every object and waits for its worker.
    ai->SetAIInformation(calm);
    // Started directly on the engine, because the source no longer asks for anything once the
    // fighters are gone.
    ai->inferenceEngine->AsyncCalculateOutputs({R::Idle, R::MoveForward});
    // This destroys the source while its worker may still be running, so the engine must not be
    // freed before that worker ends. The fixture's pointers are dead from here on.
    Platform::Engine::Reset();
}

} // namespace AITest
