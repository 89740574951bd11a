#include "Platform/Scene/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Time.h"
#include "Platform/Scene/World.h"

namespace Platform {

// ---- slot table ---------------------------------------------------------------------------------------------

World& World::Get()
{
    // Never destroyed: components unregister from it in their destructors, and scenes still holding objects at
    // exit are destroyed after any function-local static made later than them.
    static World* const world = new World;
    return *world;
}

namespace Detail {

uint64_t Register(Object* object)
{
    World& w = World::Get();
    uint32_t index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(w.slots.size());
        w.slots.push_back({});
    }
    w.slots[index].object = object;
    return (static_cast<uint64_t>(w.slots[index].generation) << 32) | (index + 1u);
}

void Unregister(uint64_t handle)
{
    World& w = World::Get();
    const uint32_t index = static_cast<uint32_t>(handle & 0xffffffffu) - 1u;
    if (index >= w.slots.size() || w.slots[index].generation != static_cast<uint32_t>(handle >> 32))
        return;
    w.slots[index].object = nullptr;
    ++w.slots[index].generation;
    w.freeSlots.push_back(index);
}

Object* Resolve(uint64_t handle)
{
    if (!handle)
        return nullptr;
    const World& w = World::Get();
    const uint32_t index = static_cast<uint32_t>(handle & 0xffffffffu) - 1u;
    if (index >= w.slots.size() || w.slots[index].generation != static_cast<uint32_t>(handle >> 32))
        return nullptr;
    return w.slots[index].object;
}

void ThrowDead(const char* typeName)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    throw std::logic_error(std::string("use of a destroyed object through Ref<") +
                           (status == 0 && name ? name.get() : typeName) + ">");
}

uint64_t HandleOfObject(const Object* object)
{
    return object ? object->Handle() : 0;
}

} // namespace Detail

Object::Object() : handle(Detail::Register(this)), order(World::Get().nextOrder++) {}

Object::~Object()
{
    Detail::Unregister(handle);
}

void World::Unregister(Object& object)
{
    Detail::Unregister(object.handle);
}

void World::MarkDestroyed(Object& object)
{
    object.destroyed = true;
    Detail::Unregister(object.handle);
}

void* World::MostDerived(Object& object)
{
    return dynamic_cast<void*>(&object);
}

void World::LogFailure(Component& component, const char* what, const char* message)
{
    Log::Error("{} on '{}': {} failed: {}", component.Type().name,
               component.owner ? component.owner->name : std::string("?"), what, message);
}

// ---- components -------------------------------------------------------------------------------------------------

Component::~Component()
{
    if (listed) // freed outside the end of a frame (an object that was never in a scene)
        std::erase(World::Get().components, this);
}

Transform& Component::transform() const
{
    return owner->transform();
}

const std::string& Component::name() const
{
    return owner->name;
}

bool Component::isActiveAndEnabled() const
{
    return isEnabled && owner && !IsDestroyed() && owner->activeInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (isEnabled == value || IsDestroyed())
        return;
    isEnabled = value;
    if (!owner || !owner->activeInHierarchy())
        return;
    if (value)
        World::Activate(*this);
    else
        World::Deactivate(*this);
}

void Component::Describe(Reflect::Fields<Component>& f)
{
    f("enabled", &Component::isEnabled).Op("SetEnabled", &Component::SetEnabled);
}

