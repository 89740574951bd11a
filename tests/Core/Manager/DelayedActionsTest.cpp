// Delayed actions: when each kind runs, what pausing does, the order of actions due together, and actions that
// change the list they are in.
#include "HubFixture.h"

using FPLibrary::Fix64;
using HubTest::Journal;
using HubTest::Marker;

namespace {

class DelayedActionsTest : public HubTest::HubFixture
{
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        UseConfig();
    }

    // The countdown step (1-based) in which `marker` first ran, or 0 within `limit` steps.
    static int StepWhenRun(bool local, int limit = 100)
    {
        // The journal is shared by all markers and must be empty on entry; an old entry would make
        // this return 1 whatever the delay. A result of 0 cannot be mistaken for a step, since
        // counting starts at 1.
        for (int step = 1; step <= limit; ++step) {
            local ? Ovak::ExecuteLocalDelayedActions() : Ovak::ExecuteSynchronizedDelayedActions();
            if (!Journal().empty())
                return step;
        }
        return 0;
    }
};

// `local` picks both the list and the function that counts it down, `gameSpeed` becomes the time
// scale, and `inSeconds` picks the overload that takes the delay.
struct DelayCase
{
    const char* name;
    bool local;
    Fix64 gameSpeed;
    bool inSeconds;
    Fix64 delay; // steps, or seconds when inSeconds
    int expectedStep;
};

TEST_F(DelayedActionsTest, EachKindRunsAtItsCountdown)
{
    // A delay of zero or less still waits for the next countdown and runs in step 1, never at
    // once. For the synchronized list, 10 steps at speed 1 leave 10 * 16 = 160 raw units after ten
    // countdowns, so the eleventh runs it. At half speed each countdown is 8 raw units short of a
    // half, so 20 leave the same 160 and the action runs in step 21.
    const DelayCase cases[] = {
        {"local 10 steps", true, Fix64(1), false, Fix64(10), 10},
        {"local 1 step", true, Fix64(1), false, Fix64(1), 1},
        {"local 0 steps", true, Fix64(1), false, Fix64(0), 1},
        {"local -3 steps", true, Fix64(1), false, Fix64(-3), 1},
        {"local at half speed still counts frames", true, Fix64(0.5), false, Fix64(10), 10},
        // The synchronized decrement at speed 1 is raw 0xFFFFFFF0, just short of 1: N steps run at N + 1.
        {"synchronized 10 steps", false, Fix64(1), false, Fix64(10), 11},
        {"synchronized 1 step", false, Fix64(1), false, Fix64(1), 2},
        {"synchronized 0 steps", false, Fix64(1), false, Fix64(0), 1},
        {"synchronized 10 steps at half speed", false, Fix64(0.5), false, Fix64(10), 21},
        {"local 0.5 s is 30 steps", true, Fix64(1), true, Fix64(0.5), 30},
        {"local 1/60 s is 1 step", true, Fix64(1), true, Fix64(1) / Fix64(60), 1},
        {"local 0.01 s is 0 steps", true, Fix64(1), true, Fix64::FromRaw(0x28F5C28), 1},
        {"synchronized 0.5 s", false, Fix64(1), true, Fix64(0.5), 31},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists and the journal are shared by the whole program, so each case has to start by
        // emptying them.
        Ovak::ClearAllActions();
        Journal().clear();
        Ovak::timeScale = c.gameSpeed;
        // The action points at this marker, which lives for one turn of the loop, so it has to run
        // or be cleared before the marker goes.
        Marker marker{"ran"};
        const Ovak::Action action(&marker, &Marker::Run);
        // The argument's type chooses the unit: a Fix64 delay is in seconds and an int32_t delay
        // in steps. Without the casts, 10 steps would be scheduled as 10 seconds.
        if (c.local)
            c.inSeconds ? Ovak::DelayLocalAction(action, c.delay)
                        : Ovak::DelayLocalAction(action, int32_t(int64_t(c.delay)));
        else
            c.inSeconds ? Ovak::DelaySynchronizedAction(action, c.delay)
                        : Ovak::DelaySynchronizedAction(action, int32_t(int64_t(c.delay)));
        EXPECT_EQ(StepWhenRun(c.local), c.expectedStep);
        EXPECT_EQ(Journal().size(), 1u);
        // An action that has run must also leave its list, or it would run again in the next step.
        EXPECT_TRUE(c.local ? Ovak::delayedLocalActions.empty() : Ovak::delayedSynchronizedActions.empty());
    }
}

