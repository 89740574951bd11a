/*
 * Checks when the engine calls a component's handlers and when destroyed objects really go away.
 * The tests create objects with probes that append "label:Callback" lines to a shared journal,
 * advance the engine with Engine::Tick, and compare the journal with the expected sequence. The
 * fixture empties the journal before a test starts, and a test clears it again wherever a phase is
 * to be compared alone. Three small components defined here do awkward things inside Update:
 * enable another component, destroy their own object, or throw.
 */
#include "Platform/Log/Log.h"
#include "SceneFixture.h"

using namespace Platform;
using SceneTest::Note;
using SceneTest::Probe;

namespace {

using Strings = std::vector<std::string>;

class Lifecycle : public SceneTest::SceneFixture
{};

TEST_F(Lifecycle, CallbacksRunInCreationOrderFromAwakeToDestroy)
{
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    // Awake and OnEnable are already in the journal by now, since MakeProbe runs them before it
    // returns. The flag only affects the steps of the coming Tick.
    a.logSteps = b.logSteps = true;
    EXPECT_EQ(Lines(), (Strings{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

    SceneTest::Journal().clear();
    Engine::Tick();
    // A phase runs through both probes before the next phase begins, so the lines alternate
    // between a and b instead of listing all of a first.
    EXPECT_EQ(Lines(), (Strings{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                                "a:LateUpdate", "b:LateUpdate", "a:OnGUI", "b:OnGUI"}));

    SceneTest::Journal().clear();
    // Only the steps are silenced. Probe writes Start down whatever the flag says, so a second
    // Start would still show in the list below.
    a.logSteps = b.logSteps = false;
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    b.SetEnabled(false);
    Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"a:OnDisable", "a:OnEnable", "b:OnDisable"})) << "Start runs only once";

    SceneTest::Journal().clear();
    // OnDisable and OnDestroy run inside Destroy itself: no Tick stands between these calls and
    // the comparison.
    Destroy(&a.gameObject());
    Destroy(&b.gameObject());
    EXPECT_EQ(Lines(), (Strings{"a:OnDisable", "a:OnDestroy", "b:OnDestroy"})) << "b was already disabled";
}

// Enables its target from inside its own Update.
class Enabler : public Component
{
    VELLMOR_COMPONENT(Enabler)
public:
    Ref<Probe> target;
    void Update() override
    {
        // A Ref tests false once its target is destroyed, so Update then does nothing.
        if (target)
            target->SetEnabled(true);
    }
    static void Describe(Reflect::Fields<Enabler>& f) { f.Base<Component>(); }
};

TEST_F(Lifecycle, AComponentEnabledDuringAStepStartsBeforeItsOwnFirstStep)
{
    Enabler& enabler = SceneObject::Create("enabler").AddComponent<Enabler>();
    Probe& later = MakeProbe("later");
    later.logSteps = true;
    // Disabled before any Tick, the probe has had Awake and OnEnable but not Start, so its Start
    // is still due when the enabler switches it on.
    later.SetEnabled(false);
    enabler.target = &later;
    SceneTest::Journal().clear();
    Engine::Tick();
    // FixedUpdate had passed before the probe was enabled, and it gets no Update in this frame.
    // Start therefore comes just ahead of LateUpdate, the first step that reaches it.
    EXPECT_EQ(Lines(), (Strings{"later:OnEnable", "later:Start", "later:LateUpdate", "later:OnGUI"}))
        << "enabled in the middle of the Update pass, after its own turn would have come";
}

TEST_F(Lifecycle, AnObjectMadeHiddenWakesWhenFirstShownAndChildrenFollowTheirParent)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    // The child is made before the second probe is added to the parent. That order decides the
    // sequence of the Awake calls once the parent is shown.
    Probe& child = MakeProbe("child", &parent.transform());
    Probe& late = parent.AddComponent<Probe>("late");
    EXPECT_TRUE(Lines().empty()) << "no callback on an object that is not active in the hierarchy";
    Engine::Tick();
    EXPECT_TRUE(Lines().empty()) << "nor any step";

    parent.SetActive(true);
    EXPECT_EQ(Lines(), (Strings{"child:Awake", "child:OnEnable", "late:Awake", "late:OnEnable"}))
        << "creation order, not tree order";

    SceneTest::Journal().clear();
    SceneObject& other = SceneObject::Create("other");
    other.SetActive(false);
    // Only the child moves. The other probe sits on the old parent, which is still active, so it
    // hears nothing.
    child.transform().SetParent(&other.transform());
    EXPECT_EQ(Lines(), (Strings{"child:OnDisable"})) << "moving under a hidden parent hides";
    EXPECT_FALSE(child.isActiveAndEnabled());
    EXPECT_TRUE(late.isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyKillsRefsAtOnceAndFreesAtTheEndOfTheFrame)
{
    SceneObject& root = SceneObject::Create("root");
    Probe& inner = MakeProbe("inner", &root.transform());
    Ref<SceneObject> rootRef(&root);
    Ref<Probe> innerRef(&inner);
    Ref<Transform> innerTransform(&inner.transform());
    // All three must be alive here; otherwise the false results after Destroy would prove nothing.
    ASSERT_TRUE(rootRef && innerRef && innerTransform);

    Destroy(&root);
    EXPECT_FALSE(rootRef) << "destroying a parent destroys its children";
    EXPECT_FALSE(innerRef);
    EXPECT_FALSE(innerTransform);
    // The plain reference may still be read because no Tick has passed since Destroy. After the
    // Tick below it must not be touched.
    EXPECT_TRUE(inner.IsDestroyed());
    EXPECT_EQ(inner.label, "inner") << "the memory lives until the end of the frame";
    // Access through a dead Ref throws an error that names the Ref's type, so the line after the
    // call is reached only if the check is missing.
    try {
        innerRef->Press();
        ADD_FAILURE() << "a dead Ref was used quietly";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "use of a destroyed object through Ref<SceneTest::Probe>");
    }
    EXPECT_EQ(Find("root"), nullptr);

