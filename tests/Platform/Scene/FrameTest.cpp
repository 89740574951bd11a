/*
 * Drives the engine tick by tick and checks what happens in a frame: fixed steps and clocks,
 * routines, delayed calls, and the listeners that devices hang on it. Counter counts its updates,
 * while Walker's routines and callbacks add lines to a journal that the tests read back in order.
 * A tick without an argument lasts 1/60 s, so 30 ticks stand for half a second; with an argument
 * it takes the real seconds given. The checks build on each other, as clocks, waits and the
 * journal carry over from one tick to the next.
 */
#include "Platform/Log/Log.h"
#include "SceneFixture.h"

using namespace Platform;
using SceneTest::Note;

namespace {

using Strings = std::vector<std::string>;

class Frames : public SceneTest::SceneFixture
{};

class Counter : public Component
{
    VELLMOR_COMPONENT(Counter)
public:
    int fixed = 0;
    int frames = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++frames; }
    static void Describe(Reflect::Fields<Counter>& f) { f.Base<Component>(); }
};

TEST_F(Frames, FixedStepsFollowScaledTimeWithABoundedCatchUp)
{
    Counter& c = SceneObject::Create("c").AddComponent<Counter>();
    Engine::Tick();
    EXPECT_EQ(c.fixed, 1) << "the virtual clock: one fixed step per frame";
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0 / 60.0);
    EXPECT_EQ(Time::frameCount(), 1u);

    struct Case
    {
        double realSeconds;
        double timeScale;
        int steps;
    };
    // The rows run in order on the same component, each starting with the time the row before left
    // over. With a step of 1/60 s, 0.05 s makes three steps, while 1.0 s would make sixty and is
    // cut to five.
    const Case cases[] = {
        {1.0 / 120.0, 1.0, 0},                // half a step is carried over
        {1.0 / 120.0, 1.0, 1},                // and completed
        {0.05, 1.0, 3},        {1.0, 1.0, 5}, // a stall: at most five steps, the rest dropped
        {1.0 / 60.0, 1.0, 1},                 // the backlog is gone
        {0.05, 0.0, 0},                       // paused
        {0.05, 2.0, 5},                       // six steps of game time, bounded
    };
    for (const Case& k : cases) {
        Time::timeScale = k.timeScale;
        const int before = c.fixed;
        Engine::Tick(k.realSeconds);
        EXPECT_EQ(c.fixed - before, k.steps) << k.realSeconds << " s at scale " << k.timeScale;
    }
    // The first tick and the seven rows: Update runs once a frame, even when paused and however
    // many fixed steps the frame holds.
    EXPECT_EQ(c.frames, 8);

    Time::timeScale = 0.0;
    const double realBefore = Time::realtimeSinceStartup();
    const double gameBefore = Time::time();
    Engine::Tick();
    EXPECT_EQ(c.fixed, 1 + 0 + 1 + 3 + 5 + 1 + 0 + 5) << "no fixed step while paused, even virtually";
    EXPECT_DOUBLE_EQ(Time::time(), gameBefore);
    EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), realBefore + 1.0 / 60.0);
}

class Walker : public Component
{
    VELLMOR_COMPONENT(Walker)
public:
    bool gate = false;
    double waitedAt = -1.0;
    // Passes through game time, an awaited routine, a polled condition and real time in turn. It
    // notes each stage, so the last journal line tells which wait it has reached.
    Routine Walk()
    {
        Note("walk:begin");
        co_await Wait(0.5);
        waitedAt = Time::time();
        Note("walk:waited");
        co_await Inner();
        Note("walk:inner done");
        co_await WaitUntil([this] { return gate; });
        Note("walk:gate");
        co_await WaitRealtime(0.1);
        Note("walk:end");
    }
    Routine Inner()
    {
        Note("inner:begin");
        co_await NextFrame();
        Note("inner:end");
    }
    // Waits once before it throws, so that the exception arises inside a tick and not in the call
    // that starts the routine.
    Routine Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("lost");
    }
    Routine HideAfter(double seconds)
    {
        co_await Wait(seconds);
        gameObject().SetActive(false);
        Note("hide:hidden"); // a routine ended by its own hand runs on to its next wait
        co_await NextFrame();
        Note("hide:never");
    }
    void Done() { Note("invoke:done"); }
    void Tick() { Note("invoke:tick"); }
    void OnDestroy() override { Note("walker:OnDestroy"); }
    static void Describe(Reflect::Fields<Walker>& f) { f.Base<Component>(); }
};

