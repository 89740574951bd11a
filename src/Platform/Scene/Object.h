#pragma once
// Objects of a scene: a SceneObject is a node of a scene's tree with a Transform and components; a Component is
// behaviour or data on one node. Scenes own objects; everything else holds Ref<T>. Callbacks run in creation order:
// Awake (inside AddComponent or the copy of a template, after its fields are filled; on an object that is not active
// in the hierarchy, when it first becomes active), OnEnable (each time it becomes active and enabled), Start (once,
// before its first step), FixedUpdate, Update, LateUpdate, OnGUI, OnDisable (each time it stops being active and
// enabled, and before OnDestroy), OnDestroy (for a component that had its Awake). Destroy marks at once and frees
// at the end of the frame, so a component may destroy itself inside its own handler.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/MathFields.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Routine.h"

namespace Platform {

class Scene;
class SceneObject;
class Transform;

// What every scene object and component shares: identity for Ref, a name, and its described type.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The most derived described type; every component class declares it with VELLMOR_COMPONENT.
    virtual const Reflect::TypeInfo& Type() const = 0;
    uint64_t Handle() const { return handle; }
    // Whether Destroy has been called on this object (or on an object that holds it).
    bool IsDestroyed() const { return destroyed; }
    // Rank of creation: lower was made first. Callbacks run in this order.
    uint64_t CreationOrder() const { return order; }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend struct World;
    uint64_t handle;
    uint64_t order;
    bool destroyed = false;
};

// Declares the described type of a component class: put it first in the class body.
#define VELLMOR_COMPONENT(Self)                                                                                        \
public:                                                                                                                \
    const ::Reflect::TypeInfo& Type() const override                                                                   \
    {                                                                                                                  \
        return ::Reflect::TypeOf<Self>();                                                                              \
    }

class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    SceneObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    // A disabled component gets no steps; OnEnable/OnDisable follow `enabled` and the object's activity.
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Callbacks; all do nothing unless overridden.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    template <class T>
    T* GetComponent() const;

    // Routines (Routine.h): started at once, up to their first wait; ended by StopRoutine, by OnDisable and by
    // destruction. Starting one on a component that is not active and enabled logs a warning and gives no id.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

    // Delayed calls of a member function of this component, after `seconds` of scaled game time (0: in this or
    // the next frame's delayed-call phase). They survive disabling and hiding and end with the component.
    template <class T>
    void Invoke(void (T::*member)(), double seconds)
    {
        ScheduleInvoke(Delegate<>(static_cast<T*>(this), member), seconds, -1.0);
    }
    // Calls `member` after `seconds`, then every `repeatSeconds` (> 0) until cancelled.
    template <class T>
    void InvokeRepeating(void (T::*member)(), double seconds, double repeatSeconds)
    {
        ScheduleInvoke(Delegate<>(static_cast<T*>(this), member), seconds, repeatSeconds);
    }
    template <class T>
    void CancelInvoke(void (T::*member)())
    {
        CancelInvoke(Delegate<>(static_cast<T*>(this), member));
    }
    void CancelInvoke(); // every pending call of this component
    template <class T>
    bool IsInvoking(void (T::*member)()) const
    {
        return IsInvoking(Delegate<>(static_cast<T*>(const_cast<Component*>(this)), member));
    }
    bool IsInvoking() const; // any pending call of this component

    static void Describe(Reflect::Fields<Component>& f);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;
    friend struct World;
    void ScheduleInvoke(const Delegate<>& call, double seconds, double repeatSeconds);
    void CancelInvoke(const Delegate<>& call);
    bool IsInvoking(const Delegate<>& call) const;
    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool started = false;
    bool awoken = false;
    bool enabledCalled = false; // OnEnable was called and OnDisable has not yet followed
    bool listed = false;        // in the engine's list of components
};

// Position, rotation and scale of a node, relative to its parent. Space is left-handed: x right, y up, z away from
// the camera; Euler angles are degrees applied z, then x, then y.
class Transform : public Component
{
    VELLMOR_COMPONENT(Transform)
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const { return parentTransform; }
    // Reparents; with `worldPositionStays` the world placement is kept, else the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children.size(); }
    Transform* GetChild(size_t index) const { return children.at(index); }
    const std::vector<Transform*>& Children() const { return children; }
    void SetSiblingIndex(size_t index);
    // The descendant at a '/'-separated path of names ("Panel/Button"), or null.
    Transform* Find(std::string_view path) const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 forward() const; // +z of this node in the world
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    void Translate(const glm::vec3& world);
    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    static void Describe(Reflect::Fields<Transform>& f);

private:
    friend class SceneObject;
    friend struct World;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

// Euler angles (degrees, applied z, then x, then y) to a rotation and back, with the same bits on every processor.
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

// A rectangle of the interface, placed by anchors and a pivot within its parent's rectangle (Ui computes it).
class RectTransform : public Transform
{
    VELLMOR_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    static void Describe(Reflect::Fields<RectTransform>& f);
};

// A node of a scene: named, active or not, on a drawing layer, with one Transform (or RectTransform) and components.
class SceneObject : public Object
{
    VELLMOR_COMPONENT(SceneObject)
public:
    // Makes a new object, owned by the active scene, or by the scene of `parent` and put under it (local values
    // kept). With `rect` its transform is a RectTransform. Its components are added with AddComponent.
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr, bool rect = false);