void World::Activate(Component& c)
{
    if (Get().building)
        return;
    if (c.IsDestroyed() || !c.owner || !c.owner->activeInHierarchy())
        return;
    if (!c.awoken) {
        c.awoken = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    if (c.IsDestroyed() || !c.isEnabled || c.enabledCalled || !c.owner->activeInHierarchy())
        return;
    c.enabledCalled = true;
    if (!c.started)
        Get().startQueue.push_back(c.Handle());
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::Deactivate(Component& c)
{
    if (!c.enabledCalled)
        return;
    c.enabledCalled = false;
    StopRoutinesOf(c.Handle());
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

std::vector<SceneObject*> World::Subtree(SceneObject& root)
{
    std::vector<SceneObject*> out{&root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Transform* child : out[i]->transform().Children())
            out.push_back(&child->gameObject());
    return out;
}

std::vector<Component*> World::ComponentsOf(const std::vector<SceneObject*>& objects)
{
    std::vector<Component*> out;
    for (SceneObject* object : objects)
        for (const auto& c : object->components)
            out.push_back(c.get());
    std::sort(out.begin(), out.end(),
              [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); });
    return out;
}

void World::Refresh(const std::vector<SceneObject*>& objects, bool active)
{
    if (Get().building)
        return;
    for (Component* c : ComponentsOf(objects)) {
        if (active)
            Activate(*c);
        else if (!c->owner->activeInHierarchy())
            Deactivate(*c);
    }
}

// ---- scene objects ------------------------------------------------------------------------------------------

SceneObject::SceneObject(std::string name_, bool rect) : name(std::move(name_))
{
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transformComponent = t.get();
    t->awoken = true;
    Attach(std::move(t), false);
}

SceneObject::~SceneObject()
{
    // Components go first, last made first; the transform (first) last.
    while (!components.empty())
        components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent, bool rect)
{
    Scene* scene =
        parent && parent->gameObject().scene() ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    if (!scene)
        throw std::logic_error("SceneObject::Create: no scene to hold the object");
    SceneObject& object = World::Adopt(*scene, std::make_unique<SceneObject>(std::move(name), rect));
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

RectTransform* SceneObject::rectTransform() const
{
    return dynamic_cast<RectTransform*>(transformComponent);
}

bool SceneObject::activeInHierarchy() const
{
    for (const Transform* t = transformComponent; t; t = t->parent())
        if (!t->gameObject().isActive)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (isActive == active || IsDestroyed())
        return;
    const bool was = activeInHierarchy();
    isActive = active;
    PropagateActive(was);
}

void SceneObject::PropagateActive(bool wasActive)
{
    const bool now = activeInHierarchy();
    if (now == wasActive)
        return;
    World::Refresh(World::Subtree(*this), now);
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool awake)
{
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    World::Get().components.push_back(&c);
    c.listed = true;
    if (awake)
        World::Activate(c);
}

Component& SceneObject::AddComponent(const Reflect::TypeInfo& type)
{
    std::unique_ptr<Component> made = World::CreateComponent(type);
    Component& c = *made;
    Attach(std::move(made), true);
    return c;
}

Component& SceneObject::AttachUnawake(std::unique_ptr<Component> component)
{
    Component& c = *component;
    Attach(std::move(component), false);
    return c;
}

void SceneObject::AwakenComponents()
{
    World::Refresh({this}, true);
}

Component* SceneObject::GetComponent(const Reflect::TypeInfo& type) const
{
    for (const auto& c : components)
        if (!c->IsDestroyed() && c->Type().IsA(type))
            return c.get();
    return nullptr;
}

void SceneObject::Describe(Reflect::Fields<SceneObject>& f)
{
    f("name", &SceneObject::name)("tag", &SceneObject::tag)("layer", &SceneObject::layer)("active",
                                                                                          &SceneObject::isActive)
        .Op("SetActive", &SceneObject::SetActive);
}

std::unique_ptr<Component> World::CreateComponent(const Reflect::TypeInfo& type)
{
    const Reflect::TypeInfo& base = Reflect::TypeOf<Component>();
    if (!type.IsA(base) || !type.create)
        throw std::logic_error(type.name + " is not a component type that can be made");
    void* made = type.create();
    void* p = made;
    for (const Reflect::TypeInfo* t = &type; t != &base; t = t->base)
        p = t->toBase(p);
    return std::unique_ptr<Component>(static_cast<Component*>(p));
}

SceneObject& World::Adopt(Scene& scene, std::unique_ptr<SceneObject> object)
{
    SceneObject& o = *object;
    o.owningScene = &scene;
    scene.objects.push_back(std::move(object));
    scene.roots.push_back(&o);
    return o;
}

void World::Detach(SceneObject& object)
{
    Transform& t = object.transform();
    if (Transform* parent = t.parentTransform) {
        std::erase(parent->children, &t);
        t.parentTransform = nullptr;
    } else if (object.owningScene) {
        std::erase(object.owningScene->roots, &object);
    }
}

void World::Link(SceneObject& object, Transform* parent)
{
    Detach(object);
    Transform& t = object.transform();
    if (parent) {
        t.parentTransform = parent;
        parent->children.push_back(&t);
        if (Scene* scene = parent->gameObject().scene())
            MoveToScene(object, *scene);
    } else if (object.owningScene) {
        object.owningScene->roots.push_back(&object);
    }
}

void* World::FieldOwner(Object& object)
{
    void* most = dynamic_cast<void*>(&object);
    const Reflect::TypeInfo& type = object.Type();
    const Reflect::TypeInfo& top = Reflect::TypeOf<Component>();
    const Reflect::TypeInfo& node = Reflect::TypeOf<SceneObject>();
    void* p = most;
    const Reflect::TypeInfo* t = &type;
    for (; t && t != &top && t != &node; t = t->base)
        p = t->toBase(p);
    const void* expected = t == &node ? static_cast<const void*>(static_cast<SceneObject*>(&object))
                                      : static_cast<const void*>(dynamic_cast<Component*>(&object));
    if (!t || p != expected)
        throw std::logic_error(type.name + ": a component class must declare its own type with VELLMOR_COMPONENT");
    return most;
}

void World::MoveToScene(SceneObject& root, Scene& scene)
{
    Scene* from = root.owningScene;
    if (from == &scene)
        return;
    const std::vector<SceneObject*> tree = Subtree(root);
    std::unordered_set<SceneObject*> moving(tree.begin(), tree.end());
    if (from) {
        if (!root.transform().parentTransform)
            std::erase(from->roots, &root);
        for (auto& owned : from->objects)
            if (owned && moving.count(owned.get()))
                scene.objects.push_back(std::move(owned));
        std::erase_if(from->objects, [](const auto& p) { return !p; });
    }
    for (SceneObject* o : tree)
        o->owningScene = &scene;
    if (!root.transform().parentTransform)
        scene.roots.push_back(&root);
}

// ---- destruction --------------------------------------------------------------------------------------------

void Destroy(Object* object, double seconds)
{
    if (!object || object->IsDestroyed())
        return;
    if (seconds > 0.0) {
        World::Get().timedDestroys.push_back({object->Handle(), Time::time() + seconds});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object))
        World::DestroyObject(*o);
    else if (auto* c = dynamic_cast<Component*>(object))
        World::DestroyComponent(*c);
    else
        Log::Error("Destroy: a {} is not destroyed this way", object->Type().name);
}

void World::DestroyObject(SceneObject& root)
{
    const std::vector<SceneObject*> tree = Subtree(root);
    const std::vector<Component*> parts = ComponentsOf(tree);
    root.destroyed = true;
    for (SceneObject* o : tree)
        o->destroyed = true;
    std::vector<Component*> dying;
    for (Component* c : parts) {
        if (c->destroyed)
            continue;
        c->destroyed = true;
        dying.push_back(c);
    }
    for (Component* c : dying)
        Deactivate(*c);
    for (Component* c : dying)
        if (c->awoken)
            Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    for (Component* c : dying) {
        StopRoutinesOf(c->Handle());
        CancelInvocationsOf(c->Handle());
        Unregister(*c);
    }
    for (SceneObject* o : tree)
        Unregister(*o);
    Get().doomed.push_back(&root);
}

void World::DestroyComponent(Component& c)
{
    if (&c == c.owner->transformComponent) {
        Log::Error("Destroy: the transform of '{}' can't be destroyed; destroy the object", c.owner->name);
        return;
    }
    c.destroyed = true;
    Deactivate(c);
    if (c.awoken)
        Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    StopRoutinesOf(c.Handle());
    CancelInvocationsOf(c.Handle());
    Unregister(c);
    Get().doomed.push_back(&c);
}

void World::FreeDoomed()
{
    World& w = Get();
    while (!w.doomed.empty()) {
        std::vector<Object*> batch;
        batch.swap(w.doomed);
        Free(batch);
    }
}

void World::Free(const std::vector<Object*>& batch)
{
    World& w = Get();
    std::unordered_set<Object*> marked(batch.begin(), batch.end());
    std::vector<SceneObject*> trees;
    std::vector<Component*> loose;
    for (Object* o : batch) {
        if (auto* so = dynamic_cast<SceneObject*>(o)) {
            bool inner = false;
            for (Transform* t = so->transform().parentTransform; t && !inner; t = t->parentTransform)
                inner = marked.count(&t->gameObject()) > 0;
            if (!inner)
                trees.push_back(so);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            bool ownerDoomed = false;
            for (Transform* t = &c->owner->transform(); t && !ownerDoomed; t = t->parentTransform)
                ownerDoomed = marked.count(&t->gameObject()) > 0;
            if (!ownerDoomed)
                loose.push_back(c);
        }
    }
    std::unordered_set<const Component*> freed(loose.begin(), loose.end());
    std::unordered_set<const SceneObject*> freedObjects;
    for (SceneObject* root : trees)
        for (SceneObject* o : Subtree(*root)) {
            freedObjects.insert(o);
            for (const auto& c : o->components)
                freed.insert(c.get());
        }
    std::erase_if(w.components, [&](const Component* c) { return freed.count(c) > 0; });
    for (const Component* c : freed)
        const_cast<Component*>(c)->listed = false;
    for (Component* c : loose)
        std::erase_if(c->owner->components, [&](const auto& p) { return p.get() == c; });
    std::unordered_set<Scene*> scenes;
    for (SceneObject* root : trees) {
        Detach(*root);
        if (root->owningScene)
            scenes.insert(root->owningScene);
    }
    for (Scene* scene : scenes) // the memory goes last, once no tree is walked any more
        std::erase_if(scene->objects, [&](const auto& p) { return freedObjects.count(p.get()) > 0; });
}

void World::FreeUnawoken(const std::vector<SceneObject*>& roots)
{
    for (SceneObject* root : roots) {
        for (SceneObject* o : Subtree(*root)) {
            o->destroyed = true;
            for (const auto& c : o->components)
                c->destroyed = true;
        }
    }
    // Only these: what user code destroyed meanwhile may still be running, and waits for the frame's end.
    Free(std::vector<Object*>(roots.begin(), roots.end()));
}

void DontDestroyOnLoad(Object* object)
{
    if (!object || object->IsDestroyed())
        return;
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (!o)
        if (auto* c = dynamic_cast<Component*>(object))
            o = &c->gameObject();
    if (!o)
        return;
    if (o->transform().parent()) {
        Log::Warning("DontDestroyOnLoad: '{}' is not a root object; only root objects are kept", o->name);
        return;
    }
    World::MoveToScene(*o, SceneManager::PersistentScene());
}

// ---- finding ------------------------------------------------------------------------------------------------

std::vector<Component*> AllComponents(bool includeInactive)
{
    std::vector<Component*> out;
    for (Component* c : World::Get().components)
        if (!c->IsDestroyed() && c->gameObject().scene() && (includeInactive || c->gameObject().activeInHierarchy()))
            out.push_back(c);
    return out;
}

SceneObject* Find(std::string_view nameOrPath)
{
    if (nameOrPath.empty())
        return nullptr;
    auto scan = [&](auto&& test) -> SceneObject* {
        for (size_t i = 0; i < SceneManager::sceneCount(); ++i)
            if (SceneObject* found = test(*SceneManager::GetSceneAt(i)))
                return found;
        if (SceneObject* found = test(SceneManager::PersistentScene()))
            return found;
        return nullptr;
    };
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/')
            path.remove_prefix(1);
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        return scan([&](Scene& scene) -> SceneObject* {
            for (SceneObject* root : scene.GetRootGameObjects()) {
                if (root->name != first)
                    continue;
                SceneObject* found = rest.empty() ? root : nullptr;
                if (!found)
                    if (Transform* t = root->transform().Find(rest))
                        found = &t->gameObject();
                if (found && found->activeInHierarchy())
                    return found;
            }
            return nullptr;
        });
    }
    return scan([&](Scene& scene) -> SceneObject* {
        for (SceneObject* root : scene.GetRootGameObjects())
            for (SceneObject* o : World::Subtree(*root))
                if (!o->IsDestroyed() && o->name == nameOrPath && o->activeInHierarchy())
                    return o;
        return nullptr;
    });
}

} // namespace Platform
