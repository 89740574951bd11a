// Challenge mode: steps in and out of order, combos and their restart, measured steps, the challenge clock with
// its slowed window and time-out, and the end actions, through the hub's own events and delayed actions.

#include "Core/Manager/ChallengeMode.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/MatchManager.h"
#include "Core/fixtures/BareFighters.h"
#include "Core/fixtures/Templates.h"
#include "HubFixture.h"
#include "Platform/Scene/Template.h"

using FPLibrary::Fix64;
using Ovak3D::ActionSequence;
using Ovak3D::ActionType;
using Ovak3D::ButtonPress;
using Ovak3D::ChallengeModeOptions;
using Ovak3D::EndChallengeInstructions;
using Ovak3D::RequirementCondition;

namespace {

// The tests act from outside: they fire hub events and read the runner's public state afterwards.
// Alerts and opened screens arrive through the two handlers subscribed in SetUp and collect in
// `alerts` and `screens`, in the order they came.
class Challenge : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        config = UseConfig();
        config->selectedLanguage = std::make_shared<Ovak3D::LanguageOptions>();
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
        config->selectedStage = config->stages[0];
        // The template's name comes back as the path that ScreenChanged records, so "After
        // Challenge" in `screens` means that the menu opened.
        config->gameGUI.challengeModeAfterBattleScreen = Screen("After Challenge");
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        Ovak::MatchManager = &game.AddComponent<Ovak3D::MatchManager>();
        one = &BareFighters::Make("P1", -2, -1).controls;
        two = &BareFighters::Make("P2", 2, 1).controls;
        one->playerNum = 1;
        two->playerNum = 2;
        // The link goes both ways because a step may be about either side: player 1's hits are
        // measured on player 2's combo counters and stun time.
        one->opControlsScript = two;
        two->opControlsScript = one;
        Ovak::gameRunning = true;
        Ovak::OnNewAlert.Subscribe(Ovak::StringHandler(this, &Challenge::Alert));
        Ovak::OnScreenChanged.Subscribe(Ovak::ScreenChangedHandler(this, &Challenge::ScreenChanged));
        jab = Move("jab");
        kick = Move("kick");
    }

    // The id serves as both guid and name, so `jab` and `kick` differ in either one.
    std::shared_ptr<Ovak3D::MoveInfo> Move(const std::string& id)
    {
        auto move = std::make_shared<Ovak3D::MoveInfo>();
        move->guid = id;
        move->moveName = id;
        return move;
    }

    std::shared_ptr<Platform::Template> Screen(const std::string& name)
    {
        return Fixtures::TemplateOf(name, {{"name", name}});
    }

    static ActionSequence Step(ActionType type)
    {
        ActionSequence step;
        step.actionType = type;
        return step;
    }
    static ActionSequence Button(ButtonPress button)
    {
        ActionSequence step = Step(ActionType::ButtonPress);
        step.button = button;
        return step;
    }
    // With `mustHit` set, the tests complete such a step through HitWith, the hub's hit event.
    // `combo` makes it part of a combo that starts over when the opponent's stun ends.
    ActionSequence Hit(const std::shared_ptr<Ovak3D::MoveInfo>& move, bool combo)
    {
        ActionSequence step = Step(ActionType::SpecialMove);
        step.specialMove = move;
        step.mustHit = true;
        step.isCombo = combo;
        return step;
    }
    // For steps that compare a measured number with `value`; the condition says which side of it
    // passes and whether equality counts.
    static ActionSequence Measured(ActionType type, RequirementCondition condition, Fix64 value)
    {
        ActionSequence step = Step(type);
        step.requirementCondition = condition;
        step.requirementValue = value;
        return step;
    }

    // The challenge list holds `challenges`; the runner is made and the first round begins.
    void Start(std::vector<ChallengeModeOptions> challenges, int32_t current = 0)
    {
        // The list, the mode and the index must be in place before FireRoundBegins, which starts
        // the run from them.
        config->challengeModeOptions = std::move(challenges);
        Ovak::gameMode = Ovak3D::GameMode::ChallengeMode;
        Ovak::currentChallenge = current;
        // The runner is made once per test and used again, since the tests with case tables call
        // Start for each case. A second runner would be a second listener to the same events.
        if (!runner) {
            runner = &Platform::SceneObject::Create("Challenge", &Ovak::GameEngine->transform())
                          .AddComponent<Ovak3D::ChallengeMode>();
            Ovak::challengeMode = runner;
        }
        // An earlier case may have left its end action waiting in the delayed list. Without this
        // it would go off in the middle of the new run.
        Ovak::ClearAllActions();
        Ovak::FireRoundBegins(1);
    }

    // Simulated steps: the hub's tick, then the synchronized delayed actions.
    void Steps(int count)
    {
        // The tick comes first, so an action that the runner schedules during a tick gets its
        // first countdown in the same step.
        for (int i = 0; i < count; ++i) {
            Ovak::FireTimer(0);
            Ovak::ExecuteSynchronizedDelayedActions();
        }
    }

    // Only the move and the striker matter to these tests; the other two arguments of the event
    // stay null.
    void HitWith(const std::shared_ptr<Ovak3D::MoveInfo>& move, Ovak3D::ControlsScript* by)
    {
        Ovak::FireHit(nullptr, move.get(), nullptr, by);
    }

    void Alert(const std::string& text, Ovak3D::ControlsScript*) { alerts.push_back(text); }
    void ScreenChanged(Ovak3D::OvakScreen*, Platform::Template* shown) { screens.push_back(shown->path); }

    std::shared_ptr<Ovak3D::GlobalInfo> config;
    Ovak3D::ControlsScript* one = nullptr;
    Ovak3D::ControlsScript* two = nullptr;
    Ovak3D::ChallengeMode* runner = nullptr;
    std::shared_ptr<Ovak3D::MoveInfo> jab, kick;
    std::vector<std::string> alerts;
    std::vector<std::string> screens;
};

