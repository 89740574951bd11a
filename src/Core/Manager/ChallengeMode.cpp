/*
 * Runs one challenge at a time: Run builds the step lists from the configuration and applies the
 * player settings, then game events and the timer tick are tested against those steps. Ordered
 * steps advance through currentAction, while unordered ones carry their own completed flag. When
 * all are done TestChallenge ends the run, and when the time is up TimeOut does; both set
 * `complete` and schedule a follow-up through ScheduleEnd. A follow-up that picks a challenge goes
 * through UpdateChallenge, which either restarts the match or schedules Run again.
 */
#include "Core/Manager/ChallengeMode.h"

#include "Core/Camera/CameraFade.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Utils/OvakExtensions.h"

namespace Ovak3D {

namespace {

// The running challenge, or null for an index outside the list (the battle builder has logged it).
ChallengeModeOptions* Current()
{
    auto& challenges = Ovak::config->challengeModeOptions;
    const int32_t index = Ovak::currentChallenge;
    // The index is checked on both sides before use: with three challenges, -1 and 3 both give
    // null. Callers ask again instead of keeping the pointer, because the index changes when one
    // challenge leads to another.
    return index >= 0 && size_t(index) < challenges.size() ? &challenges[size_t(index)] : nullptr;
}

void LockMatch(bool locked)
{
    if (Ovak::MatchManager) {
        Ovak::MatchManager->lockInputs = locked;
        Ovak::MatchManager->lockMovements = locked;
    }
}

// A function without parameters, so that Run can hand it to the delayed-action queue when the
// fade-in ends.
void UnlockMatch()
{
    LockMatch(false);
}

bool SameMove(const MoveInfo* move, const std::shared_ptr<MoveInfo>& wanted)
{
    // Moves are matched by guid and not by address, so two separate objects describing the same
    // move count as equal. A null on either side never matches.
    return move && wanted && move->guid == wanted->guid;
}

// The character of the event counts for the step.
bool IsStepPlayer(const ActionSequence& step, const ControlsScript& player)
{
    return player.playerNum == static_cast<int32_t>(step.player);
}

} // namespace

int32_t ChallengeMode::currentChallenge()
{
    return Ovak::currentChallenge;
}

void ChallengeMode::SetCurrentChallenge(int32_t value)
{
    Ovak::currentChallenge = value;
}

ChallengeModeOptions* ChallengeMode::CurrentOptions()
{
    return Current();
}

void ChallengeMode::OnEnable()
{
    OvakScreen::OnEnable();
    // The first instance to be enabled takes the hub's slot; a later one leaves it alone.
    if (!Ovak::challengeMode)
        Ovak::challengeMode = this;
    // OnEnable can run more than once for one object. A second round of subscriptions would
    // deliver each event twice, and one hit could then advance two ordered steps.
    if (subscribed)
        return;
    subscribed = true;
    Ovak::OnRoundBegins.Subscribe(Ovak::IntHandler(this, &ChallengeMode::OnRoundBegins));
    Ovak::OnMove.Subscribe(Ovak::MoveHandler(this, &ChallengeMode::OnMove));
    Ovak::OnBasicMove.Subscribe(Ovak::BasicMoveHandler(this, &ChallengeMode::OnBasicMove));
    Ovak::OnButton.Subscribe(Ovak::ButtonHandler(this, &ChallengeMode::OnButtonPress));
    Ovak::OnHit.Subscribe(Ovak::HitHandler(this, &ChallengeMode::OnHit));
    Ovak::OnLifePointsChange.Subscribe(Ovak::MeterHandler(this, &ChallengeMode::OnLifePointsChange));
    Ovak::OnGaugeUpdate.Subscribe(Ovak::GaugeHandler(this, &ChallengeMode::OnGaugeUpdate));
    Ovak::OnTimer.Subscribe(Ovak::TimerHandler(this, &ChallengeMode::OnTimer));
    Ovak::OnStunReleased.Subscribe(Ovak::ControlsScriptHandler(this, &ChallengeMode::OnStunReleased));
}

// Mirrors OnEnable: each handler added there needs its counterpart here, or the hub would keep
// calling into a destroyed object.
void ChallengeMode::OnDestroy()
{
    if (!subscribed)
        return;
    subscribed = false;
    Ovak::OnRoundBegins.Unsubscribe(Ovak::IntHandler(this, &ChallengeMode::OnRoundBegins));
    Ovak::OnMove.Unsubscribe(Ovak::MoveHandler(this, &ChallengeMode::OnMove));
    Ovak::OnBasicMove.Unsubscribe(Ovak::BasicMoveHandler(this, &ChallengeMode::OnBasicMove));
    Ovak::OnButton.Unsubscribe(Ovak::ButtonHandler(this, &ChallengeMode::OnButtonPress));
    Ovak::OnHit.Unsubscribe(Ovak::HitHandler(this, &ChallengeMode::OnHit));
    Ovak::OnLifePointsChange.Unsubscribe(Ovak::MeterHandler(this, &ChallengeMode::OnLifePointsChange));
    Ovak::OnGaugeUpdate.Unsubscribe(Ovak::GaugeHandler(this, &ChallengeMode::OnGaugeUpdate));
    Ovak::OnTimer.Unsubscribe(Ovak::TimerHandler(this, &ChallengeMode::OnTimer));
    Ovak::OnStunReleased.Unsubscribe(Ovak::ControlsScriptHandler(this, &ChallengeMode::OnStunReleased));
}

// ---- runs -----------------------------------------------------------------------------------------------------

void ChallengeMode::OnRoundBegins(int32_t)
{
    Run();
}

// Starts the current challenge from the beginning, whether called by the round-begin event or by
// the delayed action from UpdateChallenge. Progress left by an earlier run is cleared before any
// step is collected.
void ChallengeMode::Run()
{
    ChallengeModeOptions* challenge = Current();
    if (!challenge)
        return;
    actionWindowCasted = false;
    currentAction = 0;
    currentComboMove = 0;
    currentTimer = 0;
    // Reopens event handling, since TestEvent ignores everything while this is set.
    complete = false;
    isRunning = true;

    sequentialActions.clear();
    comboSequence.clear();
    firstComboIndex = -1;
    // The lists hold pointers into the configuration's own step vectors, so those vectors must not
    // grow, shrink or be replaced while a challenge runs.
    for (ActionSequence& step : challenge->actionSequence) {
        if (step.mustHit && step.isCombo) {
            // Takes the size before the step is added, which is that step's index: with two
            // ordinary steps ahead of the first combo step it becomes 2. It stays -1 when there is
            // no combo.
            if (firstComboIndex < 0)
                firstComboIndex = int32_t(sequentialActions.size());
            comboSequence.push_back(step.specialMove);
        }
        sequentialActions.push_back(&step);
    }
    nonSequentialActions.clear();
    for (ActionSequence& step : challenge->nonSequentialActions) {
        // The flag lives in the shared configuration and keeps its value from the last run, so
        // without this a repeated challenge would start with steps already done.
        step.completed = false;
        nonSequentialActions.push_back(&step);
    }

    SetAllSettings();

    if (!challenge->enableFadeIn) {
        // Removes the fade that Stop may have left over the picture; with no fade-in to wait for,
        // the match is unlocked at once.
        CameraFade::Destroy();
        UnlockMatch();
    } else {
        CameraFade::StartAlphaFade(Ovak::config->gameGUI.screenFadeColor, true, float(challenge->fadeInDuration));
        // Inputs and movements stay locked until the picture has faded in.
        Ovak::DelayLocalAction(Ovak::Action(&UnlockMatch), challenge->fadeInDuration);
    }
}

// Ends the run's play: progress is cleared, the match is locked and both characters are reset.
// `complete` is left alone, so after a success or a timeout events stay ignored until Run clears
// it.
void ChallengeMode::Stop()
{
    isRunning = false;
    actionWindowCasted = false;
    currentAction = 0;
    currentComboMove = 0;
    currentTimer = 0;
    LockMatch(true);
    for (int32_t player : {1, 2})
        if (ControlsScript* character = Ovak::GetControlsScript(player))
            character->ResetData(false, false);
    const ChallengeModeOptions* challenge = Current();
    if (challenge && challenge->enableFadeOut)
        CameraFade::StartAlphaFade(Ovak::config->gameGUI.screenFadeColor, false, float(challenge->fadeOutDuration));
}

// Applies meters, input sources and positions to both players. After a change of challenge without
// a match restart it runs twice, once straight away and once more from Run after the start delay.
void ChallengeMode::SetAllSettings()
{
    const ChallengeModeOptions* challenge = Current();
    if (!challenge)
        return;
    Ovak::SetPlayerMeterSettings(Ovak::GetControlsScript(1), challenge->p1Settings);
    Ovak::SetPlayerMeterSettings(Ovak::GetControlsScript(2), challenge->p2Settings);
    SetPlayerSettings(challenge->p1Settings, 1);
    SetPlayerSettings(challenge->p2Settings, 2);
}

void ChallengeMode::SetPlayerSettings(const PlayerStateSettings& settings, int32_t player)
{
    if (OvakController* controller = Ovak::GetController(player)) {
        // Drops the computer source of the previous challenge first, so it cannot go on playing
        // when this challenge asks for a dummy.
        controller->SetCpuController(nullptr);
        switch (settings.playerController) {
        case CharacterInputSource::SimpleAI:
            if (settings.simpleAI) {
                Ovak::SetSimpleAI(player, settings.simpleAI);
                controller->isCPU = true;
            }
            break;
        case CharacterInputSource::FuzzyAI:
            // The instructions go to the player's rule-based opponent, which first becomes the computer source:
            // the source was dropped above, and instructions given to no source would leave a dummy standing.
            if (settings.fuzzyAI) {
                controller->isCPU = true;
                controller->SetCpuController(player == 1 ? Ovak::p1FuzzyAI.Get() : Ovak::p2FuzzyAI.Get());
                Ovak::SetFuzzyAI(player, settings.fuzzyAI);
            }
            break;
        case CharacterInputSource::Player:
            controller->isCPU = false;
            break;
        case CharacterInputSource::Dummy:
            controller->isCPU = true;
            break;
        case CharacterInputSource::RandomAI:
            break;
        }
    }
    if (settings.overrideSpawnPosition) {
        ControlsScript* character = Ovak::GetControlsScript(player);
        const auto stage = Ovak::GetStage();
        // The spawn position is relative to the stage: a stage at x 10 with a spawn at x -3 puts
        // the character at x 7.
        if (character && stage)
            character->SetPosition(stage->position + settings.spawnPosition);
    }
}

// ---- the tick and the events ----------------------------------------------------------------------------------

void ChallengeMode::OnTimer(Fix64)
{
    ChallengeModeOptions* challenge = Current();
    if (!isRunning || !challenge || !challenge->enableTimer)
        return;
    currentTimer = currentTimer + Ovak::fixedDeltaTime();

    if (!actionWindowCasted && challenge->changeGameSpeed && challenge->gameSpeedBegins <= currentTimer &&
        currentTimer <= challenge->gameSpeedEnds) {
        // Limits the speed change to once per run; later ticks inside the window would otherwise
        // schedule the return again and again.
        actionWindowCasted = true;
        // The setting is a percentage of the configured speed: 50 with a game speed of 1 gives a
        // time scale of 0.5.
        Ovak::timeScale = (challenge->windowGameSpeed / Fix64(100)) * Ovak::config->_gameSpeed;
        if (Ovak::MatchManager)
            Ovak::DelaySynchronizedAction(Ovak::Action(Ovak::MatchManager.Get(), &MatchManager::ReturnTimeScale),
                                          challenge->gameSpeedEnds - currentTimer);
    }

    for (ActionSequence* step : nonSequentialActions) {
        if (!step->completed && TestAction(*step)) {
            step->completed = true;
            TestChallenge();
        }
    }
    // At most one ordered step passes per tick, so two TimeElapsed steps in a row need two ticks.
    if (size_t(currentAction) < sequentialActions.size() && TestAction(*sequentialActions[currentAction])) {
        ++currentAction;
        TestChallenge();
    }

    // Tested after the steps, so a challenge whose last step passes on the final tick counts as a
    // success.
    if (currentTimer >= challenge->timer && !complete)
        TimeOut();
}

// Shared path of the game events. `test` gets each open step and a flag telling whether it is the
// ordered one, which the combo count depends on. One event can complete several unordered steps
// but only one ordered step, so the same move listed twice in order has to be made twice.
template <class Test>
void ChallengeMode::TestEvent(ControlsScript* player, Test test)
{
    if (complete || !player)
        return;
    for (ActionSequence* step : nonSequentialActions)
        if (!step->completed && test(*step, false))
            step->completed = true;
    if (size_t(currentAction) < sequentialActions.size() && test(*sequentialActions[currentAction], true))
        ++currentAction;
    // Called even when no step passed, so a challenge with no steps at all completes on the first
    // event that names a player.
    TestChallenge();
}

void ChallengeMode::OnLifePointsChange(Fix64 newValue, ControlsScript* player)
{
    TestEvent(player, [&](const ActionSequence& step, bool) { return TestAction(step, newValue, *player); });
}

void ChallengeMode::OnGaugeUpdate(GaugeId targetGauge, Fix64 newValue, ControlsScript* player)
{
    TestEvent(player,
              [&](const ActionSequence& step, bool) { return TestAction(step, targetGauge, newValue, *player); });
}

void ChallengeMode::OnBasicMove(BasicMoveReference basicMove, ControlsScript* player)
{
    TestEvent(player, [&](const ActionSequence& step, bool) { return TestAction(step, basicMove, *player); });
}

void ChallengeMode::OnButtonPress(ButtonPress button, ControlsScript* player)
{
    TestEvent(player, [&](const ActionSequence& step, bool) { return TestAction(step, button, *player); });
}

void ChallengeMode::OnMove(MoveInfo* move, ControlsScript* player)
{
    TestEvent(player, [&](const ActionSequence& step, bool) { return TestAction(step, move, *player); });
}

void ChallengeMode::OnHit(HitBox*, MoveInfo* move, Hit*, ControlsScript* player)
{
    TestEvent(player,
              [&](const ActionSequence& step, bool ordered) { return TestAction(step, move, *player, ordered); });
}

// The combo broke, so its count starts over. With one ordinary step followed by three combo steps,
// firstComboIndex is 1 and a currentAction of 3 falls back to 1, while the ordinary step stays
// done.
void ChallengeMode::OnStunReleased(ControlsScript*)
{
    currentComboMove = 0;
    // Only back to the combo's start: steps after the current one were never done.
    if (firstComboIndex >= 0 && currentAction > firstComboIndex)
        currentAction = firstComboIndex;
}

// ---- the tests ------------------------------------------------------------------------------------------------

bool ChallengeMode::TestAction(const ActionSequence& step) const
{
    return step.actionType == ActionType::TimeElapsed &&
           OvakExtensions::ValidateCondition(currentTimer, step.requirementValue, step.requirementCondition);
}

bool ChallengeMode::TestAction(const ActionSequence& step, Fix64 newValue, const ControlsScript& player) const
{
    if (step.actionType != ActionType::HealthPercentage || !IsStepPlayer(step, player) || !CheckExecutionWindow(step) ||
        !player.myInfo || player.myInfo->lifePoints == 0)
        return false;
    // The requirement is compared with a fraction: 250 left of 1000 life points is 0.25, so a
    // quarter is written as 0.25 and not as 25.
    const Fix64 fraction = newValue / Fix64(player.myInfo->lifePoints);
    return OvakExtensions::ValidateCondition(fraction, step.requirementValue, step.requirementCondition);
}

bool ChallengeMode::TestAction(const ActionSequence& step, GaugeId targetGauge, Fix64 newValue,
                               const ControlsScript& player) const
{
    if (step.actionType != ActionType::GaugePercentage || !IsStepPlayer(step, player) || !CheckExecutionWindow(step))
        return false;
    const Fix64 maximum = player.GetGaugeValue(targetGauge, true);
    // A gauge whose maximum is zero has no fraction to compare and fails the step instead of
    // dividing by zero.
    if (maximum == Fix64(0))
        return false;
    return OvakExtensions::ValidateCondition(newValue / maximum, step.requirementValue, step.requirementCondition);
}

bool ChallengeMode::TestAction(const ActionSequence& step, BasicMoveReference basicMove,
                               const ControlsScript& player) const
{
    return step.actionType == ActionType::BasicMove && IsStepPlayer(step, player) && CheckExecutionWindow(step) &&
           step.basicMove == basicMove;
}

bool ChallengeMode::TestAction(const ActionSequence& step, ButtonPress button, const ControlsScript& player) const
{
    return step.actionType == ActionType::ButtonPress && IsStepPlayer(step, player) && CheckExecutionWindow(step) &&
           step.button == button;
}

// Tests the start of a move. Steps with mustHit are refused here and left to the hit test, so
// starting the move does not complete them.
bool ChallengeMode::TestAction(const ActionSequence& step, const MoveInfo* move, const ControlsScript& player) const
{
    return step.actionType == ActionType::SpecialMove && !step.mustHit && IsStepPlayer(step, player) &&
           SameMove(move, step.specialMove) && CheckExecutionWindow(step);
}

// Tests a landed hit. Unlike the other overloads it can change state, because a matching ordered
// combo step advances currentComboMove through TestCombo.
bool ChallengeMode::TestAction(const ActionSequence& step, const MoveInfo* move, const ControlsScript& player,
                               bool ordered)
{
    if (!IsStepPlayer(step, player) || !CheckExecutionWindow(step))
        return false;
    const ControlsScript* opponent = player.opControlsScript.Get();
    switch (step.actionType) {
    case ActionType::SpecialMove:
        if (!step.mustHit || !SameMove(move, step.specialMove))
            return false;
        // The combo is made of the ordered steps: an unordered step counts its hit without touching the counter.
        return !step.isCombo || !ordered || TestCombo(move, player);
    case ActionType::ComboDamage:
        // Combo damage and hits are read from the opponent, the character who takes them, while
        // step.player names the one who attacks.
        return opponent && OvakExtensions::ValidateCondition(opponent->comboDamage, step.requirementValue,
                                                             step.requirementCondition);
    case ActionType::ComboHits:
        return opponent && OvakExtensions::ValidateCondition(Fix64(opponent->comboHits), step.requirementValue,
                                                             step.requirementCondition);
    case ActionType::Victory:
        return opponent && opponent->isDead;
    default:
        return false;
    }
}

bool ChallengeMode::CheckExecutionWindow(const ActionSequence& step) const
{
    const ChallengeModeOptions* challenge = Current();
    // Without the timer the clock does not move, so a window could never be entered properly; it
    // is ignored and the step counts at any time.
    if (!challenge || !challenge->enableTimer || !step.limitExecutionWindow)
        return true;
    return step.actionWindowBegins <= currentTimer && currentTimer <= step.actionWindowEnds;
}

// Checks a hit against the next move of the combo and counts it if it fits. A refused hit leaves
// the counter where it is; the way back to the start is OnStunReleased.
bool ChallengeMode::TestCombo(const MoveInfo* move, const ControlsScript& player)
{
    // After the last combo move the counter equals the list's size, so the bound must be checked
    // before indexing.
    if (size_t(currentComboMove) >= comboSequence.size() || !SameMove(move, comboSequence[currentComboMove]))
        return false;
    // The first hit may land on an opponent who is not stunned, but each later one needs stun
    // still running, which is what makes the hits one combo.
    if (currentComboMove > 0) {
        const ControlsScript* opponent = player.opControlsScript.Get();
        if (!opponent || opponent->stunTime <= Fix64(0))
            return false;
    }
    ++currentComboMove;
    return true;
}

// True for an empty list, so a challenge with only ordered steps is not held up here.
bool ChallengeMode::IsAllNonSequentialActionsCompleted() const
{
    for (const ActionSequence* step : nonSequentialActions)
        if (!step->completed)
            return false;
    return true;
}

// ---- the end --------------------------------------------------------------------------------------------------

void ChallengeMode::WithdrawPendingActions()
{
    if (Ovak::MatchManager) {
        Ovak::MatchManager->ReturnTimeScale();
        Ovak::FindAndRemoveDelaySynchronizedAction(
            Ovak::Action(Ovak::MatchManager.Get(), &MatchManager::ReturnTimeScale));
    }
    Ovak::FindAndRemoveDelaySynchronizedAction(Ovak::Action(this, &ChallengeMode::Run));
}

void ChallengeMode::TestChallenge()
{
    const ChallengeModeOptions* challenge = Current();
    if (!challenge || !isRunning || complete || size_t(currentAction) < sequentialActions.size() ||
        !IsAllNonSequentialActionsCompleted())
        return;
    // Set before the alert and the scheduling, so that a further event cannot end the challenge a
    // second time.
    complete = true;
    WithdrawPendingActions();
    Ovak::FireAlert(Ovak::config->selectedLanguage ? Ovak::config->selectedLanguage->challengeSuccess : "",
                    Ovak::p1ControlsScript.Get());
    // One tick longer than the delay given to Stop below, and longer again by the fade that Stop
    // starts. With an end delay of 3 and a fade of 1, Stop is due after 3 and the follow-up after
    // 4 plus one tick.
    Fix64 delay = challenge->endDelay + Ovak::fixedDeltaTime();
    if (challenge->enableFadeOut)
        delay = delay + challenge->fadeOutDuration;
    ScheduleEnd(challenge->onSuccess, true, delay);
    // The menu path schedules no Stop: the characters are not reset, and DisplayMenu locks the
    // match itself.
    if (challenge->onSuccess != EndChallengeInstructions::DisplayMenu)
        Ovak::DelaySynchronizedAction(Ovak::Action(this, &ChallengeMode::Stop), challenge->endDelay);
}

// Requires a valid current challenge, which OnTimer has checked before calling. The match is
// locked at once, whereas after a success the players can move until Stop or DisplayMenu locks it.
void ChallengeMode::TimeOut()
{
    const ChallengeModeOptions* challenge = Current();
    complete = true;
    LockMatch(true);
    WithdrawPendingActions();
    Ovak::FireAlert(Ovak::config->selectedLanguage ? Ovak::config->selectedLanguage->challengeFail : "",
                    Ovak::p1ControlsScript.Get());
    Fix64 delay = challenge->endDelay;
    if (challenge->enableFadeOut)
        delay = delay + challenge->fadeOutDuration;
    ScheduleEnd(challenge->onTimeOut, false, delay);
    Ovak::DelaySynchronizedAction(Ovak::Action(this, &ChallengeMode::Stop), challenge->endDelay);
}

// Turns the configured instruction into a method to call after `delay`. The queued action carries
// no arguments, so success and failure have separate methods where their targets differ.
// DisplayMenu is the starting value and also serves an instruction that no case handles.
void ChallengeMode::ScheduleEnd(EndChallengeInstructions instruction, bool success, Fix64 delay)
{
    void (ChallengeMode::*end)() = &ChallengeMode::DisplayMenu;
    switch (instruction) {
    case EndChallengeInstructions::RepeatChallenge:
        end = &ChallengeMode::StartSameChallenge;
        break;
    case EndChallengeInstructions::MoveToNextChallenge:
        end = &ChallengeMode::StartNextChallenge;
        break;
    case EndChallengeInstructions::MoveToPreviousChallenge:
        end = &ChallengeMode::StartPrevChallenge;
        break;
    case EndChallengeInstructions::MoveToSpecificChallenge:
        end = success ? &ChallengeMode::StartCustomChallengeOnSuccess : &ChallengeMode::StartCustomChallengeOnFail;
        break;
    case EndChallengeInstructions::StartCustomScreen:
        end = success ? &ChallengeMode::StartCustomScreenOnSuccess : &ChallengeMode::StartCustomScreenOnFail;
        break;
    case EndChallengeInstructions::DisplayMenu:
        break;
    }
    Ovak::DelaySynchronizedAction(Ovak::Action(this, end), delay);
}

void ChallengeMode::DisplayMenu()
{
    LockMatch(true);
    Ovak::StartChallengeModeAfterBattleScreen();
}

void ChallengeMode::StartSameChallenge()
{
    UpdateChallenge(currentChallenge());
}

void ChallengeMode::StartNextChallenge()
{
    // The last challenge has no successor and is played again: of three, index 1 leads to 2 and
    // index 2 stays at 2.
    const bool hasNext = size_t(currentChallenge()) + 1 < Ovak::config->challengeModeOptions.size();
    UpdateChallenge(hasNext ? currentChallenge() + 1 : currentChallenge());
}

void ChallengeMode::StartPrevChallenge()
{
    // The first challenge likewise repeats itself, so the index never falls below 0.
    UpdateChallenge(currentChallenge() > 0 ? currentChallenge() - 1 : 0);
}

void ChallengeMode::StartCustomChallengeOnSuccess()
{
    if (const ChallengeModeOptions* challenge = Current())
        UpdateChallenge(challenge->successChallengeIndex);
}

void ChallengeMode::StartCustomChallengeOnFail()
{
    if (const ChallengeModeOptions* challenge = Current())
        UpdateChallenge(challenge->timeOutChallengeIndex);
}

void ChallengeMode::StartCustomScreenOnSuccess()
{
    LockMatch(true);
    if (const ChallengeModeOptions* challenge = Current())
        Ovak::StartCustomScreen(challenge->successCustomScreen);
}

// Takes no lock of its own, since TimeOut locked the match when the time ran out.
void ChallengeMode::StartCustomScreenOnFail()
{
    if (const ChallengeModeOptions* challenge = Current())
        Ovak::StartCustomScreen(challenge->timeOutCustomScreen);
}

// Switches to another challenge, or to the same one again. Stage and character names of the old
// challenge are read first, because Current() answers with the new one as soon as the index is
// set.
void ChallengeMode::UpdateChallenge(int32_t newChallenge)
{
    const ChallengeModeOptions* previous = Current();
    const int32_t previousStage = previous ? previous->stageIndex : -1;
    auto nameOf = [](const PlayerStateSettings& s) { return s.character ? s.character->characterName : ""; };
    const std::string previousP1 = previous ? nameOf(previous->p1Settings) : "";
    const std::string previousP2 = previous ? nameOf(previous->p2Settings) : "";

    SetCurrentChallenge(newChallenge);
    Ovak::SetChallengeVariables(newChallenge);
    const ChallengeModeOptions* next = Current();
    // An index outside the list stops here: it has been stored, but neither a restart nor a run
    // follows.
    if (!next)
        return;
    // A different stage or character needs the match built anew. If all three agree, the running
    // match is kept and only the settings are applied, with Run following after the start delay.
    if (next->stageIndex != previousStage || nameOf(next->p1Settings) != previousP1 ||
        nameOf(next->p2Settings) != previousP2) {
        Ovak::RestartMatch();
        return;
    }
    SetAllSettings();
    Ovak::DelaySynchronizedAction(Ovak::Action(this, &ChallengeMode::Run), next->startDelay);
}

// The step lists and the combo sequence are not described here; Run rebuilds them from the
// configuration. TestChallenge is registered as an operation, so it can also be called by name.
void ChallengeMode::Describe(Reflect::Fields<ChallengeMode>& f)
{
    using R = ChallengeMode;
    f.Base<OvakScreen>();
    f("currentAction", &R::currentAction, Reflect::Field::RunTime)("currentComboMove", &R::currentComboMove,
                                                                   Reflect::Field::RunTime);
    f("complete", &R::complete, Reflect::Field::RunTime)("currentTimer", &R::currentTimer, Reflect::Field::RunTime);
    f("isRunning", &R::isRunning, Reflect::Field::RunTime)("actionWindowCasted", &R::actionWindowCasted,
                                                           Reflect::Field::RunTime);
    f("firstComboIndex", &R::firstComboIndex, Reflect::Field::RunTime);
    f.Op("TestChallenge", &R::TestChallenge);
}

} // namespace Ovak3D
