/*
 * Loads scenes and templates from JSON and checks the objects, references, event calls and error
 * messages that come of it. LoadSceneNow finishes or throws before it returns, while LoadScene and
 * UnloadScene hand back an operation that the next Engine::Tick completes, with failures put in
 * the log. Most tests read the fixture's data folder; the one for refused files writes its own
 * into a temporary folder and points the asset database there.
 */
#include <filesystem>
#include <fstream>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Resources.h"
#include "SceneFixture.h"

using namespace Platform;
using SceneTest::Probe;

namespace {

using Strings = std::vector<std::string>;

class SceneLoad : public SceneTest::SceneFixture
{
protected:
    // Throws after recording the failure, because a function that returns a reference has nothing
    // to return for a missing object, and GoogleTest's ASSERT macros work only in void functions.
    // The object found must carry a Probe.
    static Probe& ProbeOn(const std::string& path)
    {
        SceneObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object)
            throw std::runtime_error("no " + path);
        return *object->GetComponent<Probe>();
    }
};

TEST_F(SceneLoad, ASceneFileBuildsItsTreeResolvesReferencesAndBindsInterfaceCalls)
{
    Scene& main = SceneManager::LoadSceneNow("Main");
    EXPECT_EQ(main.name(), "Main");
    // Boot has index 0, as the next test shows by loading it by number.
    EXPECT_EQ(main.buildIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), &main);
    // Awake and OnEnable have run for the whole tree by the time the call returns. Start is
    // absent, since it waits for the first Tick.
    EXPECT_EQ(Lines(), (Strings{"keeper:Awake", "keeper:OnEnable", "menu:Awake", "menu:OnEnable", "play:Awake",
                                "play:OnEnable", "label:Awake", "label:OnEnable"}));

    SceneObject& canvas = *Find("Canvas");
    EXPECT_EQ(canvas.layer, 5);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(canvas.rectTransform(), nullptr);
    EXPECT_EQ(canvas.rectTransform()->sizeDelta, glm::vec2(1280, 720));

    Probe& menu = ProbeOn("Canvas/Menu");
    Probe& play = ProbeOn("Canvas/Play");
    EXPECT_EQ(menu.other.Get(), &play);
    EXPECT_EQ(menu.node.Get(), &canvas);
    ASSERT_EQ(menu.marks.size(), 2u);
    EXPECT_EQ(menu.marks[0].Get(), &menu.transform());
    EXPECT_EQ(play.node.Get(), Find("Canvas/Play/Label")) << "a template's own reference, inside its copy";

    // One Invoke makes all the calls bound to this event in the file. The checks below look at
    // each effect: a number, a text, an object and a change to the node itself.
    menu.onPress.Invoke();
    EXPECT_EQ(play.count, 3);
    EXPECT_EQ(menu.text, "hi");
    // The field held the canvas before, so the new value must have come in as the call's argument.
    EXPECT_EQ(menu.node.Get(), &play.transform().Find("Label")->gameObject()) << "an object argument";
    EXPECT_FALSE(play.gameObject().activeSelf()) << "an operation of the node itself";

    // The play object was hidden by the first event, yet its own event still runs when invoked
    // directly.
    play.onPress.Invoke();
    EXPECT_EQ(play.count, 7) << "the template's call names the copy";
}

