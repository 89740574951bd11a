#pragma once
// Registration of the scene layer's own types by name, so that scene and template files can name them, and of the
// loader of object templates. Each module has one such explicit function; the application calls them at start-up.
namespace Platform {

// Registers SceneObject, Transform and RectTransform, and the Template loader of AssetDatabase::Main().
void RegisterSceneComponents();

} // namespace Platform
