#pragma once
// An object template: a JSON file holding one node, copied into a scene with Instantiate. Fields name templates by
// path ("ui/MainMenu.json"). Scene files hold a list of the same nodes.
//
// A node is a JSON object:
//   "name", "active", "layer", "tag"       the object's own values
//   "transform": {"localPosition": [x, y, z], "localEulerAngles": [x, y, z], "localScale": [x, y, z]}
//   "rectTransform": {... the same, and "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"}
//                                          (the node's transform is then a RectTransform)
//   "components": [{"type": "RegisteredName", field: value, ...}, ...]
//   "children": [node, ...]
//   "template": "path/of/template.json"    the node is a copy of that template's root; its own keys then change
//                                          the copy: a component entry of a type the root has changes that one's
//                                          fields, another type is added
//   "overrides": [{"path": "Child/Grandchild", ... node keys}, ...]
//                                          changes to nodes below the copy's root, each named once
// Keys starting with "//" are comments. Fields that point at nodes (Ref, interface calls) hold a '/'-separated
// path of names from the top nodes of the file they are written in, resolved once that file's tree is whole.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Assets/Resource.h"

namespace Platform {

class Template : public Resource
{
public:
    // The parsed tree, filled by the scene module's loader.
    std::shared_ptr<const void> tree;

    static void Describe(Reflect::Fields<Template>& f) { f.Base<Resource>(); }
};

class SceneObject;
class Transform;

// Reads template files for `database` (a node object in the format of scene files). Done for the main database
// by RegisterSceneComponents.
void RegisterTemplateLoader(AssetDatabase& database);

// A copy of a template's tree: every object is made, every field filled (overrides of inner templates included)
// and every reference resolved before Awake runs, in creation order, followed by OnEnable for the active ones.
// Put under `parent` with the template's local values, else a root of the active scene. Throws
// Reflect::LoadError when a component type or reference can't be resolved.
SceneObject& Instantiate(const Template& original, Transform* parent = nullptr);
SceneObject& Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

// The rotation a copy of `original` is made with: its root's local Euler angles, those of the template the root
// copies when it sets none, or no rotation. Reads only the files; makes nothing.
glm::quat RootRotation(const Template& original);

} // namespace Platform
