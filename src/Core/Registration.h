#pragma once
// Makes every fight-core component that scene and template files may name findable by its name, and the built-in
// computer opponents known beside the optional add-ons. Called once by the program before any scene loads;
// calling it again changes nothing.
namespace Ovak3D {

void RegisterCoreTypes();

} // namespace Ovak3D
