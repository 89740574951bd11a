// Deep copies of live objects through the field tables.
#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "Platform/Log/Log.h"
#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/World.h"

namespace Platform {

namespace {

// Copies a described value field by field where its type can't be assigned whole.
void CopyValue(const Reflect::TypeInfo& type, void* to, const void* from)
{
    // A type with an assign function is copied whole. A Record without one is taken apart into its
    // fields, each copied by the same rule; any other kind without one ends the copy with an
    // exception.
    if (type.assign) {
        type.assign(to, from);
        return;
    }
    if (type.kind != Reflect::Kind::Record)
        throw std::logic_error("Instantiate: a field of type " + type.name + " can't be copied");
    // Both walks use the same type and so meet the fields in the same order: the n-th target
    // belongs to the n-th source field. The const_cast only satisfies ForEachField; the source is
    // read, not written.
    std::vector<void*> targets;
    type.ForEachField(to, [&](const Reflect::Field&, void* member) { targets.push_back(member); });
    size_t i = 0;
    type.ForEachField(const_cast<void*>(from),
                      [&](const Reflect::Field& field, void* member) { CopyValue(*field.type, targets[i++], member); });
}

// Copies every field of a component (its described fields, the enabled switch included).
void CopyFields(Object& to, Object& from)
{
    // The field table comes from `from`, so `to` must be of the same type; CopyTree makes each new
    // component from c->Type() for this.
    const Reflect::TypeInfo& type = from.Type();
    std::vector<void*> targets;
    type.ForEachField(World::FieldOwner(to), [&](const Reflect::Field&, void* member) { targets.push_back(member); });
    size_t i = 0;
    type.ForEachField(World::FieldOwner(from), [&](const Reflect::Field& field, void* member) {
        if (!field.Has(Reflect::Field::EditorOnly))
            CopyValue(*field.type, targets[i], member);
        // Counted for skipped fields too: otherwise each field after an EditorOnly one would be
        // written into its neighbour's place.
        ++i;
    });
}

// Tells which copy stands for which original; CopyTree fills it and Repoint reads it. It has two
// keys because interface calls hold handles while reference fields yield plain addresses.
struct CopyMap
{
    std::unordered_map<uint64_t, Object*> byHandle;     // original handle -> copy
    std::unordered_map<const void*, Object*> byAddress; // original, as any of its described types -> copy

    void Add(Object& original, Object& copy)
    {
        byHandle[original.Handle()] = &copy;
        byAddress[&original] = &copy;
        byAddress[World::MostDerived(original)] = &copy;
        // One object can have different addresses when seen as its different base types. Walking
        // up the bases enters each of them, so a reference field declared as a base type finds the
        // copy too.
        void* p = World::FieldOwner(original);
        for (const Reflect::TypeInfo* t = &original.Type(); t; t = t->base) {
            byAddress[p] = &copy;
            if (t->base)
                p = t->toBase(p);
        }
        if (auto* c = dynamic_cast<Component*>(&original))
            byAddress[c] = &copy;
        if (auto* o = dynamic_cast<SceneObject*>(&original))
            byAddress[o] = &copy;
    }
    // A handle that was not copied comes back unchanged: if object 7 was copied as 40, then 7
    // gives 40, while 9, outside the tree, gives 9.
    uint64_t Handle(uint64_t original) const
    {
        auto it = byHandle.find(original);
        return it == byHandle.end() ? original : it->second->Handle();
    }
};

// Makes the object, then its components, then its children by recursion, entering each in `map`.
// References still name the originals when it returns, because they may point at parts copied
// later; Repoint needs the finished tree.
SceneObject& CopyTree(const SceneObject& original, Transform* parent, Scene& scene, CopyMap& map)
{
    SceneObject& copy = World::Adopt(scene, std::make_unique<SceneObject>(original.name, original.rectTransform()));
    World::Link(copy, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    if (!original.activeSelf())
        copy.SetActive(false); // nothing is awake yet: no callbacks
    map.Add(const_cast<SceneObject&>(original), copy);
    CopyFields(copy.transform(), original.transform());
    map.Add(original.transform(), copy.transform());
    for (const auto& c : original.Components()) {
        // The transform exists as soon as the object does and its fields were copied above, so it
        // must not be attached a second time.
        if (c->IsDestroyed() || c.get() == &original.transform())
            continue;
        Component& made = copy.AttachUnawake(World::CreateComponent(c->Type()));
        CopyFields(made, *c);
        map.Add(*c, made);
    }
    for (Transform* child : original.transform().Children())
        if (!child->gameObject().IsDestroyed())
            CopyTree(child->gameObject(), &copy.transform(), scene, map);
    return copy;
}

// Points references and interface calls of the copied tree at the copies of what they named in the original.
void Repoint(SceneObject& root, const CopyMap& map)
{
    for (SceneObject* o : World::Subtree(root)) {
        for (const auto& c : o->Components()) {
            Loader::ForEachReference(*c, [&](const Reflect::TypeInfo& refType, void* field) {
                void* target = refType.getObject(field);
                if (!target)
                    return;
                // A target missing from the map lies outside the copied tree; the copy then goes
                // on sharing it with the original.
                auto it = map.byAddress.find(target);
                if (it != map.byAddress.end())
                    refType.setObject(field, static_cast<void*>(it->second));
            });
            Loader::ForEachInterfaceEvent(*c, [&](InterfaceEvent& event, const std::string&) {
                for (InterfaceCall& call : event.calls) {
                    call.target.handle = map.Handle(call.target.handle);
                    call.resolvedTarget = map.Handle(call.resolvedTarget);
                    call.objectArgument = map.Handle(call.objectArgument);
                }
            });
        }
    }
}

} // namespace

namespace {

// Does the work of both Instantiate overloads. `position` and `rotation` come as a pair: both null
// or neither.
SceneObject& Copy(const SceneObject& original, Transform* parent, const glm::vec3* position, const glm::quat* rotation)
{
    if (original.IsDestroyed())
        throw std::logic_error("Instantiate: the original '" + original.name + "' is destroyed");
    // The parent's scene wins. The original's own scene plays no part, so a copy without a parent
    // lands in the active scene.
    Scene* scene =
        parent && parent->gameObject().scene() ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    CopyMap map;
    World& w = World::Get();
    // A counter rather than a flag, lowered on the failing path as well as the normal one, and
    // before Awaken.
    ++w.building;
    SceneObject* copy = nullptr;
    try {
        copy = &CopyTree(original, parent, *scene, map);
        Repoint(*copy, map);
    } catch (...) {
        --w.building;
        if (copy)
            World::FreeUnawoken({copy});
        throw;
    }
    --w.building;
    copy->name = original.name + "(Clone)";
    // A given place is applied as it is. Without place or parent the copy takes the original's
    // position and rotation; with only a parent, the transform fields copied by CopyTree stand.
    if (position) {
        copy->transform().SetPosition(*position);
        copy->transform().SetRotation(*rotation);
    } else if (!parent) {
        copy->transform().SetPosition(original.transform().position());
        copy->transform().SetRotation(original.transform().rotation());
    }
    // Comes last, so that whatever runs on awakening finds the final name, place and references.
    Loader::Awaken({copy});
    return *copy;
}

} // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent)
{
    return Copy(original, parent, nullptr, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent)
{
    return Copy(original, parent, &position, &rotation);
}

} // namespace Platform