TEST_F(DelayedActionsTest, TheSynchronizedDecrementIsTheTimeScaleUpToTruncation)
{
    Marker marker{"never"};
    // A long delay keeps the action at index 0 through both countdowns, so that its remaining
    // count can be read after each one.
    Ovak::DelaySynchronizedAction(Ovak::Action(&marker, &Marker::Run), 100);
    Ovak::ExecuteSynchronizedDelayedActions();
    // One is raw 0x100000000, so the count drops by 1 less 16 raw units; at half speed it drops by
    // a half less 8.
    EXPECT_EQ((Fix64(100) - Ovak::delayedSynchronizedActions[0].steps).RawValue(), 0xFFFFFFF0);
    Ovak::timeScale = Fix64(0.5);
    const Fix64 before = Ovak::delayedSynchronizedActions[0].steps;
    Ovak::ExecuteSynchronizedDelayedActions();
    EXPECT_EQ((before - Ovak::delayedSynchronizedActions[0].steps).RawValue(), 0x7FFFFFF8);
}

TEST_F(DelayedActionsTest, WhilePausedSynchronizedActionsKeepTheirCountsAndLocalOnesRunDown)
{
    Marker local{"local"}, synced{"synchronized"};
    Ovak::DelayLocalAction(Ovak::Action(&local, &Marker::Run), 3);
    Ovak::DelaySynchronizedAction(Ovak::Action(&synced, &Marker::Run), 3);
    Ovak::PauseGame(true);
    EXPECT_EQ(Ovak::fixedDeltaTime(), Fix64(0));
    // Five countdowns are more than the 3 that the local action needs. The synchronized count must
    // afterwards be exactly 3, without even a truncation loss, because a paused game takes nothing
    // off.
    for (int i = 0; i < 5; ++i) {
        Ovak::ExecuteSynchronizedDelayedActions();
        Ovak::ExecuteLocalDelayedActions();
    }
    EXPECT_EQ(Journal(), std::vector<std::string>{"local"});
    ASSERT_EQ(Ovak::delayedSynchronizedActions.size(), 1u);
    EXPECT_EQ(Ovak::delayedSynchronizedActions[0].steps, Fix64(3));
}

TEST_F(DelayedActionsTest, ActionsDueTogetherRunLatestScheduledFirst)
{
    Marker a{"a"}, b{"b"}, c{"c"};
    // `c` is due in step 1 and runs alone. `a` and `b` both reach zero in step 2, where the list
    // is worked from its end, so `b` runs before `a`. Code that schedules two actions for the same
    // step must not expect them in the order of scheduling.
    Ovak::DelayLocalAction(Ovak::Action(&a, &Marker::Run), 2);
    Ovak::DelayLocalAction(Ovak::Action(&b, &Marker::Run), 2);
    Ovak::DelayLocalAction(Ovak::Action(&c, &Marker::Run), 1);
    Ovak::ExecuteLocalDelayedActions();
    Ovak::ExecuteLocalDelayedActions();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(Ovak::delayedLocalActions.empty());
}

// Actions that change the list they are in (ending a game clears it and a screen change schedules anew).
struct Rescheduler
{
    // Both pointers are borrowed: the markers must live until the actions made from them have run
    // or been removed.
    Marker* next = nullptr;
    Marker* removed = nullptr;
    void ClearAndScheduleNext()
    {
        Journal().push_back("clear");
        // This empties the list while the entry being run is still counted as part of it. The
        // action added next must survive the clean-up that follows the call.
        Ovak::ClearAllActions();
        Ovak::DelayLocalAction(Ovak::Action(next, &Marker::Run), 1);
    }
    void ScheduleNext()
    {
        Journal().push_back("schedule");
        Ovak::DelayLocalAction(Ovak::Action(next, &Marker::Run), 1);
    }
    void RemoveEarlierEntry()
    {
        // Journals first, so the test can see that the remover itself ran even though the marker
        // it takes out never does.
        Journal().push_back("remove");
        Ovak::FindAndRemoveDelayLocalAction(Ovak::Action(removed, &Marker::Run));
    }
};

