/*
 * Keeps the list of loaded scenes and carries out queued loads and unloads. LoadScene and
 * UnloadScene only add a Request; ProcessPending later runs the queue in order and reports through
 * each SceneOperation, while LoadSceneNow goes to Impl::Load directly. All of it works on the one
 * Scenes object returned by State. An unloaded scene moves from loaded to dying and is deleted
 * only when its object list is empty, so scene pointers outlast the unload for a while.
 */
#include "Platform/Scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/JsonValue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/World.h"

namespace Platform {

namespace {

// The build list file: the scenes that can be loaded, in build-index order.
struct BuildList
{
    std::vector<std::string> scenes;
    static void Describe(Reflect::Fields<BuildList>& f) { f("scenes", &BuildList::scenes); }
};

// A scene file: its top nodes.
struct Request
{
    enum class Kind
    {
        Load,
        Unload
    } kind;
    std::string path; // Load
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    Scene* scene = nullptr; // Unload
    std::shared_ptr<SceneOperation> operation;
};

// The shared state behind SceneManager. New scenes are added at the end of loaded, and its first
// entry is the fallback when the active scene goes away.
struct Scenes
{
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> dying; // unloaded, kept until their objects are freed
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::string buildListPath = "scenes/build.json";
    // While false, the next call of Builds reads the file at buildListPath.
    bool buildListRead = false;
    std::vector<std::string> buildList;
    std::vector<Request> requests;
    Event<Scene*, LoadSceneMode> loadedEvent;
    Event<Scene*> unloadedEvent;
    Event<Scene*, Scene*> activeChangedEvent;
};

Scenes& State()
{
    static Scenes scenes;
    return scenes;
}

// The build list, read on demand. A file that does not exist gives an empty list, not an error.
const std::vector<std::string>& Builds()
{
    Scenes& s = State();
    if (!s.buildListRead) {
        // Set before the read, so a list that fails to parse throws once and then counts as empty
        // until SetBuildList or Reset clears the flag.
        s.buildListRead = true;
        s.buildList.clear();
        AssetDatabase& db = AssetDatabase::Main();
        if (db.Exists(s.buildListPath)) {
            BuildList list;
            Reflect::ReadJsonText(list, db.ReadText(s.buildListPath), {s.buildListPath});
            s.buildList = std::move(list.scenes);
        }
    }
    return s.buildList;
}

// "scenes/Startup.json" gives "Startup".
std::string StemOf(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}

// The file and build index of a scene named by name or path; false when there is none.
bool Lookup(std::string_view nameOrPath, std::string& path, int& index)
{
    const std::vector<std::string>& list = Builds();
    const bool isPath = nameOrPath.find('/') != std::string_view::npos || nameOrPath.ends_with(".json");
    for (size_t i = 0; i < list.size(); ++i) {
        // A path must equal the list entry exactly, while a bare name is compared with the file
        // stem. The first match wins, so of two files with the same stem the one with the lower
        // build index is found.
        if (isPath ? list[i] == nameOrPath : StemOf(list[i]) == nameOrPath) {
            path = list[i];
            index = static_cast<int>(i);
            return true;
        }
    }
    // A scene file outside the build list can be loaded by its path only, and then has no build
    // index.
    if (isPath && AssetDatabase::Main().Exists(std::string(nameOrPath))) {
        path = std::string(nameOrPath);
        index = -1;
        return true;
    }
    return false;
}

// Raises the change event after the switch, so handlers already see the new scene as active.
// Either argument may be null, and setting the same scene again raises nothing.
void SetActive(Scene* scene)
{
    Scenes& s = State();
    if (s.active == scene)
        return;
    Scene* old = s.active;
    s.active = scene;
    s.activeChangedEvent.Raise(old, scene);
}

// Fills in the result before raising completed, so a handler can read scene and failed from the
// operation.
void Complete(const std::shared_ptr<SceneOperation>& op, Scene* scene, bool failed)
{
    op->scene = scene;
    op->failed = failed;
    op->isDone = true;
    op->completed.Raise();
}

std::shared_ptr<SceneOperation> Ask(Request request)
{
    request.operation = std::make_shared<SceneOperation>();
    // Copied before the request is moved into the queue, because the move empties
    // request.operation.
    std::shared_ptr<SceneOperation> op = request.operation;
    State().requests.push_back(std::move(request));
    return op;
}

// Sends a failure through the queue too, so the caller gets its operation back and can subscribe
// to completed before it is raised.
std::shared_ptr<SceneOperation> Failed()
{
    Request r{Request::Kind::Load, {}, -1, LoadSceneMode::Single, nullptr, nullptr};
    return Ask(std::move(r)); // an empty path fails when it comes due
}

} // namespace

// Being nested in SceneManager gives these functions access to Scene's private members.
struct SceneManager::Impl
{
    // Destroys a scene's objects now (callbacks run) and takes it off the loaded list.
    static void UnloadNow(Scene& scene)
    {
        // GetRootGameObjects returns a copy, so the loop stays valid if destroying a root changes
        // the scene's own list.
        Scenes& s = State();
        for (SceneObject* root : scene.GetRootGameObjects())
            Destroy(root);
        // From here isLoaded is false, though the scene stays in the loaded list, and in
        // sceneCount, until the handlers of sceneUnloaded have run.
        scene.loaded = false;
        s.unloadedEvent.Raise(&scene);
        // Looked up only after the callbacks, since they may change the list and invalidate an
        // earlier iterator.
        auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](const auto& p) { return p.get() == &scene; });
        if (it != s.loaded.end()) {
            World::MarkDestroyed(scene);
            s.dying.push_back(std::move(*it));
            s.loaded.erase(it);
        }
        if (s.active == &scene)
            SetActive(s.loaded.empty() ? nullptr : s.loaded.front().get());
    }

    // Must come after World::FreeDoomed, because a scene still holding objects is kept for a later
    // call.
    static void ForgetFreedScenes()
    {
        std::erase_if(State().dying, [](const std::unique_ptr<Scene>& scene) { return scene->objects.empty(); });
    }

    // Parses and builds the new scene before unloading any other, so an exception up to that point
    // costs nothing already loaded. The new objects wake only after the old scenes are unloaded.
    static Scene& Load(const std::string& path, int index, LoadSceneMode mode)
    {
        Scenes& s = State();
        AssetDatabase& db = AssetDatabase::Main();
        nlohmann::json document;
        try {
            // The last two arguments make parse throw on malformed text and accept comments.
            document = nlohmann::json::parse(db.ReadText(path), nullptr, true, true);
        } catch (const nlohmann::json::exception& error) {
            throw Reflect::LoadError(path, "", fmt::format("malformed JSON: {}", error.what()));
        }
        if (!document.is_object())
            throw Reflect::LoadError(path, "", "expected an object with the scene's \"objects\"");
        // Keys starting with "//" serve as notes. Any other unknown key is refused, so a misspelt
        // "object" is reported instead of giving an empty scene.
        for (auto it = document.begin(); it != document.end(); ++it)
            if (it.key() != "objects" && !it.key().starts_with("//"))
                throw Reflect::LoadError(path, it.key(), fmt::format("a scene has no key '{}'", it.key()));
        const nlohmann::json nodes = document.value("objects", nlohmann::json::array());

        auto made = std::make_unique<Scene>();
        Scene& scene = *made;
        scene.sceneName = StemOf(path);
        scene.scenePath = path;
        scene.index = index;
        // The scene is on the loaded list while it is being built, with isLoaded still false. The
        // reference stays valid because the move transfers the pointer, not the Scene.
        s.loaded.push_back(std::move(made));
        std::vector<SceneObject*> roots;
        try {
            roots = Loader::BuildFile(nodes, path, "objects", scene, nullptr);
        } catch (...) {
            // Takes the half-built scene off the list again for any exception, then passes the
            // exception on.
            World::Unregister(scene);
            std::erase_if(s.loaded, [&](const auto& p) { return p.get() == &scene; });
            throw;
        }
        scene.loaded = true;
        if (mode == LoadSceneMode::Single) {
            // Collected first, because UnloadNow erases from the loaded list.
            std::vector<Scene*> others;
            for (const auto& other : s.loaded)
                if (other.get() != &scene)
                    others.push_back(other.get());
            // Unloading the active scene activates the first one left. With A (active), B and the
            // new scene loaded, the active scene goes from A to B and then to the new one, raising
            // the change event twice.
            for (Scene* other : others)
                Impl::UnloadNow(*other);
        }
        Loader::Awaken(roots);
        // An additive load leaves the active scene alone unless there is none.
        if (mode == LoadSceneMode::Single || !s.active)
            SetActive(&scene);
        s.loadedEvent.Raise(&scene, mode);
        return scene;
    }
};