TEST_F(Challenge, AChallengeWithoutStepsSucceedsAtTheFirstEventAndOpensTheMenuAfterItsDelay)
{
    ChallengeModeOptions c;
    c.endDelay = Fix64(1);
    Start({c});
    EXPECT_FALSE(runner->complete);
    EXPECT_FALSE(Ovak::MatchManager->lockInputs) << "without a fade-in the run unlocks the fighters at once";
    // Having no steps does not complete the challenge by itself; it takes an event, and even a
    // button of player 2 will do.
    Ovak::FireButton(ButtonPress::Button3, two);
    EXPECT_TRUE(runner->complete);
    EXPECT_EQ(alerts, (std::vector<std::string>{"Success!"}));
    // One second is 60 steps, but the synchronized countdown takes slightly less than 1 off per
    // step, so a tiny rest is left after 60 and the action runs in step 61.
    Steps(60);
    EXPECT_TRUE(screens.empty()) << "the menu waits the end delay and one more step";
    Steps(1);
    EXPECT_EQ(screens, (std::vector<std::string>{"After Challenge"}));
    EXPECT_TRUE(Ovak::MatchManager->lockInputs);
}

TEST_F(Challenge, OneEventCompletesEveryMatchingUnorderedStepButOnlyOneOrderedStep)
{
    ChallengeModeOptions c;
    // The first counted press completes ordered step 0 and both unordered Button1 steps. The
    // second completes ordered step 1. `currentAction` is then 2, the end of the ordered list, but
    // the run stays open until each unordered step is done too.
    c.actionSequence = {Button(ButtonPress::Button1), Button(ButtonPress::Button1)};
    c.nonSequentialActions = {Button(ButtonPress::Button1), Button(ButtonPress::Button1), Button(ButtonPress::Up)};
    Start({c});
    Ovak::FireButton(ButtonPress::Button1, two); // player 2's presses don't count
    EXPECT_EQ(runner->currentAction, 0);
    Ovak::FireButton(ButtonPress::Button1, one);
    EXPECT_EQ(runner->currentAction, 1);
    EXPECT_TRUE(runner->nonSequentialActions[0]->completed && runner->nonSequentialActions[1]->completed);
    Ovak::FireButton(ButtonPress::Button1, one);
    EXPECT_EQ(runner->currentAction, 2);
    EXPECT_FALSE(runner->complete) << "the unordered Up is still open";
    Ovak::FireButton(ButtonPress::Up, one);
    EXPECT_TRUE(runner->complete);
}