TEST_F(DelayedActionsTest, AnActionThatClearsTheListKeepsWhatItSchedules)
{
    Marker next{"next"};
    Rescheduler r{&next, nullptr};
    Ovak::DelayLocalAction(Ovak::Action(&r, &Rescheduler::ClearAndScheduleNext), 1);
    Ovak::ExecuteLocalDelayedActions();
    // Exactly one entry means that `next` was neither removed in place of the cleared entry nor
    // run in the step that scheduled it.
    ASSERT_EQ(Ovak::delayedLocalActions.size(), 1u);
    Ovak::ExecuteLocalDelayedActions();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"clear", "next"}));
    EXPECT_TRUE(Ovak::delayedLocalActions.empty());
}

TEST_F(DelayedActionsTest, TheEntryThatRanIsRemovedWhateverItsActionDidToTheList)
{
    Marker first{"first"}, next{"next"};
    Rescheduler r{&next, &first};
    // [first(5), remove(1)]: the remover takes out the entry before it; the entry that ran must go, not another.
    Ovak::DelayLocalAction(Ovak::Action(&first, &Marker::Run), 5);
    // The remover starts at index 1 and slides to 0 once the earlier entry is gone. Removing by
    // the old index would miss it, and the list would not be empty below.
    Ovak::DelayLocalAction(Ovak::Action(&r, &Rescheduler::RemoveEarlierEntry), 1);
    Ovak::ExecuteLocalDelayedActions();
    EXPECT_TRUE(Ovak::delayedLocalActions.empty());

    // [scheduler(1)] appends [next]: the scheduler goes, the new action stays and runs once in the next step.
    Ovak::DelayLocalAction(Ovak::Action(&r, &Rescheduler::ScheduleNext), 1);
    Ovak::ExecuteLocalDelayedActions();
    ASSERT_EQ(Ovak::delayedLocalActions.size(), 1u);
    Ovak::ExecuteLocalDelayedActions();
    // A further step with nothing left to do: had `next` stayed in the list, the journal would
    // show it twice.
    Ovak::ExecuteLocalDelayedActions();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"remove", "schedule", "next"}));
}

TEST_F(DelayedActionsTest, FindUpdateAndRemoveWorkOnEqualActions)
{
    Marker a{"a"}, b{"b"};
    const Ovak::Action actionA(&a, &Marker::Run), actionB(&b, &Marker::Run);
    // Updating an action that is not scheduled reports false and does not add it.
    EXPECT_FALSE(Ovak::FindAndUpdateDelaySynchronizedAction(actionA, Fix64(1)));
    EXPECT_TRUE(Ovak::delayedSynchronizedActions.empty());

    Ovak::DelaySynchronizedAction(actionA, 2);
    Ovak::DelaySynchronizedAction(actionB, 2);
    // A newly built action with the same object and method counts as equal, so callers need not
    // keep the one they scheduled.
    EXPECT_TRUE(Ovak::FindDelaySynchronizedAction(Ovak::Action(&a, &Marker::Run)));
    // The new delay is in seconds and replaces the old count: half a second gives 30 steps, not 2
    // + 30.
    EXPECT_TRUE(Ovak::FindAndUpdateDelaySynchronizedAction(actionA, Fix64(0.5)));
    EXPECT_EQ(Ovak::delayedSynchronizedActions[0].steps, Fix64(30));
    Ovak::FindAndRemoveDelaySynchronizedAction(actionA);
    EXPECT_FALSE(Ovak::FindDelaySynchronizedAction(actionA));
    // `actionB` has the same method but another object, so removing `actionA` must leave it in
    // place.
    EXPECT_TRUE(Ovak::FindDelaySynchronizedAction(actionB));
}

} // namespace
