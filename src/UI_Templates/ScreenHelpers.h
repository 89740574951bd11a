#pragma once
// Small steps that several screen templates share.
#include <memory>

#include <glm/vec3.hpp>

#include "Platform/Scene/Object.h"

namespace Platform {
class Sprite;
class Texture;
} // namespace Platform
class CustomCharacterSelection;

namespace ScreenHelpers {

// The scene of the menus' backdrop, loaded beside the main scene.
inline constexpr const char* BackdropScene = "bar_fight";

// Shows or hides an object that may be missing.
void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown);
void SetShown(Platform::SceneObject* object, bool shown);
// A sprite over the whole texture with its pivot in the middle; null for no texture.
std::shared_ptr<Platform::Sprite> WholeSprite(const std::shared_ptr<Platform::Texture>& texture);
// Loads the backdrop scene additively unless it is loaded (or being loaded).
void LoadBackdropScene();
// The main camera at a position with Euler angles in degrees; nothing without one.
void PlaceMainCamera(const glm::vec3& position, const glm::vec3& eulerAngles);
// The selection companion, found by its object's name among the loaded scenes.
CustomCharacterSelection* FindCompanion();
// The on-screen touch pad: the first child of the hub's touch-button object; null when there is none.
Platform::SceneObject* TouchPad();

} // namespace ScreenHelpers
