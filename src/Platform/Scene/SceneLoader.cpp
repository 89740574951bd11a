/*
 * Turns parsed node JSON into linked scene objects in two passes: nodes are made and their fields
 * read first, while references to other nodes are queued and resolved once the tree of their file
 * is complete. BuildFile and BuildTemplate go through Guarded, which holds callbacks back, lets a
 * Builder make the nodes, refuses interface calls left without a target, and frees what was made
 * if something throws. A nested template is built by the same recursion but with its own resolver,
 * so paths written in it stay within its own tree. Callbacks run later, when the caller passes the
 * finished roots to Awaken.
 */
#include "Platform/Scene/SceneLoader.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <set>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Reflect/JsonValue.h"
#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/World.h"

namespace Platform {
namespace Loader {

using nlohmann::json;
using Reflect::LoadError;

namespace {

// Counts templates copied inside templates, not the depth of the node tree. A build starts at 0
// and Copy adds one per level, so 16 nested copies pass and the 17th throws; that is what ends a
// template which contains itself.
constexpr int MaxTemplateDepth = 16;

// The placement values a node file gives; rotation as Euler angles.
struct TransformValues
{
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};
    static void Describe(Reflect::Fields<TransformValues>& f)
    {
        f("localPosition", &TransformValues::localPosition)("localEulerAngles", &TransformValues::localEulerAngles)(
            "localScale", &TransformValues::localScale);
    }
};

// Derives from TransformValues so that Placement can fill one record and hand over just the base
// part for a plain "transform", whose description has no rect keys.
struct RectValues : TransformValues
{
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 pivot{0.5f};
    static void Describe(Reflect::Fields<RectValues>& f)
    {
        f.Base<TransformValues>()("anchorMin", &RectValues::anchorMin)("anchorMax", &RectValues::anchorMax)(
            "anchoredPosition", &RectValues::anchoredPosition)("sizeDelta", &RectValues::sizeDelta)("pivot",
                                                                                                    &RectValues::pivot);
    }
};

// Join and Index build the field paths shown in errors: "objects[2]" joined with "components",
// then indexed with 0, gives "objects[2].components[0]". The root of a template starts with an
// empty path, so its keys appear without a leading dot.
std::string Join(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + "." + name;
}

std::string Index(const std::string& path, size_t i)
{
    return fmt::format("{}[{}]", path, i);
}

// A path of names below `tops` (the first name is a top node's).
SceneObject* FindBelow(const std::vector<SceneObject*>& tops, std::string_view path)
{
    // For "Menu/Buttons/Play", `first` is "Menu" and `rest` is "Buttons/Play". Without a slash, or
    // with nothing after it, `rest` is empty and the top node itself is the answer.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneObject* top : tops) {
        if (top->IsDestroyed() || top->name != first)
            continue;
        if (rest.empty())
            return top;
        // A top with the right name but without the rest of the path does not end the search: a
        // later top of the same name may have it.
        if (Transform* t = top->transform().Find(rest))
            return &t->gameObject();
    }
    return nullptr;
}

// The object a reference of this type points at: the node itself when a SceneObject is wanted,
// else the node's component of that type, or null when it has none.
Object* ComponentOn(SceneObject& node, const Reflect::TypeInfo& type)
{
    if (type.IsA(Reflect::TypeOf<SceneObject>()) || &type == &Reflect::TypeOf<SceneObject>())
        return &node;
    return node.GetComponent(type);
}

// The node references of one file, resolved once its tree is whole.
class FileResolver : public Reflect::ObjectResolver
{
public:
    explicit FileResolver(std::string file) : file(std::move(file)) {}

    // Called while fields are being read, when the target node may not exist yet. The raw address
    // of the field is kept, so the field must stay where it is until ResolveAll has written to it.
    void Defer(const Reflect::TypeInfo& refType, void* field, std::string target, std::string fieldPath) override
    {
        pending.push_back({&refType, field, std::move(target), std::move(fieldPath)});
    }

