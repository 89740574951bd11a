#pragma once
// Builds object trees from scene and template files. Internal to src/Platform/Scene.
//
// The node format is told in Template.h.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Object.h"

namespace Platform {

class Scene;
class InterfaceEvent;
class Template;
struct InterfaceCall;

namespace Loader {

// Builds the top nodes of `nodes` (an array) of `file` into `scene`, under `parent` when given; `path` is the
// field path of the array ("objects"). No callback runs. Throws Reflect::LoadError and leaves nothing behind.
std::vector<SceneObject*> BuildFile(const nlohmann::json& nodes, const std::string& file, const std::string& path,
                                    Scene& scene, Transform* parent);
// A copy of a template's tree under `parent` (or as a root of `scene`); no callback runs. Throws LoadError.
SceneObject& BuildTemplate(const Template& tmpl, Scene& scene, Transform* parent);
// Awake and OnEnable for everything below the roots, in creation order.
void Awaken(const std::vector<SceneObject*>& roots);

// Every interface event inside a component's fields (records and lists walked, assets not).
void ForEachInterfaceEvent(Object& owner, const std::function<void(InterfaceEvent&, const std::string&)>& visit);
// Every node reference inside a component's fields: `field` is the Ref, of type `refType`.
void ForEachReference(Object& owner, const std::function<void(const Reflect::TypeInfo& refType, void* field)>& visit);

// Resolves the component, operation and argument of an interface call whose target is set. `argument` is the
// object named by the argument for Object operations (null: resolved from `findNode`). Throws LoadError.
void ResolveCall(InterfaceCall& call, const std::string& file, const std::string& path,
                 const std::function<SceneObject*(std::string_view)>& findNode);

} // namespace Loader
} // namespace Platform