// ---- Scene ----------------------------------------------------------------------------------------------------

std::vector<SceneObject*> Scene::GetRootGameObjects() const
{
    std::vector<SceneObject*> out;
    for (SceneObject* root : roots)
        if (!root->IsDestroyed())
            out.push_back(root);
    return out;
}

size_t Scene::rootCount() const
{
    return GetRootGameObjects().size();
}

// ---- SceneManager ---------------------------------------------------------------------------------------------

void SceneManager::SetBuildList(std::string path)
{
    State().buildListPath = std::move(path);
    State().buildListRead = false;
}

int SceneManager::sceneCountInBuildSettings()
{
    return static_cast<int>(Builds().size());
}

std::string SceneManager::ScenePathByBuildIndex(int index)
{
    const auto& list = Builds();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode)
{
    std::string path;
    int index = -1;
    // Only the name is resolved now; the file is read and checked when the request is processed.
    if (!Lookup(nameOrPath, path, index)) {
        Log::Error("Scene '{}' can't be loaded: it is not in the build list ({}) and is not a scene file", nameOrPath,
                   State().buildListPath);
        return Failed();
    }
    return Ask({Request::Kind::Load, path, index, mode, nullptr, nullptr});
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    const std::string path = ScenePathByBuildIndex(buildIndex);
    if (path.empty()) {
        Log::Error("Scene with build index {} can't be loaded: the build list ({}) has {} scenes", buildIndex,
                   State().buildListPath, Builds().size());
        return Failed();
    }
    return Ask({Request::Kind::Load, path, buildIndex, mode, nullptr, nullptr});
}

