#pragma once
// An object template: a JSON file describing a tree of objects and their components, copied into a scene with
// Instantiate. Fields name templates by path ("ui/MainMenu.json").
#include <memory>

#include "Platform/Assets/Resource.h"

namespace Platform {

class Template : public Resource {
public:
    // The parsed tree, filled by the scene module's loader.
    std::shared_ptr<const void> tree;

    static void Describe(Reflect::Fields<Template>& f) { f.Base<Resource>(); }
};

} // namespace Platform
