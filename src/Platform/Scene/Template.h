#pragma once
// An object template: a JSON file describing a tree of objects and their components, copied into a scene with
// Instantiate. Fields name templates by path ("ui/MainMenu.json").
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

} // namespace Platform
