#pragma once
// Every type that scene, template and data files may name, apart from the loaders that need a device: all that a
// fight needs to run without a window (the program, the tools and the tests start from here).
namespace GameLayer {

void RegisterSceneTypes();

} // namespace GameLayer