    Engine::Tick();
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
    // Passing true includes hidden objects, so an empty result means that the probe is gone and
    // not merely inactive.
    EXPECT_TRUE(FindObjectsOfType<Probe>(true).empty());
}

// Destroys its own object from inside a handler and goes on using itself until the handler returns.
class SelfDestroyer : public Component
{
    VELLMOR_COMPONENT(SelfDestroyer)
public:
    int updates = 0;
    void Update() override
    {
        ++updates;
        // Taken before Destroy, so that the same Ref can show afterwards that the object died at
        // once, while the handler still reads its name.
        Ref<SelfDestroyer> me(this);
        Destroy(&gameObject());
        Note(gameObject().name + (me ? ":still alive" : ":destroyed itself"));
    }
    void OnDestroy() override { Note("self:OnDestroy"); }
    static void Describe(Reflect::Fields<SelfDestroyer>& f) { f.Base<Component>(); }
};

TEST_F(Lifecycle, AComponentMayDestroyItselfInItsOwnHandler)
{
    SceneObject& object = SceneObject::Create("self");
    SelfDestroyer& s = object.AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(&s);
    Probe& after = MakeProbe("after");
    after.logSteps = true;
    Engine::Tick();
    EXPECT_FALSE(ref);
    // OnDestroy runs within the Destroy call, so its line comes before the one Update writes after
    // that call. The object's name gives both lines the prefix "self".
    EXPECT_EQ(Lines("self"), (Strings{"self:OnDestroy", "self:destroyed itself"}));
    EXPECT_EQ(Lines("after:Update").size(), 1u) << "the frame goes on for the others";
    Engine::Tick();
    EXPECT_EQ(Lines("self").size(), 2u) << "no second update, no second destruction";
}

TEST_F(Lifecycle, DestroyAfterADelayAndDestroyingOneComponent)
{
    Probe& timed = MakeProbe("timed");
    Probe& second = timed.gameObject().AddComponent<Probe>("second");
    Ref<Probe> timedRef(&timed);
    Ref<Probe> secondRef(&second);
    // Half a second is 30 frames of 1/60 s, so the object outlives 29 Ticks and goes in the
    // thirtieth.
    Destroy(&timed.gameObject(), 0.5);
    Destroy(&second);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(timedRef);
    for (int i = 0; i < 29; ++i)
        Engine::Tick();
    EXPECT_TRUE(timedRef) << "29 frames of 1/60 s are not yet half a second";
    // The two that remain are the Transform and the first probe.
    EXPECT_EQ(timed.gameObject().Components().size(), 2u) << "the destroyed component was freed";
    Engine::Tick();
    EXPECT_FALSE(timedRef);

    Log::Capture log;
    SceneObject& keep = SceneObject::Create("keep");
    // A Transform is refused as a target of its own: the call logs an error and the object stays
    // whole.
    Destroy(&keep.transform());
    EXPECT_TRUE(log.Contains("can't be destroyed", Log::Level::Error));
    EXPECT_FALSE(keep.IsDestroyed());
}

TEST_F(Lifecycle, FailingCallbacksAreLoggedAndTheFrameGoesOn)
{
    class Thrower : public Component
    {
        VELLMOR_COMPONENT(Thrower)
    public:
        void Update() override { throw std::runtime_error("broken"); }
        static void Describe(Reflect::Fields<Thrower>& f) { f.Base<Component>(); }
    };
    // Created ahead of the good probe, so its exception comes before that probe's Update in the
    // same pass.
    SceneObject::Create("bad").AddComponent<Thrower>();
    Probe& good = MakeProbe("good");
    good.logSteps = true;
    Log::Capture log;
    Engine::Tick();
    EXPECT_TRUE(log.Contains("Thrower on 'bad': Update failed: broken", Log::Level::Error));
    EXPECT_EQ(Lines("good:Update").size(), 1u);
}

TEST_F(Lifecycle, FindingByNamePathAndType)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject& panel = SceneObject::Create("Panel", &canvas.transform());
    Probe& button = MakeProbe("Button", &panel.transform());
    Probe& hidden = MakeProbe("Hidden", &panel.transform());
    hidden.gameObject().SetActive(false);

    // A bare name matches at any depth, while a path is followed from a root object, with or
    // without a leading slash.
    EXPECT_EQ(Find("Button"), &button.gameObject());
    EXPECT_EQ(Find("Canvas/Panel/Button"), &button.gameObject());
    EXPECT_EQ(Find("/Canvas/Panel"), &panel);
    EXPECT_EQ(Find("Hidden"), nullptr) << "only active objects are found by name";
    EXPECT_EQ(canvas.transform().Find("Panel/Hidden"), &hidden.transform()) << "children are found hidden or not";
    EXPECT_EQ(canvas.transform().Find("Panel/Nothing"), nullptr);

    EXPECT_EQ(FindObjectOfType<Probe>(), &button);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    // With true the hidden probe is listed too, and the result is in creation order.
    EXPECT_EQ(FindObjectsOfType<Probe>(true), (std::vector<Probe*>{&button, &hidden}));
    EXPECT_EQ(canvas.GetComponentInChildren<Probe>(), &button);
    EXPECT_EQ(canvas.GetComponentsInChildren<Probe>(true).size(), 2u);
    // The search begins at the object itself, so it yields the object's own Transform and not the
    // panel's.
    EXPECT_EQ(hidden.gameObject().GetComponentInParent<Transform>(), &hidden.transform());
}

} // namespace
