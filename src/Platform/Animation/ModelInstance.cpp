/*
 * Starts a model instance as one named object whose Skeleton is given the model, and registers the
 * animation component types and the model loaders.
 */
#include "Platform/Animation/ModelInstance.h"

#include <filesystem>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Assets/AssetDatabase.h"

namespace Platform {

SceneObject& InstantiateModel(const std::shared_ptr<Model>& model, Transform* parent, std::string name)
{
    // With no name given, a path ending in "fighter.glb" names the root "fighter".
    if (name.empty())
        name = model ? std::filesystem::path(model->path).stem().string() : "Model";
    SceneObject& root = SceneObject::Create(name, parent);
    root.AddComponent<Skeleton>(model);
    return root;
}

void RegisterAnimationComponents()
{
    Reflect::Register(Reflect::TypeOf<Skeleton>());
    Reflect::Register(Reflect::TypeOf<Animator>());
    Reflect::Register(Reflect::TypeOf<ClipPlayer>());
    RegisterModelLoaders(AssetDatabase::Main());
}

} // namespace Platform
