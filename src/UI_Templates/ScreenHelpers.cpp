#include "UI_Templates/ScreenHelpers.h"

#include <memory>

#include "Core/Manager/Ovak.h"
#include "Platform/Render/Components.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/CustomCharacterSelection.h"

namespace ScreenHelpers {

namespace {
// The backdrop's load while it is under way; it expires once done, or when a fresh start drops it.
std::weak_ptr<Platform::SceneOperation> backdropLoad;
} // namespace

void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetShown(Platform::SceneObject* object, bool shown)
{
    if (object && !object->IsDestroyed())
        object->SetActive(shown);
}

std::shared_ptr<Platform::Sprite> WholeSprite(const std::shared_ptr<Platform::Texture>& texture)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

void LoadBackdropScene()
{
    if (Platform::SceneManager::GetSceneByName(BackdropScene))
        return;
    // A load asked for is done at the frame's end: ask once. A scene change may take the backdrop away again
    // later (the tutorial's scene replaces every other), so the next menu asks anew.
    if (const auto pending = backdropLoad.lock(); pending && !pending->isDone)
        return;
    backdropLoad = Platform::SceneManager::LoadScene(BackdropScene, Platform::LoadSceneMode::Additive);
}

void PlaceMainCamera(const glm::vec3& position, const glm::vec3& eulerAngles)
{
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera)
        return;
    camera->transform().SetPosition(position);
    camera->transform().SetEulerAngles(eulerAngles);
}

CustomCharacterSelection* FindCompanion()
{
    if (CustomCharacterSelection::instance)
        return CustomCharacterSelection::instance.Get();
    Platform::SceneObject* object = Platform::Find(CustomCharacterSelection::ObjectName);
    return object ? object->GetComponent<CustomCharacterSelection>() : nullptr;
}

Platform::SceneObject* TouchPad()
{
    Platform::SceneObject* kit = Ovak::legacyTouchKitPrefab.Get();
    if (!kit || kit->transform().childCount() == 0)
        return nullptr;
    return &kit->transform().GetChild(0)->gameObject();
}

} // namespace ScreenHelpers