// Runs outside the queue: requests already waiting stay there, and a LoadError goes to the caller
// instead of being logged.
Scene& SceneManager::LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode)
{
    std::string path;
    int index = -1;
    if (!Lookup(nameOrPath, path, index))
        throw Reflect::LoadError(std::string(nameOrPath), "",
                                 fmt::format("no scene of that name in the build list ({})", State().buildListPath));
    return Impl::Load(path, index, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadScene(Scene* scene)
{
    if (!scene || !scene->isLoaded()) {
        Log::Error("UnloadScene: the scene is not loaded");
        return Failed();
    }
    return Ask({Request::Kind::Unload, {}, -1, LoadSceneMode::Additive, scene, nullptr});
}

std::shared_ptr<SceneOperation> SceneManager::UnloadScene(std::string_view nameOrPath)
{
    Scene* scene = GetSceneByName(nameOrPath);
    if (!scene)
        scene = GetSceneByPath(nameOrPath);
    if (!scene) {
        Log::Error("UnloadScene: no loaded scene is named '{}'", nameOrPath);
        return Failed();
    }
    return UnloadScene(scene);
}

Scene* SceneManager::GetActiveScene()
{
    Scenes& s = State();
    if (!s.active && s.loaded.empty()) {
        // Objects made before any scene is loaded (tests, start-up) go to an empty scene of their own.
        auto made = std::make_unique<Scene>();
        made->sceneName = "Untitled";
        made->loaded = true;
        s.loaded.push_back(std::move(made));
        SetActive(s.loaded.back().get());
    }
    // Load puts a scene on the list before making it active, so a call made while the first scene
    // is being built ends up here.
    if (!s.active && !s.loaded.empty())
        SetActive(s.loaded.front().get());
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    Scenes& s = State();
    // Searching the list means a null or stale pointer is compared but never dereferenced. The
    // isLoaded test also refuses a scene that is still being built or is just being unloaded.
    for (const auto& loaded : s.loaded)
        if (loaded.get() == scene && scene->isLoaded()) {
            SetActive(scene);
            return true;
        }
    Log::Error("SetActiveScene: the scene is not loaded");
    return false;
}

size_t SceneManager::sceneCount()
{
    return State().loaded.size();
}

Scene* SceneManager::GetSceneAt(size_t index)
{
    return index < State().loaded.size() ? State().loaded[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : State().loaded)
        if (scene->name() == name)
            return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path)
{
    for (const auto& scene : State().loaded)
        if (scene->path() == path)
            return scene.get();
    return nullptr;
}

// Held apart from the loaded list, so single loads do not unload it and GetSceneByName does not
// find it.
Scene& SceneManager::PersistentScene()
{
    Scenes& s = State();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->sceneName = "DontDestroyOnLoad";
        s.persistent->loaded = true;
    }
    return *s.persistent;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded()
{
    return State().loadedEvent;
}

Event<Scene*>& SceneManager::sceneUnloaded()
{
    return State().unloadedEvent;
}

Event<Scene*, Scene*>& SceneManager::activeSceneChanged()
{
    return State().activeChangedEvent;
}

void SceneManager::ProcessPending()
{
    Scenes& s = State();
    while (!s.requests.empty()) {
        // Taken out of the queue before it runs, since callbacks may add requests and reallocate
        // the vector. Requests added that way are handled in this same call.
        Request r = std::move(s.requests.front());
        s.requests.erase(s.requests.begin());
        if (r.kind == Request::Kind::Unload) {
            // Compares addresses only, because an earlier request, such as a single load, may
            // already have unloaded this scene.
            const bool present =
                std::any_of(s.loaded.begin(), s.loaded.end(), [&](const auto& p) { return p.get() == r.scene; });
            if (!present) {
                Complete(r.operation, nullptr, true);
            } else if (s.loaded.size() == 1) {
                // Checked when the request runs, not when it is made: with two scenes loaded and
                // both asked to unload, the first goes and the second is refused.
                Log::Error("Scene '{}' can't be unloaded: it is the last loaded scene", r.scene->name());
                Complete(r.operation, r.scene, true);
            } else {
                Impl::UnloadNow(*r.scene);
                Complete(r.operation, r.scene, false);
            }
            continue;
        }
        if (r.path.empty()) {
            Complete(r.operation, nullptr, true);
            continue;
        }
        try {
            Scene& scene = Impl::Load(r.path, r.buildIndex, r.mode);
            Complete(r.operation, &scene, false);
        } catch (const Reflect::LoadError& error) {
            Log::Error("{}", error.what());
            Complete(r.operation, nullptr, true);
        }
    }
    // Inside a frame the freeing is left for a later call. Objects go first, since a scene is
    // dropped only when its object list is empty.
    if (!Engine::InFrame()) {
        World::FreeDoomed();
        Impl::ForgetFreedScenes();
    }
}

void SceneManager::Reset()
{
    Scenes& s = State();
    World& w = World::Get();
    // Dropped requests are not completed: their operations keep isDone false and never raise
    // completed.
    s.requests.clear();
    std::vector<Scene*> all;
    for (const auto& scene : s.loaded)
        all.push_back(scene.get());
    if (s.persistent)
        all.push_back(s.persistent.get());
    for (Scene* scene : all)
        for (SceneObject* root : scene->GetRootGameObjects())
            Destroy(root);
    const bool wasInFrame = w.inFrame;
    // The flag is lowered just for the FreeDoomed call and then restored, so a Reset within a
    // frame leaves it as it was.
    w.inFrame = false;
    World::FreeDoomed();
    w.inFrame = wasInFrame;
    // Objects that never joined a scene's roots (none should remain) are dropped with their scene.
    s.loaded.clear();
    s.dying.clear();
    s.persistent.reset();
    // Assigned directly instead of through SetActive, so no change event is raised here.
    s.active = nullptr;
    s.buildListPath = "scenes/build.json";
    s.buildListRead = false;
    s.buildList.clear();
    s.loadedEvent.Clear();
    s.unloadedEvent.Clear();
    s.activeChangedEvent.Clear();
}

} // namespace Platform