TEST_F(SceneLoad, AdditiveLoadsUnloadsAndSurvivorsOfASingleLoad)
{
    SceneManager::LoadSceneNow("Main");
    Probe& keeper = ProbeOn("Keeper");
    Ref<Probe> keeperRef(&keeper);
    Ref<Probe> menuRef(&ProbeOn("Canvas/Menu"));
    // Given the component, the call keeps its whole object: Find("Keeper") still returns it after
    // the single load below.
    DontDestroyOnLoad(&keeper);

    // Both handlers append to this one list, so the order of loads and unloads can be compared as
    // well as their number.
    Strings events;
    struct Listener
    {
        Strings* events;
        void Loaded(Scene* s, LoadSceneMode m)
        {
            events->push_back("loaded " + s->name() + (m == LoadSceneMode::Additive ? " additive" : " single"));
        }
        void Unloaded(Scene* s) { events->push_back("unloaded " + s->name()); }
    } listener{&events};
    SceneManager::sceneLoaded().Subscribe(&listener, &Listener::Loaded);
    SceneManager::sceneUnloaded().Subscribe(&listener, &Listener::Unloaded);

    std::shared_ptr<SceneOperation> extra = SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_FALSE(extra->isDone);
    // The operation exists already, but the scene is not counted until the Tick has run.
    EXPECT_EQ(SceneManager::sceneCount(), 1u) << "a load completes at the frame's end";
    Engine::Tick();
    // An ASSERT, because the operation's scene is used further down.
    ASSERT_TRUE(extra->isDone);
    EXPECT_FALSE(extra->failed);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main") << "an additive load keeps the active scene";
    Transform& placed = Find("Extra")->transform();
    EXPECT_EQ(placed.position(), glm::vec3(1, 2, 3));
    // The file turns the object so that its forward direction points along x; the rotation leaves
    // a small rounding error, hence the tolerance.
    EXPECT_NEAR(placed.forward().x, 1.0f, 1e-6f);
    // Taken while the scene is loaded, so that it can show the scene's end after the unload.
    Ref<Scene> extraScene(extra->scene);

    SceneManager::UnloadScene("Extra");
    Engine::Tick();
    EXPECT_FALSE(extraScene);
    EXPECT_EQ(Find("Extra"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(Lines("extra:OnDestroy").size(), 1u);

    // Main is the only scene left, so the request is refused. The refusal comes during the Tick,
    // which is why the log capture is opened just before it.
    std::shared_ptr<SceneOperation> last = SceneManager::UnloadScene("Main");
    Log::Capture log;
    Engine::Tick();
    EXPECT_TRUE(last->failed);
    EXPECT_TRUE(log.Contains("it is the last loaded scene", Log::Level::Error));

    SceneManager::LoadScene(0);
    Engine::Tick();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
    EXPECT_FALSE(menuRef) << "a single load unloads the other scenes";
    EXPECT_TRUE(keeperRef) << "but not what DontDestroyOnLoad keeps";
    EXPECT_EQ(Find("Keeper"), &keeper.gameObject());
    EXPECT_EQ(Lines("keeper:OnDestroy").size(), 0u);
    // A single load reports the old scene's unloading before the new scene's loading. "unloaded
    // Main" appears once, so the refused unload above raised no event.
    EXPECT_EQ(events, (Strings{"loaded Extra additive", "unloaded Extra", "unloaded Main", "loaded Boot single"}));

    std::shared_ptr<SceneOperation> unknown = SceneManager::LoadScene("Nowhere");
    // An unknown name is logged by the LoadScene call itself, before the Tick that marks the
    // operation as done and failed.
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' can't be loaded", Log::Level::Error));
    Engine::Tick();
    EXPECT_TRUE(unknown->isDone && unknown->failed);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
}

TEST_F(SceneLoad, RefusedFilesNameTheFileAndFieldPathAndLeaveNothingBehind)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vellmor-scene-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary that closes at the end of the statement, so the file is fully
    // written before anything loads it.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(root / name) << text; };
    // Small is the one valid template. Broken gives a number field a text, and Loop has itself as
    // a child.
    write("templates/Small.json", R"({"name": "Small", "children": [{"name": "Inner"}]})");
    write("templates/Broken.json", R"({"name": "Broken", "components": [{"type": "Probe", "count": "many"}]})");
    write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "templates/Loop.json"}]})");
    write("templates/Huge.json", R"({"name": "Huge", "components": [{"type": "Probe", "count": 1e999}]})");
    AssetDatabase::Main().SetRoot(root);
    SceneManager::GetActiveScene(); // the scene that is there before

    // The text is the whole content of the scene file; the message is the part of the error that
    // must appear, made of file, field path and reason.
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Paths count from zero and begin at the root of the file that holds the mistake. An error
    // inside a template therefore names the template: "templates/Broken.json:
    // components[0].count", although the scene uses that template in objects[1]. Where a call
    // lacks its target altogether, the message gives the node's name and the component's field
    // instead of an objects path.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "bad.json: objects[0].components[0].type: 'Nope' is not a registered component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
         "bad.json: objects[0].components[0].lable: Probe has no field 'lable'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "Missing"}]}]})",
         "bad.json: objects[0].components[0].other: there is no node 'Missing' in this file"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "A/B"}], "children": [{"name": "B"}]}]})",
         "bad.json: objects[0].components[0].other: the node 'A/B' has no Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPress": {"calls": [
             {"target": "A", "component": "Probe", "operation": "Fly"}]}}]}]})",
         "bad.json: objects[0].components[0].onPress.calls[0].operation: Probe has no operation 'Fly'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPress": {"calls": [
             {"target": "Z", "component": "Probe", "operation": "Press"}]}}]}]})",
         "bad.json: objects[0].components[0].onPress.calls[0].target: there is no node 'Z' in this file"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPress": {"calls": [
             {"target": "A", "component": "Probe", "operation": "SetCount", "argument": "many"}]}}]}]})",
         "bad.json: objects[0].components[0].onPress.calls[0].argument: expected a whole number, found 'many'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPress": {"calls": [
             {"target": "A", "component": "Camera", "operation": "Press"}]}}]}]})",
         "bad.json: objects[0].components[0].onPress.calls[0].component: 'Camera' is not a registered component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "onPress": {"calls": [
             {"component": "Probe", "operation": "Press"}]}}]}]})",
         "bad.json: A: Probe.onPress.calls[0]: an interface call needs a \"target\" node"},
        {R"({"objects": [{"nam": "A"}]})", "bad.json: objects[0].nam: a node has no key 'nam'"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "bad.json: objects[0].layer: a layer is 0 to 31, found 40"},
        {R"({"objects": [{"template": "templates/None.json"}]})",
         "bad.json: objects[0].template: the template 'templates/None.json' does not exist"},
        {R"({"objects": [{"template": "templates/Small.json", "overrides": [{"path": "Nope"}]}]})",
         "bad.json: objects[0].overrides[0].path: the copy of the template has no node 'Nope'"},
        {R"({"objects": [{"template": "templates/Small.json", "overrides": [{"path": "Inner"}, {"path": "/Inner"}]}]})",
         "bad.json: objects[0].overrides[1].path: '/Inner' is overridden twice"},
        {R"({"objects": [{"template": "templates/Small.json", "overrides": [{"path": "Inner", "nme": "x"}]}]})",
         "bad.json: objects[0].overrides[0].nme: an override has no key 'nme'"},
        {R"({"objects": [{"name": "Ok"}, {"template": "templates/Broken.json"}]})",
         "templates/Broken.json: components[0].count: expected a whole number (int32), found a text"},
        {R"({"objects": [{"name": "A"}], "lights": []})", "bad.json: lights: a scene has no key 'lights'"},
        {R"({"objects": [{"template": "templates/Loop.json"}]})",
         "templates/Loop.json: children[0].template: templates nest too deep (does a template contain itself?)"},
        {R"({"objects": [)", "bad.json: malformed JSON"},
        // A number beyond a double is malformed too, in the scene and in a template.
        {R"({"objects": [{"name": "A", "layer": 1e999}]})", "bad.json: malformed JSON"},
        {R"({"objects": [{"template": "templates/Huge.json"}]})", "templates/Huge.json: malformed JSON"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the loader has to read it afresh every time to
        // report the right mistake.
        write("bad.json", c.text);
        try {
            // Loaded additively, so the earlier scene stays and a half-built one left behind would
            // raise the count to 2.
            SceneManager::LoadSceneNow("bad.json", LoadSceneMode::Additive);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Reflect::LoadError& error) {
            // Searches for the message anywhere in the error, so other text may stand around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(SceneManager::sceneCount(), 1u) << c.text;
        // Hidden probes are included, so an object that was built but never woken would be noticed
        // too.
        EXPECT_TRUE(FindObjectsOfType<Probe>(true).empty()) << c.text;
        // The journal is not cleared between cases, so a stray callback would fail this case and
        // those after it.
        EXPECT_TRUE(Lines().empty()) << "no callback ran for " << c.text;
    }
    // The same refusal through a deferred load is logged, and the scenes stay as they were.
    write("bad.json", cases[0].text);
    Log::Capture log;
    // Unlike LoadSceneNow, this does not throw for a bad file; the caller learns of it from the
    // operation's failed flag and from the log.
    std::shared_ptr<SceneOperation> op = SceneManager::LoadScene("bad.json");
    Engine::Tick();
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(log.Contains(cases[0].message, Log::Level::Error));
    // Still the scene that was active before the first attempt.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
    std::filesystem::remove_all(root);
}