    void ResolveAll()
    {
        auto find = [&](std::string_view path) { return FindBelow(tops, path); };
        for (const Pending& p : pending) {
            SceneObject* node = FindBelow(tops, p.target);
            if (!node)
                throw LoadError(file, p.fieldPath, fmt::format("there is no node '{}' in this file", p.target));
            // An interface call needs more than a pointer: the handle of its target is stored
            // first, then ResolveCall works out the component, operation and argument, with `find`
            // for an argument that names a node of the same file.
            if (p.refType == &Reflect::TypeOf<CallTarget>()) {
                auto* target = static_cast<CallTarget*>(p.field);
                target->handle = node->Handle();
                std::string callPath = p.fieldPath;
                // Cut so that errors name the call and not its target field: "calls[0].target"
                // loses its last 7 characters and becomes "calls[0]".
                if (callPath.ends_with(".target"))
                    callPath.resize(callPath.size() - 7);
                ResolveCall(*target->call, file, callPath, find);
                continue;
            }
            // For an ordinary reference, `element` is the type it points at. setObject has the
            // last word on whether the object fits and returns false when it doesn't.
            const Reflect::TypeInfo& wanted = *p.refType->element;
            Object* object = ComponentOn(*node, wanted);
            if (!object)
                throw LoadError(file, p.fieldPath, fmt::format("the node '{}' has no {}", p.target, wanted.name));
            if (!p.refType->setObject(p.field, static_cast<void*>(object)))
                throw LoadError(file, p.fieldPath,
                                fmt::format("'{}' is not a {} (found {})", p.target, wanted.name, object->Type().name));
        }
        pending.clear();
    }

    std::string file;
    // Where path lookup starts. File and Instance fill it before they call ResolveAll, since with
    // an empty list no path is found.
    std::vector<SceneObject*> tops;

private:
    struct Pending
    {
        const Reflect::TypeInfo* refType;
        void* field;
        std::string target;
        std::string fieldPath;
    };
    std::vector<Pending> pending;
};

// The two overloads let Guarded check both kinds of build result, the list of tops from a file and
// the single root from a template.
std::vector<SceneObject*> AsList(const std::vector<SceneObject*>& list)
{
    return list;
}

std::vector<SceneObject*> AsList(SceneObject* one)
{
    return {one};
}

// Refuses interface calls that name no target (those with one were resolved with the file's references).
void CheckCalls(SceneObject& root, const std::string& file)
{
    for (SceneObject* o : World::Subtree(root))
        for (const auto& c : o->Components())
            ForEachInterfaceEvent(*c, [&](InterfaceEvent& event, const std::string& fieldPath) {
                // ResolveCall has set resolvedOperation where a target was given, so a null one
                // marks a call without a target. The JSON paths are gone by now, so the error is
                // put together from the node's name, the component's type and the field path.
                for (size_t i = 0; i < event.calls.size(); ++i)
                    if (!event.calls[i].resolvedOperation)
                        throw LoadError(file, fmt::format("{}: {}.{}.calls[{}]", o->name, c->Type().name, fieldPath, i),
                                        "an interface call needs a \"target\" node");
            });
}

// Makes the nodes of one build by recursion: Node reads a node, Copy and Instance descend into a
// template, and Apply, Overrides and Children work on the result. One Builder spans the whole
// build, nested templates included, so `made` covers what has to be freed on failure.
class Builder
{
public:
    Builder(Scene& scene) : scene(scene) {}

    std::vector<SceneObject*> File(const json& nodes, const std::string& file, const std::string& path,
                                   Transform* parent, int depth)
    {
        if (!nodes.is_array())
            throw LoadError(file, path, "expected an array of nodes");
        FileResolver resolver(file);
        // ResolveAll waits until the last top is in the list, so a node can refer to one that
        // comes later in the array.
        for (size_t i = 0; i < nodes.size(); ++i)
            resolver.tops.push_back(&Node(nodes[i], parent, resolver, Index(path, i), depth));
        resolver.ResolveAll();
        return resolver.tops;
    }

    // Every object made so far, to free when a file is refused.
    std::vector<SceneObject*> made;