TEST_F(Frames, ARoutineWaitsAwaitsAnotherAndEndsWithItsComponent)
{
    Walker& w = SceneObject::Create("w").AddComponent<Walker>();
    EXPECT_TRUE(w.StartRoutine(w.Walk()));
    EXPECT_EQ(Lines(), (Strings{"walk:begin"})) << "runs at once up to its first wait";
    // 29 ticks reach 29/60 s, just short of the 0.5 s wait; the next one completes it. Sums of
    // 1/60 aren't exact, hence the small tolerance on waitedAt.
    for (int i = 0; i < 29; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines().size(), 1u);
    Engine::Tick();
    EXPECT_NEAR(w.waitedAt, 0.5, 1e-9);
    EXPECT_EQ(Lines(), (Strings{"walk:begin", "walk:waited", "inner:begin"}));
    Engine::Tick();
    EXPECT_EQ(Lines().back(), "walk:inner done") << "the outer routine resumes as the inner one returns";
    Engine::Tick();
    w.gate = true;
    Engine::Tick();
    EXPECT_EQ(Lines().back(), "walk:gate");
    Time::timeScale = 0.0;
    // Six ticks of 1/60 s make up the 0.1 s of real time, while game time stands still.
    for (int i = 0; i < 6; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines().back(), "walk:end") << "real time runs on while paused";

    // Hiding the object ends a routine mid-wait; so does destroying it.
    SceneTest::Journal().clear();
    Time::timeScale = 1.0;
    w.StartRoutine(w.Walk());
    w.gameObject().SetActive(false);
    w.gameObject().SetActive(true);
    // 40 ticks go well past the 0.5 s wait, so walk:waited would appear if showing the object
    // again had revived the routine.
    for (int i = 0; i < 40; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"walk:begin"}));
    w.StartRoutine(w.Walk());
    Destroy(&w.gameObject());
    for (int i = 0; i < 40; ++i)
        Engine::Tick();
    // One begin line for each of the two starts: the journal wasn't cleared in between.
    EXPECT_EQ(Lines(), (Strings{"walk:begin", "walk:begin", "walker:OnDestroy"}));
}

TEST_F(Frames, ARoutineThatHidesItsOwnObjectEnds)
{
    Walker& w = SceneObject::Create("popup").AddComponent<Walker>();
    w.StartRoutine(w.HideAfter(2.0));
    for (int i = 0; i < 120; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"hide:hidden"}));
    w.gameObject().SetActive(true);
    // If the routine came back with its object, hide:never would be noted within these ticks.
    for (int i = 0; i < 10; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"hide:hidden"}));
}

