#pragma once
// Scenes and their loading. A scene is a JSON file `{"objects": [node, ...]}` below the data folder (the node format
// is the one of templates: see Template.h), listed in the build list, a JSON file
// `{"scenes": ["scenes/Startup.json", ...]}` whose order gives the build indices; a scene's name is its file name
// without the extension. LoadScene and UnloadScene are done at the end of the current frame (or of the next one
// when no frame runs): a single load builds the new scene, unloads every other loaded scene but the objects kept by
// DontDestroyOnLoad, then wakes the new objects; an additive load adds a scene. The loaded scene's objects get
// Awake and OnEnable as the load completes, and Start before their first step in the next frame. A refused file
// leaves the loaded scenes as they were.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {

enum class LoadSceneMode : uint8_t
{
    Single,
    Additive
};

// The progress of a load or unload asked for now and done at a frame boundary.
struct SceneOperation
{
    bool isDone = false;
    bool failed = false;    // the scene was unknown or its file was refused (logged at error level)
    Scene* scene = nullptr; // the scene loaded or being unloaded, once known
    Event<> completed;      // raised once when it is done (also on failure)
};

// One loaded scene. Owned by SceneManager; Ref<Scene> tests false once it is unloaded.
class Scene : public Object
{
    VELLMOR_COMPONENT(Scene)
public:
    const std::string& name() const { return sceneName; }
    const std::string& path() const { return scenePath; } // below the data folder
    int buildIndex() const { return index; }              // -1 when it is not in the build list
    bool isLoaded() const { return loaded; }
    bool IsValid() const { return !IsDestroyed(); }

    // Root objects in their order (live ones only).
    std::vector<SceneObject*> GetRootGameObjects() const;
    size_t rootCount() const;

    static void Describe(Reflect::Fields<Scene>&) {}

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    std::string sceneName;
    std::string scenePath;
    int index = -1;
    bool loaded = false;
    friend struct World;
    // Every object of the scene, in creation order; ownership of the nodes of its trees.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots; // in sibling order
};

class SceneManager
{
public:
    // The build list file below the data folder (default "scenes/build.json"); read on first use.
    static void SetBuildList(std::string path);
    static int sceneCountInBuildSettings();
    // The path of the scene at a build index, or "" when there is none.
    static std::string ScenePathByBuildIndex(int index);

    // Asks for a load, done at the next frame boundary. `nameOrPath` is a scene name of the build list, or a path
    // of a scene file ("scenes/bar_fight.json"). An unknown scene is logged at error level and the operation fails.
    static std::shared_ptr<SceneOperation> LoadScene(std::string_view nameOrPath,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now, for start-up and tests; throws Reflect::LoadError for a refused file.
    static Scene& LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the next frame boundary: its objects are destroyed. The last loaded scene can't be
    // unloaded (logged; the operation fails).
    static std::shared_ptr<SceneOperation> UnloadScene(Scene* scene);
    static std::shared_ptr<SceneOperation> UnloadScene(std::string_view nameOrPath);

    // The scene new objects go to; the first loaded one unless set. Returns false for a scene that is not loaded.
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static size_t sceneCount(); // loaded scenes, the DontDestroyOnLoad scene excluded
    static Scene* GetSceneAt(size_t index);
    // A loaded scene by name or path, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByPath(std::string_view path);
    // The scene that keeps the objects given to DontDestroyOnLoad (made on first use).
    static Scene& PersistentScene();

    // Raised when a load completes (with its mode) and when an unload completes (the scene still readable).
    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
    // Raised when the active scene changes (old, new).
    static Event<Scene*, Scene*>& activeSceneChanged();

    // Runs the loads and unloads asked for; the engine calls it at the end of each frame.
    static void ProcessPending();
    // Destroys every scene and object at once and forgets the build list and all events; for a fresh start.
    static void Reset();

private:
    struct Impl;
};

} // namespace Platform
