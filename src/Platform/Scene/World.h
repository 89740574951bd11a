#pragma once
// The scene layer's shared state: the slot table behind Ref, every component in creation order, what waits to be
// freed at the end of the frame, the delayed calls and the routines. Internal to src/Platform/Scene.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Routine.h"

namespace Platform {

class FrameListener;

struct World
{
    static World& Get();

    // ---- slot table ----
    struct Slot
    {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    uint64_t nextOrder = 1;

    // ---- objects ----
    std::vector<Component*> components; // creation order; freed ones are removed at the end of the frame
    std::vector<Object*> doomed;        // marked destroyed, freed at the end of the frame
    std::vector<uint64_t> startQueue;   // components enabled but not yet started
    struct TimedDestroy
    {
        uint64_t handle;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys;
    bool inFrame = false;
    int building = 0; // a file is being built: no callbacks until it is whole

    // ---- delayed calls ----
    struct Invocation
    {
        uint64_t owner;
        Delegate<> call;
        double due;
        double repeat; // <= 0: once
        uint64_t serial;
        bool cancelled;
    };
    std::vector<Invocation> invocations;
    uint64_t nextInvocation = 1;

    // ---- routines ----
    struct RoutineSlot
    {
        uint64_t owner;
        uint64_t id;
        std::coroutine_handle<Detail::RoutinePromise> top;
        bool running = false;
        bool stopped = false; // stop asked while running: destroyed once it suspends
    };
    std::vector<std::unique_ptr<RoutineSlot>> routines;
    uint64_t nextRoutine = 1;

    std::vector<FrameListener*> listeners;

    // ---- operations on objects ----
    // Awake (when due) and OnEnable of one component, when its object is active in the hierarchy.
    static void Activate(Component& component);
    // OnDisable of one component that had OnEnable; its routines end.
    static void Deactivate(Component& component);
    // Brings every component of the objects to the state their activity asks for, in creation order.
    static void Refresh(const std::vector<SceneObject*>& objects, bool active);
    // The object and its descendants, parents first.
    static std::vector<SceneObject*> Subtree(SceneObject& root);
    // Components of these objects in creation order.
    static std::vector<Component*> ComponentsOf(const std::vector<SceneObject*>& objects);
    static void DestroyObject(SceneObject& object);
    static void DestroyComponent(Component& component);
    // Moves a tree to another scene (ownership and root lists).
    static void MoveToScene(SceneObject& root, Scene& scene);
    // Takes a new object into a scene as a root.
    static SceneObject& Adopt(Scene& scene, std::unique_ptr<SceneObject> object);
    // Removes an object from its parent's children or its scene's roots.
    static void Detach(SceneObject& object);
    // Puts an object under a parent (or makes it a root of its scene) with no placement change and no callbacks.
    static void Link(SceneObject& object, Transform* parent);
    // The address of a component as its most derived described type, for its field table (throws when the
    // class does not declare its own type with VELLMOR_COMPONENT).
    static void* FieldOwner(Object& object);
    // Frees what was destroyed.
    static void FreeDoomed();
    // Frees these destroyed objects and components (and the trees below the objects) now.
    static void Free(const std::vector<Object*>& batch);
    // Frees a tree that never woke (a refused file) at once.
    static void FreeUnawoken(const std::vector<SceneObject*>& roots);
    static void Unregister(Object& object);
    // Marks an object destroyed and kills its handles (no callbacks).
    static void MarkDestroyed(Object& object);
    // The object's own active switch, set with no callbacks (files being read).
    static bool& ActiveFlag(SceneObject& object) { return object.isActive; }
    // A new component of a described component type (throws std::logic_error for another type).
    static std::unique_ptr<Component> CreateComponent(const Reflect::TypeInfo& type);

    // ---- frame phases ----
    // Whether a component takes part in the steps: started, enabled and active.
    static bool Steps(const Component& component);
    static void StartPending();
    static void StartNow(SceneObject& object);
    static void RunInvocations();
    static void RunRoutines();
    static void RunRoutine(RoutineSlot& slot, bool first);
    static void StopRoutinesOf(uint64_t owner);
    static void CancelInvocationsOf(uint64_t owner);
    static void CompactRoutines();

    // Calls a callback, logging (not passing on) what it throws.
    template <class F>
    static void Guard(Component& component, const char* what, F&& call);
    static void LogFailure(Component& component, const char* what, const char* message);
    // The most derived object of a component, of the type Type() names.
    static void* MostDerived(Object& object);
};

template <class F>
void World::Guard(Component& component, const char* what, F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        LogFailure(component, what, error.what());
    }
}

} // namespace Platform