    // The roots of the trees in `made` (those whose parent was not made here).
    std::vector<SceneObject*> MadeRoots() const
    {
        const std::set<const SceneObject*> all(made.begin(), made.end());
        std::vector<SceneObject*> roots;
        for (SceneObject* o : made) {
            // A node whose parent was made here too is left out, since it belongs to a tree
            // already listed. The parent handed in by the caller is not in the set: with A made
            // under an existing X, and B under A, the result is A alone.
            const Transform* parent = o->transform().parent();
            if (!parent || !all.count(&parent->gameObject()))
                roots.push_back(o);
        }
        return roots;
    }

private:
    // Makes one node with everything below it, or copies a template and then changes the copy. On
    // a copy the order is the node's own keys, the overrides, then the added children. References
    // inside the template were already resolved within Copy, so a value this file gives for the
    // same field is written later and wins.
    SceneObject& Node(const json& node, Transform* parent, FileResolver& r, const std::string& path, int depth)
    {
        if (!node.is_object())
            throw LoadError(r.file, path, "expected a node object");
        for (auto it = node.begin(); it != node.end(); ++it) {
            // A misspelt key is refused here, where its path is known. Apply looks up the keys it
            // knows by name and would pass over others in silence.
            static const std::set<std::string> keys = {"name",          "active",     "layer",    "tag",
                                                       "transform",     "components", "children", "template",
                                                       "rectTransform", "overrides"};
            if (!keys.count(it.key()) && !it.key().starts_with("//"))
                throw LoadError(r.file, Join(path, it.key()), fmt::format("a node has no key '{}'", it.key()));
        }
        SceneObject* object = nullptr;
        if (auto t = node.find("template"); t != node.end()) {
            object = &Copy(*t, parent, r.file, Join(path, "template"), depth);
            // Overrides reach only what the template made: added children come after them, so that no field
            // is read twice in one file.
            Apply(*object, node, r, path, true, depth, false);
            if (auto o = node.find("overrides"); o != node.end())
                Overrides(*object, *o, r, Join(path, "overrides"), depth);
            if (auto c = node.find("children"); c != node.end())
                Children(*object, *c, r, Join(path, "children"), depth);
        } else {
            if (node.contains("overrides"))
                throw LoadError(r.file, Join(path, "overrides"), "overrides are for nodes that copy a template");
            // Whether the node has a RectTransform is settled when it is constructed, so the key
            // is looked for before the object is made, long before Placement reads its values.
            const bool rect = node.contains("rectTransform");
            object = &World::Adopt(scene, std::make_unique<SceneObject>("Object", rect));
            // Recorded before the node's values are read, so that after an exception from Apply or
            // from a child the node is still found in `made`.
            made.push_back(object);
            World::Link(*object, parent);
            Apply(*object, node, r, path, false, depth);
        }
        return *object;
    }

    // A copy of the template at `templatePath` under `parent`, its own references resolved.
    SceneObject& Copy(const json& templatePath, Transform* parent, const std::string& file, const std::string& path,
                      int depth)
    {
        if (!templatePath.is_string())
            throw LoadError(file, path, "expected the path of a template file");
        if (depth >= MaxTemplateDepth)
            throw LoadError(file, path, "templates nest too deep (does a template contain itself?)");
        const std::string name = templatePath.get<std::string>();
        AssetDatabase& db = AssetDatabase::Main();
        if (!db.Exists(name))
            throw LoadError(file, path, fmt::format("the template '{}' does not exist", name));
        // The shared pointer keeps the parsed tree alive while Instance reads from it.
        std::shared_ptr<Template> tmpl = db.Load<Template>(name);
        return Instance(*tmpl, parent, depth + 1);
    }

public:
    SceneObject& Instance(const Template& tmpl, Transform* parent, int depth)
    {
        if (!tmpl.tree)
            throw LoadError(tmpl.path, "", "the template was not read (is its loader registered?)");
        // The tree is stored without its type. The template loader puts a nlohmann::json there,
        // and this cast relies on it.
        const json& root = *static_cast<const json*>(tmpl.tree.get());
        FileResolver resolver(tmpl.path);
        SceneObject& made = Node(root, parent, resolver, "", depth);
        resolver.tops.push_back(&made);
        // Resolved before the copy is handed back, while the root still has the name its own file
        // gives it. A node that copies this template may rename the root afterwards, and a path
        // such as "Panel/Title" written in the template would then no longer match.
        resolver.ResolveAll();
        return made;
    }

private:
    // Changes nodes below the root of a copy. Paths are looked up one entry at a time against the
    // names of that moment, so after an entry that renames "A" to "B", later entries have to say
    // "B".
    void Overrides(SceneObject& root, const json& list, FileResolver& r, const std::string& path, int depth)
    {
        if (!list.is_array())
            throw LoadError(r.file, path, "expected an array of overrides");
        // Keyed by node and not by path text, because Find skips empty parts: "A/B" and "A//B"
        // lead to the same node and count as a repeat.
        std::set<const SceneObject*> seen;
        std::vector<std::pair<SceneObject*, size_t>> added; // children added once every override is in
        for (size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string at = Index(path, i);
            if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string())
                throw LoadError(r.file, at, "expected an object with the \"path\" of a node below the copy's root");
            const std::string target = entry["path"].get<std::string>();
            Transform* t = target.empty() ? nullptr : root.transform().Find(target);
            if (!t)
                throw LoadError(r.file, Join(at, "path"),
                                fmt::format("the copy of the template has no node '{}'", target));
            if (!seen.insert(&t->gameObject()).second)
                throw LoadError(r.file, Join(at, "path"), fmt::format("'{}' is overridden twice", target));
            // The rest of the entry is applied like a node's keys, so "path" is taken out first.
            // "template" and "overrides" are not among the allowed keys: an override changes a
            // node that exists and can't turn it into another copy.
            json keys = entry;
            keys.erase("path");
            static const std::set<std::string> allowed = {"name",      "active",        "layer",      "tag",
                                                          "transform", "rectTransform", "components", "children"};
            for (auto it = keys.begin(); it != keys.end(); ++it)
                if (!allowed.count(it.key()) && !it.key().starts_with("//"))
                    throw LoadError(r.file, Join(at, it.key()), fmt::format("an override has no key '{}'", it.key()));
            Apply(t->gameObject(), keys, r, at, true, depth, false);
            if (keys.contains("children"))
                added.emplace_back(&t->gameObject(), i);
        }
        // Held back until now so that the lookups above see the template's nodes alone; an
        // override path can't land on a node that this same list adds.
        for (const auto& [node, i] : added)
            Children(*node, list[i]["children"], r, Join(Index(path, i), "children"), depth);
    }