TEST_F(Frames, ARoutineCantStartOnAHiddenObjectAndAFailingOneIsLogged)
{
    Walker& w = SceneObject::Create("w").AddComponent<Walker>();
    Log::Capture log;
    w.StartRoutine(w.Fail());
    Engine::Tick();
    // The exception doesn't leave Tick. It ends up in the log, with the component and its object
    // named.
    EXPECT_TRUE(log.Contains("Walker on 'w': a routine failed: lost", Log::Level::Error));
    w.gameObject().SetActive(false);
    EXPECT_FALSE(w.StartRoutine(w.Walk()));
    EXPECT_TRUE(log.Contains("can't start", Log::Level::Warning));
    // Calling w.Walk() only makes the routine. As the start is refused, not even walk:begin is
    // noted.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Frames, DelayedCallsSurviveHidingAndEndWithTheComponent)
{
    Walker& w = SceneObject::Create("w").AddComponent<Walker>();
    w.Invoke(&Walker::Done, 1.0);
    w.InvokeRepeating(&Walker::Tick, 0.5, 0.5);
    EXPECT_TRUE(w.IsInvoking(&Walker::Done));
    EXPECT_FALSE(w.IsInvoking(&Walker::OnDestroy));
    w.gameObject().SetActive(false);
    for (int i = 0; i < 30; ++i)
        Engine::Tick();
    w.gameObject().SetActive(true);
    EXPECT_EQ(Lines(), (Strings{"invoke:tick"}));
    // Tick 60 is 1.0 s: the single call and the second repeat fall due together, and Done was
    // asked for first.
    for (int i = 0; i < 30; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"invoke:tick", "invoke:done", "invoke:tick"})) << "due together: in the order asked";
    EXPECT_FALSE(w.IsInvoking(&Walker::Done));
    w.CancelInvoke(&Walker::Tick);
    EXPECT_FALSE(w.IsInvoking());
    // Another second would have brought two more invoke:tick lines if the repeat were still
    // running.
    for (int i = 0; i < 60; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines().size(), 3u);

    w.Invoke(&Walker::Done, 0.1);
    Ref<Walker> ref(&w);
    Destroy(&w);
    // The call was due after about six ticks, but its component went first, so the destruction
    // stays the last line.
    for (int i = 0; i < 30; ++i)
        Engine::Tick();
    EXPECT_EQ(Lines().back(), "walker:OnDestroy");
}

struct Recorder : FrameListener
{
    Strings* out;
    explicit Recorder(Strings* out) : out(out) {}
    void BeginFrame() override { out->push_back("begin"); }
    void Render() override { out->push_back("render"); }
    void BeforeGUI() override { out->push_back("before gui"); }
    void AfterGUI() override { out->push_back("after gui"); }
    void EndFrame() override { out->push_back("end"); }
};

TEST_F(Frames, DevicesPlugIntoTheFrame)
{
    Strings seen;
    Recorder recorder(&seen);
    Engine::AddListener(&recorder);
    SceneTest::Probe& p = MakeProbe("p");
    p.logSteps = true;
    struct Spy : FrameListener
    {
        SceneTest::Probe* probe;
        Strings* out;
        // Reads the journal in the middle of the frame to place rendering among the component
        // steps: after LateUpdate, before OnGUI. back() needs a line to be there, which logSteps
        // on the probe provides.
        void Render() override { out->push_back("journal " + SceneTest::Journal().back()); }
    } spy;
    spy.probe = &p;
    spy.out = &seen;
    Engine::AddListener(&spy);
    Engine::Tick();
    // Within one phase the listeners run in the order they were added, so the recorder's render
    // comes before the spy's line.
    EXPECT_EQ(seen, (Strings{"begin", "render", "journal p:LateUpdate", "before gui", "after gui", "end"}));
    EXPECT_EQ(SceneTest::Journal().back(), "p:OnGUI");
    Engine::RemoveListener(&recorder);
    Engine::RemoveListener(&spy);
    seen.clear();
    Engine::Tick();
    EXPECT_TRUE(seen.empty());

    // A listener that takes another out of the frame in the same phase.
    struct Remover : FrameListener
    {
        FrameListener* other = nullptr;
        void Render() override { Engine::RemoveListener(other); }
    } remover;
    remover.other = &recorder;
    // Added ahead of the recorder so that its Render runs first. The other way round, the recorder
    // would have noted its render before being removed.
    Engine::AddListener(&remover);
    Engine::AddListener(&recorder);
    Engine::Tick();
    // The later phases are missing too: once removed, a listener hears nothing more of the current
    // frame.
    EXPECT_EQ(seen, (Strings{"begin"})) << "removed before its turn to render";
}

} // namespace