TEST_F(Challenge, ComboStepsCompareWhatWasMeasuredWithTheRequirement)
{
    struct Case
    {
        ActionType type;
        int32_t hits;
        Fix64 damage;
        bool passes;
    };
    // Each kind is tried just below its limit, exactly on it and above it: 2, 3 and 5 hits against
    // 3, and 29, 30 and 80 damage against 30.
    const Case cases[] = {
        {ActionType::ComboHits, 2, 0, false},   {ActionType::ComboHits, 3, 0, true},
        {ActionType::ComboHits, 5, 0, true},    {ActionType::ComboDamage, 1, Fix64(29), false},
        {ActionType::ComboDamage, 1, 30, true}, {ActionType::ComboDamage, 1, 80, true},
    };
    for (const Case& k : cases) {
        ChallengeModeOptions c;
        c.actionSequence = {Measured(k.type, RequirementCondition::GreaterOrEqualTo,
                                     k.type == ActionType::ComboHits ? Fix64(3) : Fix64(30))};
        Start({c});
        // The counters belong to the fighter who is hit, and they are set before the event because
        // the runner compares them when the hit arrives.
        two->comboHits = k.hits;
        two->comboDamage = k.damage;
        HitWith(jab, one);
        EXPECT_EQ(runner->complete, k.passes) << "hits " << k.hits << ", damage " << double(k.damage);
    }
}

TEST_F(Challenge, ADroppedComboSendsThePlayerBackToItsFirstStepAndNeverForward)
{
    ChallengeModeOptions c;
    // Steps 0 and 1 are plain presses, and the combo begins at step 2 with the jab. A dropped
    // combo goes back to 2, not to 0, so the presses before it stay done.
    c.actionSequence = {Button(ButtonPress::Button2), Button(ButtonPress::Button2), Hit(jab, true), Hit(kick, true)};
    Start({c});
    Ovak::FireButton(ButtonPress::Button2, one);
    // The player is at step 1 here. Jumping to the combo's first step without comparing positions
    // would lift him to 2 and give him the second press for nothing.
    Ovak::FireStunRelease(two);
    EXPECT_EQ(runner->currentAction, 1) << "a release before the combo's first step moves nothing";
    Ovak::FireButton(ButtonPress::Button2, one);
    HitWith(jab, one);
    EXPECT_EQ(runner->currentAction, 3);
    // No stun left means that the combo is over, so the next combo hit is refused. The first hit
    // of a combo needs no stun: the jab further down counts while this is still 0.
    two->stunTime = 0;
    HitWith(kick, one);
    EXPECT_EQ(runner->currentAction, 3) << "the kick landed after the combo ended";
    Ovak::FireStunRelease(two);
    EXPECT_EQ(runner->currentAction, 2);
    EXPECT_EQ(runner->currentComboMove, 0);
    HitWith(jab, one);
    // Stun is running when the kick lands, so it continues the jab's combo and completes the last
    // step.
    two->stunTime = Fix64(1) / Fix64(2);
    HitWith(kick, one);
    EXPECT_TRUE(runner->complete);
}

TEST_F(Challenge, AnUnorderedComboStepCountsItsHitWithoutMovingTheOrderedCombo)
{
    // Were the unordered step to advance the combo too, one jab would count twice and the ordered jab would fail.
    ChallengeModeOptions c;
    c.actionSequence = {Hit(jab, true), Hit(kick, true)};
    c.nonSequentialActions = {Hit(jab, true)};
    Start({c});
    // One jab completes the unordered step and ordered step 0 together, while `currentComboMove`
    // goes up by 1, not 2.
    HitWith(jab, one);
    EXPECT_TRUE(runner->nonSequentialActions[0]->completed);
    EXPECT_EQ(runner->currentAction, 1);
    EXPECT_EQ(runner->currentComboMove, 1);
    // The kick is the second hit of the ordered combo, so it counts only while the opponent is
    // still stunned.
    two->stunTime = Fix64(1);
    HitWith(kick, one);
    EXPECT_TRUE(runner->complete);
}

TEST_F(Challenge, LifeAndGaugeStepsReadFractionsOfTheCharactersMaximum)
{
    ChallengeModeOptions c;
    c.actionSequence = {Measured(ActionType::HealthPercentage, RequirementCondition::LessThan, Fix64(1) / Fix64(2))};
    // The step watches player 2, so the life events below are fired for `two`.
    c.actionSequence[0].player = Ovak3D::PlayerController::Player2;
    Start({c});
    // The event carries life points, not a fraction: 500 is one half of the maximum and 499 is
    // 0.499 of it. The condition is strict, so only the second passes.
    Ovak::FireLifePoints(Fix64(500), two);
    EXPECT_EQ(runner->currentAction, 0) << "exactly half is not below half";
    Ovak::FireLifePoints(Fix64(499), two);
    EXPECT_TRUE(runner->complete);
}