    // The node's own keys; on a copy of a template (`onCopy`) they change what the template made.
    void Apply(SceneObject& object, const json& node, FileResolver& r, const std::string& path, bool onCopy, int depth,
               bool withChildren = true)
    {
        // The resolver travels in the context, so that node references met while reading fields
        // are queued in `r` and looked up in this file's tree.
        const Reflect::ReadContext context{r.file, &AssetDatabase::Main(), &r};
        // A fixed order, whatever the order in the file: the node's own values, its components, then its children.
        static const char* const order[] = {"name",      "tag",           "layer",      "active",
                                            "transform", "rectTransform", "components", "children"};
        for (const char* key : order) {
            auto it = node.find(key);
            if (it == node.end())
                continue;
            const std::string at = Join(path, key);
            const std::string_view k = key;
            if (k == "name")
                Reflect::ReadJson(Reflect::TypeOf<std::string>(), &object.name, *it, context, at);
            else if (k == "tag")
                Reflect::ReadJson(Reflect::TypeOf<std::string>(), &object.tag, *it, context, at);
            else if (k == "layer") {
                Reflect::ReadJson(Reflect::TypeOf<int>(), &object.layer, *it, context, at);
                // Checked after the read: 31 passes, 32 throws. The bad value is in the object by
                // then, but the exception makes Guarded discard the whole build.
                if (object.layer < 0 || object.layer > 31)
                    throw LoadError(r.file, at, fmt::format("a layer is 0 to 31, found {}", object.layer));
            } else if (k == "active")
                Reflect::ReadJson(Reflect::TypeOf<bool>(), &World::ActiveFlag(object), *it, context, at);
            else if (k == "transform" || k == "rectTransform")
                Placement(object, *it, k == "rectTransform", context, at);
            else if (k == "components")
                Components(object, *it, context, at, onCopy);
            else if (k == "children" && withChildren)
                Children(object, *it, r, at, depth);
        }
    }

    void Children(SceneObject& object, const json& list, FileResolver& r, const std::string& path, int depth)
    {
        if (!list.is_array())
            throw LoadError(r.file, path, "expected an array of nodes");
        for (size_t i = 0; i < list.size(); ++i)
            Node(list[i], &object.transform(), r, Index(path, i), depth);
    }

    // Starts from the current values, lets the JSON overwrite those it names and writes the set
    // back, so values left out are kept. If "transform" sets localScale to 2 and "rectTransform"
    // gives just sizeDelta, the second call loads the scale of 2 and writes it back unchanged.
    void Placement(SceneObject& object, const json& values, bool rect, const Reflect::ReadContext& context,
                   const std::string& path)
    {
        Transform& t = object.transform();
        RectTransform* rt = object.rectTransform();
        if (rect && !rt)
            throw LoadError(context.file, path, "this node has a plain transform, not a rect transform");
        RectValues v;
        v.localPosition = t.localPosition;
        v.localScale = t.localScale;
        if (rt) {
            v.anchorMin = rt->anchorMin;
            v.anchorMax = rt->anchorMax;
            v.anchoredPosition = rt->anchoredPosition;
            v.sizeDelta = rt->sizeDelta;
            v.pivot = rt->pivot;
        }
        if (rect)
            Reflect::ReadJson(Reflect::TypeOf<RectValues>(), &v, values, context, path);
        else
            Reflect::ReadJson(Reflect::TypeOf<TransformValues>(), static_cast<TransformValues*>(&v), values, context,
                              path);
        t.localPosition = v.localPosition;
        t.localScale = v.localScale;
        // The rotation is not preloaded into `v`, whose angles stay zero when the JSON gives none.
        // Setting it without this test would turn a copy back to zero when a node changes nothing
        // but its scale.
        if (values.is_object() && values.contains("localEulerAngles"))
            t.SetLocalEulerAngles(v.localEulerAngles);
        if (rect) {
            rt->anchorMin = v.anchorMin;
            rt->anchorMax = v.anchorMax;
            rt->anchoredPosition = v.anchoredPosition;
            rt->sizeDelta = v.sizeDelta;
            rt->pivot = v.pivot;
        }
    }

