#pragma once
// The runner of the current challenge: a scripted lesson inside a fight. It listens to the hub's fight events,
// ticks a challenge clock every simulated step, checks each step of the challenge against the events and, once
// every step is done (or the clock runs out), shows the success or failure alert and performs the configured end
// action a little later. The challenge is the hub's `currentChallenge` of the configuration's list.
//
// It is a screen only to share the screen machinery; the on-screen list of steps is a template derived from it.
// It lives on the battle root and ends its subscriptions when destroyed with the battle. The end actions are
// virtual, and scheduled through their virtual slots, so that a template may replace them.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputReferences.h"
#include "Core/Manager/ActionSequence.h"
#include "Core/UI/Base/OvakScreen.h"

namespace Ovak3D {

class ControlsScript;
class MoveInfo;
struct ChallengeModeOptions;
struct Hit;
struct HitBox;
struct PlayerStateSettings;

class ChallengeMode : public OvakScreen
{
    VELLMOR_COMPONENT(ChallengeMode)
public:
    using Fix64 = FPLibrary::Fix64;

    // This run's ordered and unordered steps: the challenge's own records, shared by every run.
    std::vector<ActionSequence*> sequentialActions;
    std::vector<ActionSequence*> nonSequentialActions;
    int32_t currentAction = 0;    // index of the next ordered step
    int32_t currentComboMove = 0; // index in comboSequence of the next combo move to land
    bool complete = false;        // succeeded or failed in this run
    // The special moves of the ordered combo steps, in order.
    std::vector<std::shared_ptr<MoveInfo>> comboSequence;
    Fix64 currentTimer; // seconds of challenge time in this run
    bool isRunning = false;
    bool actionWindowCasted = false; // the slowed-speed window has been applied in this run
    int32_t firstComboIndex = -1;    // index in sequentialActions of the first combo step; -1: none

    // The hub's current challenge index.
    static int32_t currentChallenge();
    static void SetCurrentChallenge(int32_t value);
    // The record of the current challenge, or null for an index outside the list (never logged).
    static ChallengeModeOptions* CurrentOptions();

    void OnEnable() override;
    void OnDestroy() override;

    // ---- runs ---------------------------------------------------------------------------------------------------
    void OnRoundBegins(int32_t round);
    // Starts a run of the current challenge: steps reset, player set-up, inputs unlocked (after the fade-in).
    void Run();
    // Ends a run: clock and steps reset, inputs locked, both characters reset, the fade-out when configured.
    void Stop();
    void SetAllSettings();
    void SetPlayerSettings(const PlayerStateSettings& settings, int32_t player);

    // ---- the hub's events ---------------------------------------------------------------------------------------
    void OnTimer(Fix64 time); // the per-step tick; the argument is not used
    void OnLifePointsChange(Fix64 newValue, ControlsScript* player);
    void OnGaugeUpdate(GaugeId targetGauge, Fix64 newValue, ControlsScript* player);
    void OnBasicMove(BasicMoveReference basicMove, ControlsScript* player);
    void OnButtonPress(ButtonPress button, ControlsScript* player);
    void OnMove(MoveInfo* move, ControlsScript* player);
    void OnHit(HitBox* strokeHitBox, MoveInfo* move, Hit* hitInfo, ControlsScript* player);
    // A character's hit stun ended: the combo must start again from its first step.
    void OnStunReleased(ControlsScript* player);

    // ---- the tests ----------------------------------------------------------------------------------------------
    // Whether a step passes the test of one kind of event: the tick, a life change, a gauge update, a basic move,
    // a button, a move's start and a move's hit, in that order.
    bool TestAction(const ActionSequence& step) const;
    bool TestAction(const ActionSequence& step, Fix64 newValue, const ControlsScript& player) const;
    bool TestAction(const ActionSequence& step, GaugeId targetGauge, Fix64 newValue,
                    const ControlsScript& player) const;
    bool TestAction(const ActionSequence& step, BasicMoveReference basicMove, const ControlsScript& player) const;
    bool TestAction(const ActionSequence& step, ButtonPress button, const ControlsScript& player) const;
    bool TestAction(const ActionSequence& step, const MoveInfo* move, const ControlsScript& player) const;
    // May advance the combo counter: only the ordered step at currentAction is tested with it.
    bool TestAction(const ActionSequence& step, const MoveInfo* move, const ControlsScript& player, bool ordered);
    // Whether the step may count now: always without the challenge clock or without a window of its own.
    bool CheckExecutionWindow(const ActionSequence& step) const;
    // The next combo move landed while the combo still runs; advances currentComboMove.
    bool TestCombo(const MoveInfo* move, const ControlsScript& player);
    bool IsAllNonSequentialActionsCompleted() const;

    // ---- the end ------------------------------------------------------------------------------------------------
    // Succeeds when every step is done: the alert, then the end action after the end delay.
    virtual void TestChallenge();
    virtual void DisplayMenu();
    virtual void StartSameChallenge();
    virtual void StartNextChallenge();
    virtual void StartPrevChallenge();
    virtual void StartCustomChallengeOnSuccess();
    virtual void StartCustomChallengeOnFail();
    virtual void StartCustomScreenOnSuccess();
    virtual void StartCustomScreenOnFail();
    // Switches to another challenge: a new battle when its stage or characters differ, else a new run after its
    // start delay.
    virtual void UpdateChallenge(int32_t newChallenge);

    static void Describe(Reflect::Fields<ChallengeMode>& f);

private:
    // Runs `test` on every open unordered step and on the ordered step at currentAction, then TestChallenge.
    template <class Test>
    void TestEvent(ControlsScript* player, Test test);
    void TimeOut();
    // Restores the time scale and withdraws the pending end of the slowed window and the pending new run.
    void WithdrawPendingActions();
    // Schedules the end action that `instruction` names, with its success or failure variant.
    void ScheduleEnd(EndChallengeInstructions instruction, bool success, Fix64 delay);

    bool subscribed = false;
};

} // namespace Ovak3D
