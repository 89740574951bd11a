#pragma once
// Putting a model into a scene: a root object carrying a Skeleton, with one child object per node of the model
// (named as the nodes, so bones are found by name), and a renderer on every node with a mesh.
#include <memory>
#include <string>

#include "Platform/Animation/Model.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Scene/Object.h"

namespace Platform {

// Makes the objects of `model` under `parent` (a root of the active scene when null); the root is named `name`,
// or after the model's file when it is empty. Returns the root, whose Skeleton holds the nodes.
SceneObject& InstantiateModel(const std::shared_ptr<Model>& model, Transform* parent = nullptr, std::string name = {});

// Registers Skeleton, Animator and ClipPlayer by name, for scene files, and the model and clip loaders of
// AssetDatabase::Main(). The application calls it at start-up.
void RegisterAnimationComponents();

} // namespace Platform