    // On a node written out in full each entry attaches a new component, even when a type comes
    // twice. On a copy an entry changes the first live component of exactly that type, and
    // attaches one when there is none.
    void Components(SceneObject& object, const json& list, const Reflect::ReadContext& context, const std::string& path,
                    bool onCopy)
    {
        if (!list.is_array())
            throw LoadError(context.file, path, "expected an array of components");
        std::set<const Reflect::TypeInfo*> changed;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = Index(path, i);
            const json& entry = list[i];
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                throw LoadError(context.file, at, "expected an object with the \"type\" of the component");
            const std::string typeName = entry["type"].get<std::string>();
            const Reflect::TypeInfo* type = Reflect::FindType(typeName);
            if (!type || !type->IsA(Reflect::TypeOf<Component>()))
                throw LoadError(context.file, Join(at, "type"),
                                fmt::format("'{}' is not a registered component type", typeName));
            // The transform comes with the SceneObject and is filled by Placement, so it is not
            // accepted as a component entry.
            if (type->IsA(Reflect::TypeOf<Transform>()))
                throw LoadError(context.file, Join(at, "type"),
                                "a node's transform is given with \"transform\" or \"rectTransform\"");
            // "type" picks the component and is not one of its fields, so it is taken out of a
            // copy of the entry before the read.
            json fields = entry;
            fields.erase("type");
            Component* target = nullptr;
            if (onCopy) {
                for (const auto& c : object.Components())
                    if (!c->IsDestroyed() && &c->Type() == type) {
                        target = c.get();
                        break;
                    }
                if (target && !changed.insert(type).second)
                    throw LoadError(context.file, Join(at, "type"),
                                    fmt::format("{} is changed twice on this node", typeName));
            }
            if (!target) {
                // Tested here and not with the type lookup, because a type without `create` can
                // still be changed on a copy that already has it.
                if (!type->create)
                    throw LoadError(context.file, Join(at, "type"), fmt::format("{} can't be made", typeName));
                target = &object.AttachUnawake(World::CreateComponent(*type));
                // An added component counts as changed too. A second entry of its type would find
                // it in the search above and, without this, write over the first entry's values.
                if (onCopy)
                    changed.insert(type);
            }
            Reflect::ReadJson(*type, World::FieldOwner(*target), fields, context, at);
        }
    }

    Scene& scene;
};

} // namespace

namespace {

// Runs a build with callbacks held back; a refused file leaves nothing behind.
template <class F>
auto Guarded(Scene& scene, const std::string& file, F&& build)
{
    World& w = World::Get();
    // Declared outside the try block so that the catch can still ask which nodes were made.
    Builder builder(scene);
    // A count and not a flag, so a build begun inside another does not end the outer one's hold.
    // Both ways out lower it once.
    ++w.building;
    try {
        auto tops = build(builder);
        // Done inside the try block, so that a refusal here also frees the nodes, and after
        // `build` has resolved the references of the file and its templates.
        for (SceneObject* top : AsList(tops))
            CheckCalls(*top, file);
        --w.building;
        return tops;
    } catch (...) {
        --w.building;
        World::FreeUnawoken(builder.MadeRoots());
        throw;
    }
}

} // namespace

std::vector<SceneObject*> BuildFile(const json& nodes, const std::string& file, const std::string& path, Scene& scene,
                                    Transform* parent)
{
    return Guarded(scene, file, [&](Builder& b) { return b.File(nodes, file, path, parent, 0); });
}

SceneObject& BuildTemplate(const Template& tmpl, Scene& scene, Transform* parent)
{
    // The lambda returns a pointer because Guarded keeps the result in an `auto` variable, which
    // would try to copy the object if it were given a reference.
    return *Guarded(scene, tmpl.path, [&](Builder& b) { return &b.Instance(tmpl, parent, 0); });
}

void Awaken(const std::vector<SceneObject*>& roots)
{
    // The list is complete before Refresh runs callbacks, so a callback that adds or moves nodes
    // can't disturb the walk over the trees.
    std::vector<SceneObject*> all;
    for (SceneObject* root : roots)
        for (SceneObject* o : World::Subtree(*root))
            all.push_back(o);
    World::Refresh(all, true);
}

} // namespace Loader
} // namespace Platform