    // Prefer Create: a SceneObject made directly belongs to no scene until a scene adopts it.
    explicit SceneObject(std::string name = "Object", bool rect = false);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0; // 0..31; cameras draw the layers of their mask

    Transform& transform() const { return *transformComponent; }
    RectTransform* rectTransform() const;
    Scene* scene() const { return owningScene; }

    bool activeSelf() const { return isActive; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; its Awake runs at once (and OnEnable when the object is active).
    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *made;
        Attach(std::move(made), /*awake=*/true);
        return ref;
    }
    // Adds a component of a described type by its type info (scene files); returns it.
    Component& AddComponent(const Reflect::TypeInfo& type);
    // Adds a component without calling Awake: the scene loader fills fields first, then calls Awaken().
    Component& AttachUnawake(std::unique_ptr<Component> component);
    void AwakenComponents();

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !found->IsDestroyed())
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !found->IsDestroyed())
                out.push_back(found);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const Reflect::TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    static void Describe(Reflect::Fields<SceneObject>& f);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Transform;
    friend struct World;
    void Attach(std::unique_ptr<Component> component, bool awake);
    void PropagateActive(bool wasActive);

    std::vector<std::unique_ptr<Component>> components; // [0] is the transform
    Transform* transformComponent = nullptr;
    Scene* owningScene = nullptr;
    bool isActive = true;
};

// ---- life and copies ----------------------------------------------------------------------------------------

// Destroys a scene object (with its children and components) or one component, after `seconds` of scaled game
// time (0: now). It is marked at once, so Refs to it (and to everything it holds) test false from this call on;
// OnDisable and OnDestroy run now; the memory is freed at the end of the frame. A null or already destroyed
// object is ignored; a Transform can't be destroyed on its own (logged).
void Destroy(Object* object, double seconds = 0.0);
template <class T>
void Destroy(const Ref<T>& ref, double seconds = 0.0)
{
    Destroy(static_cast<Object*>(ref.Get()), seconds);
}

// Keeps a root object (the root of the object of a component) and its children through single scene loads.
void DontDestroyOnLoad(Object* object);

// A deep copy of a live object and its children through the field tables; Refs and interface events inside the
// copied tree are re-pointed to the copies, others are kept. The copy is named as the original with "(Clone)" and
// put under `parent` (local values kept), else in the active scene, and gets Awake and OnEnable like a new object.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
// The same for the object of a component; gives the copied component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Transform* parent = nullptr)
{
    SceneObject& copy = Instantiate(original.gameObject(), parent);
    // The copy holds the live components of the original, in the same order.
    size_t live = 0;
    for (const auto& c : original.gameObject().Components()) {
        if (c.get() == &original)
            break;
        live += c->IsDestroyed() ? 0 : 1;
    }
    for (const auto& c : copy.Components())
        if (!c->IsDestroyed() && live-- == 0)
            return dynamic_cast<T&>(*c);
    throw std::logic_error("Instantiate: the copied component was destroyed while it woke");
}

// ---- finding ----------------------------------------------------------------------------------------------------

// The first active object named `name` in the loaded scenes, or at a '/'-separated path from a root, or null.
SceneObject* Find(std::string_view nameOrPath);
// Every live component in the loaded scenes (the DontDestroyOnLoad one included), in creation order, disabled ones
// included; those of objects that are not active in the hierarchy only with `includeInactive`.
std::vector<Component*> AllComponents(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> out;
    for (Component* c : AllComponents(includeInactive))
        if (T* typed = dynamic_cast<T*>(c))
            out.push_back(typed);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    for (Component* c : AllComponents(includeInactive))
        if (T* typed = dynamic_cast<T*>(c))
            return typed;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* found = GetComponent<T>())
        return found;
    for (Transform* child : transform().Children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy())
        return out;
    for (T* found : GetComponents<T>())
        out.push_back(found);
    for (Transform* child : transform().Children())
        for (T* found : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(found);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    for (const Transform* t = &transform(); t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>())
            return found;
    return nullptr;
}

template <class T>
Ref<T>::Ref(T* target) : handle(target ? static_cast<const Object*>(target)->Handle() : 0)
{}

template <class T>
T* Ref<T>::Get() const
{
    if (!handle)
        return nullptr;
    // A handle is only ever taken from a T (or checked to be one), and its generation names exactly that object.
    return static_cast<T*>(Detail::Resolve(handle));
}

template <class T>
bool Ref<T>::ReflectSet(Ref& ref, void* target)
{
    T* typed = dynamic_cast<T*>(static_cast<Object*>(target));
    if (target && !typed)
        return false;
    ref = Ref(typed);
    return true;
}

} // namespace Platform