TEST_F(Challenge, TheClockPassesTimedStepsSlowsItsWindowAndFailsTheChallengeAtTimeOut)
{
    ChallengeModeOptions c;
    c.enableTimer = true;
    c.timer = 2;
    c.endDelay = Fix64(1) / Fix64(2);
    c.changeGameSpeed = true;
    c.gameSpeedBegins = Fix64(2) / Fix64(5);
    c.gameSpeedEnds = 1;
    c.windowGameSpeed = 50;
    c.startDelay = 0;
    c.onTimeOut = EndChallengeInstructions::RepeatChallenge;
    c.nonSequentialActions = {Measured(ActionType::TimeElapsed, RequirementCondition::GreaterThan, Fix64(1))};
    // Its window opens at 3 while the clock runs for only 2, so this step can never be done in
    // time and the challenge can only end by time-out.
    ActionSequence late = Button(ButtonPress::Button4);
    late.limitExecutionWindow = true;
    late.actionWindowBegins = 3;
    late.actionWindowEnds = 4;
    c.actionSequence = {late};
    Start({c});
    // 20 steps are a third of a second, still before the slowed window at 0.4 s, which is 24
    // steps. The next 10 lead to step 30, inside it.
    Steps(20);
    EXPECT_EQ(Ovak::timeScale, Fix64(1));
    Steps(10);
    EXPECT_EQ(Ovak::timeScale, Fix64(1) / Fix64(2)) << "the slowed window starts at 0.4 s";
    Ovak::FireButton(ButtonPress::Button4, one);
    EXPECT_EQ(runner->currentAction, 0) << "outside the step's window";
    // This makes 110 steps in all. The window's 0.6 s take at most about 72 steps at half speed,
    // so after the 24 steps before it the clock is past 1 s by then, which ends the window and
    // also passes the unordered TimeElapsed step.
    Steps(80);
    EXPECT_EQ(Ovak::timeScale, Fix64(1)) << "the window's end gave the speed back";
    EXPECT_TRUE(runner->nonSequentialActions[0]->completed);
    // Stops at the first alert instead of counting on an exact step. The guard turns a clock that
    // never runs out into a failed check below rather than an endless loop.
    for (int guard = 0; guard < 200 && alerts.empty(); ++guard)
        Steps(1);
    EXPECT_EQ(alerts, (std::vector<std::string>{"Failed!"}));
    EXPECT_TRUE(Ovak::MatchManager->lockInputs);
    // The end delay of half a second is 30 steps and runs out in step 31; one more leaves room for
    // the new run to begin.
    Steps(32);
    EXPECT_TRUE(runner->isRunning) << "the repeat comes after the end delay and starts a new run";
    EXPECT_FALSE(runner->complete);
    // A repeated run must not inherit finished steps, or the TimeElapsed step would count as done
    // from the start.
    EXPECT_FALSE(runner->nonSequentialActions[0]->completed);
}

TEST_F(Challenge, NextAndPreviousStayInsideTheListAndASameSetUpOnlyRestartsTheRun)
{
    struct Case
    {
        EndChallengeInstructions onSuccess;
        int32_t from, to;
    };
    // The list has the indices 0 to 2. Next from 2 stays at 2 and Previous from 0 stays at 0, with
    // no wrapping round. `successChallengeIndex` is 2 in all the cases but may matter only to the
    // last: Next from 0 has to give 1.
    for (const Case& k : {Case{EndChallengeInstructions::MoveToNextChallenge, 0, 1},
                          Case{EndChallengeInstructions::MoveToNextChallenge, 2, 2},
                          Case{EndChallengeInstructions::MoveToPreviousChallenge, 0, 0},
                          Case{EndChallengeInstructions::MoveToPreviousChallenge, 2, 1},
                          Case{EndChallengeInstructions::MoveToSpecificChallenge, 0, 2}}) {
        ChallengeModeOptions c;
        c.onSuccess = k.onSuccess;
        c.successChallengeIndex = 2;
        c.endDelay = 0;
        c.startDelay = 0;
        c.actionSequence = {Button(ButtonPress::Button1)};
        Start({c, c, c}, k.from);
        Ovak::FireButton(ButtonPress::Button1, one);
        // With no end delay the action is due at its first countdown; the further steps let the
        // new run get under way before it is checked.
        Steps(3);
        EXPECT_EQ(Ovak::currentChallenge, k.to) << "from " << k.from;
        // `isRunning` alone would not do, because the run that has just ended could have left it
        // set; `complete` must have been cleared as well.
        EXPECT_TRUE(runner->isRunning && !runner->complete) << "a new run of the same fighters and stage";
    }
}

} // namespace
