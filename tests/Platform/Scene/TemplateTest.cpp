/*
 * Checks what building an object tree from a JSON template gives, and what copying a live tree or
 * one component gives: the order of wake-up calls, the references that move to the copy, and what
 * remains after a refused one. Templates come from the asset database or are parsed inline; the
 * tests then reach Probe components by path and compare the lines the probes left in the journal.
 * Lines add up during a test, so one that wants just a later step's lines clears the journal
 * first. The last test raises an interface event of a loaded scene while its listeners change.
 */
#include <nlohmann/json.hpp>

#include "SceneFixture.h"

using namespace Platform;
using SceneTest::Probe;

namespace {

using Strings = std::vector<std::string>;

class Templates : public SceneTest::SceneFixture
{
protected:
    // An empty path names the root itself, other paths such as "Play/Label" start from its
    // transform. A path that finds nothing throws with the path in its message, so a null is not
    // dereferenced. The object found must carry a Probe, since the component pointer is used at
    // once.
    static Probe& On(SceneObject& root, const std::string& path)
    {
        Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
        if (!t)
            throw std::runtime_error("no " + path);
        return *t->gameObject().GetComponent<Probe>();
    }
};

TEST_F(Templates, ATemplateWithinATemplateTakesItsOverridesBeforeAwakeAndKeepsItsReferencesInside)
{
    std::shared_ptr<Template> panel = AssetDatabase::Main().Load<Template>("templates/Panel.json");
    SceneObject& canvas = SceneObject::Create("Canvas");
    SceneObject& made = Instantiate(*panel, &canvas.transform());

    EXPECT_EQ(made.transform().parent(), &canvas.transform());
    EXPECT_EQ(made.name, "Panel");
    EXPECT_EQ(Lines(), (Strings{"panel:Awake", "panel:OnEnable", "play:Awake", "play:OnEnable", "button:Awake",
                                "button:OnEnable", "label:Awake", "label:OnEnable"}))
        << "overridden labels are seen in Awake; the hidden label of Play wakes later";

    Probe& root = On(made, "");
    Probe& play = On(made, "Play");
    Probe& quit = On(made, "Quit");
    Probe& playLabel = On(made, "Play/Label");
    EXPECT_EQ(playLabel.label, "play-label");
    EXPECT_FALSE(playLabel.gameObject().activeSelf());
    EXPECT_EQ(quit.transform().localPosition, glm::vec3(0, -50, 0));
    EXPECT_NE(quit.transform().Find("Badge"), nullptr) << "children added to a copy";
    EXPECT_NE(playLabel.transform().Find("Icon"), nullptr) << "children added by an override";
    // These compare addresses, so a reference still pointing into the template, or at the other
    // button's label, fails even where the names agree.
    EXPECT_EQ(root.other.Get(), &play);
    EXPECT_EQ(play.node.Get(), &playLabel.gameObject());
    EXPECT_EQ(quit.node.Get(), &quit.transform().Find("Label")->gameObject()) << "each copy points at its own";

    // The stored call has to raise the count of Quit's own Probe; the zero on Play shows that the
    // two buttons share no target.
    quit.onPress.Invoke();
    EXPECT_EQ(quit.count, 7);
    EXPECT_EQ(play.count, 0);

    playLabel.gameObject().SetActive(true);
    EXPECT_EQ(Lines().back(), "play-label:OnEnable");
}

TEST_F(Templates, ACopyOfALiveTreeRepointsInnerReferencesAndKeepsOuterOnes)
{
    std::shared_ptr<Template> panel = AssetDatabase::Main().Load<Template>("templates/Panel.json");
    SceneObject& original = Instantiate(*panel);
    Probe& outside = MakeProbe("outside");
    Probe& originalPlay = On(original, "Play");
    // These changes exist in the live tree alone, so they reach the copy only if that tree is read
    // and not the template behind it.
    originalPlay.text = "changed at run time";
    // The object "outside" does not lie below the original, which is why this reference must not
    // be moved to anything in the copy.
    originalPlay.other = &outside;
    originalPlay.SetEnabled(false);
    original.transform().localPosition = {4, 0, 0};

    // Drops the lines written while the original and "outside" were made, so the list below holds
    // those of the copy alone.
    SceneTest::Journal().clear();
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.name, "Panel(Clone)");
    EXPECT_EQ(copy.transform().position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(Lines(), (Strings{"panel:Awake", "panel:OnEnable", "play:Awake", "button:Awake", "button:OnEnable",
                                "label:Awake", "label:OnEnable"}))
        << "the disabled copy of Play wakes but is not enabled";

    Probe& play = On(copy, "Play");
    EXPECT_EQ(play.text, "changed at run time") << "values are copied as they are now";
    EXPECT_FALSE(play.enabled());
    EXPECT_EQ(play.other.Get(), &outside) << "a reference out of the tree is kept";
    EXPECT_EQ(On(copy, "").other.Get(), &play) << "a reference inside the tree names the copy";
    EXPECT_EQ(play.node.Get(), &On(copy, "Play/Label").gameObject());
    EXPECT_FALSE(On(copy, "Play/Label").gameObject().activeSelf());

    // Play's copy is disabled, yet raising its event still runs the stored call: 7 on the copy, 0
    // on the original.
    play.onPress.Invoke();
    EXPECT_EQ(play.count, 7);
    EXPECT_EQ(originalPlay.count, 0) << "the copied call names the copy";

    // Given a component, Instantiate returns the matching component of the copy, whose object goes
    // under the parent passed in.
    Probe& single = Instantiate(outside, &copy.transform());
    EXPECT_EQ(single.label, "outside");
    EXPECT_EQ(single.transform().parent(), &copy.transform());
    EXPECT_NE(&single, &outside);
}

// Destroys its own object, then copies a template that is refused, and goes on using itself.
class Spawner : public Component
{
    VELLMOR_COMPONENT(Spawner)
public:
    // Not owned: it must be set before the first tick and outlive it, because Update dereferences
    // it.
    const Template* bad = nullptr;
    void Update() override
    {
        // The object has to stay usable until Update returns, as the handler below reads its name.
        // Clearing up the refused copy must therefore not also free what is already marked for
        // destruction.
        Destroy(&gameObject());
        try {
            Instantiate(*bad);
        } catch (const Reflect::LoadError& error) {
            SceneTest::Note(gameObject().name + ": " + error.what());
        }
    }
    static void Describe(Reflect::Fields<Spawner>& f) { f.Base<Component>(); }
};

TEST_F(Templates, ARefusedCopyFreesOnlyWhatItMade)
{
    Template bad;
    bad.path = "inline.json";
    // The unknown type sits in the child Y, so the expected message gives its place from the root
    // down: children[0].components[0].type.
    bad.tree = std::make_shared<nlohmann::json>(
        nlohmann::json::parse(R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})"));
    SceneObject& host = SceneObject::Create("host");
    host.AddComponent<Spawner>().bad = &bad;
    Engine::Tick();
    EXPECT_EQ(Lines(), (Strings{"host: inline.json: children[0].components[0].type: 'Nope' is not a registered "
                                "component type"}));
    // Zero roots shows two things: the host went by the end of the tick, and no half-made X stayed
    // in the scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(Templates, TheRootRotationIsTheRootsOwnOrThatOfTheTemplateItCopies)
{
    struct Row
    {
        const char* tree;
        glm::vec3 degrees;
    };
    // Turned brings 90 degrees about y. The third row takes that over; the fourth replaces it with
    // 45 and does not add up to 135.
    const Row rows[] = {
        {R"({"name": "X"})", {0, 0, 0}},
        {R"({"name": "X", "transform": {"localEulerAngles": [10, 20, 30]}})", {10, 20, 30}},
        {R"({"template": "templates/Turned.json"})", {0, 90, 0}},
        {R"({"template": "templates/Turned.json", "transform": {"localEulerAngles": [0, 45, 0]}})", {0, 45, 0}},
        {R"({"template": "templates/Button.json"})", {0, 0, 0}},
    };
    for (const Row& row : rows) {
        Template original;
        original.path = "inline.json";
        original.tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(row.tree));
        const glm::quat expected = QuaternionFromEuler(row.degrees);
        // Compared without a tolerance: the rotation read from the template and that of a finished
        // copy must both equal the converted angles exactly.
        EXPECT_EQ(RootRotation(original), expected) << row.tree;
        EXPECT_EQ(Instantiate(original).transform().rotation(), expected) << row.tree << ": as a copy is made";
    }
}

TEST_F(Templates, InterfaceEventsRunCallsThenListenersAndSkipWhatIsGone)
{
    SceneManager::LoadSceneNow("Main");
    Probe& menu = *Find("Canvas/Menu")->GetComponent<Probe>();
    Probe& keeper = *Find("Keeper")->GetComponent<Probe>();
    Probe& late = MakeProbe("late");
    struct Counter
    {
        InterfaceEvent* event;
        Probe* late;
        int calls = 0;
        void Count()
        {
            ++calls;
            event->AddListener(late, &Probe::Press); // added while raised: called from the next raise on
            event->RemoveListener(this, &Counter::Count);
        }
    } counter{&menu.onPress, &late};
    menu.onPress.AddListener(&counter, &Counter::Count);
    menu.onPress.AddListener(&keeper, &Probe::Press);
    menu.onPress.Invoke();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(Lines("keeper:Press").size(), 1u);
    EXPECT_EQ(Lines("late:Press").size(), 0u);

    Destroy(Find("Canvas/Play"));
    Destroy(&keeper);
    menu.count = 0;
    menu.onPress.Invoke();
    EXPECT_EQ(counter.calls, 1) << "removed while raised";
    // The journal is not cleared between the raises, so a single line still means that the second
    // raise added none.
    EXPECT_EQ(Lines("keeper:Press").size(), 1u) << "a destroyed listener is skipped";
    EXPECT_EQ(Lines("late:Press").size(), 1u);
    EXPECT_EQ(menu.text, "hi") << "the live calls still run";
    // Three listeners were added in all. The counter removed itself and the destroyed keeper no
    // longer counts, which leaves "late".
    EXPECT_EQ(menu.onPress.ListenerCount(), 1u);
}

} // namespace