TEST_F(SceneLoad, NamedResourcesLoadOnceAndUnusedOnesAreReleased)
{
    // The name leaves out the resources folder and the .json ending, which the loader adds, as the
    // path below shows.
    std::shared_ptr<Template> arena = Resources::Load<Template>("stages/Arena");
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->path, "resources/stages/Arena.json");
    // Compares the pointers, so an equal but separately loaded template would not pass.
    EXPECT_EQ(Resources::Load<Template>("stages/Arena"), arena) << "loaded once";
    EXPECT_EQ(Resources::Load<Template>("stages/Nowhere"), nullptr);
    // A name that climbs out of the folder gives null, just as a missing resource does.
    EXPECT_EQ(Resources::Load<Template>("../scenes/Main"), nullptr) << "only the resources folder";

    // The copy is built and woken at once, like a scene's objects.
    SceneObject& stage = Instantiate(*arena);
    EXPECT_EQ(stage.name, "Arena");
    EXPECT_EQ(Lines(), (Strings{"arena:Awake", "arena:OnEnable"}));

    // The return value is the number of assets released. The pointer held by this test counts as a
    // use, so nothing goes yet.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u) << "still held here";
    arena.reset();
    // The stage made from the template is still in the scene, so a copy does not keep its template
    // loaded.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
}

} // namespace
