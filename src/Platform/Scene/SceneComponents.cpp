/*
 * Registers the type descriptions of the basic scene types with the reflection system and gives
 * the main asset database its template loader.
 */
#include "Platform/Scene/SceneComponents.h"

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Template.h"

namespace Platform {

void RegisterSceneComponents()
{
    Reflect::Register(Reflect::TypeOf<SceneObject>());
    Reflect::Register(Reflect::TypeOf<Transform>());
    Reflect::Register(Reflect::TypeOf<RectTransform>());
    RegisterTemplateLoader(AssetDatabase::Main());
}

} // namespace Platform
