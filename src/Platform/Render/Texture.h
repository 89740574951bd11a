#pragma once
// Pictures: a texture is a whole image file; a sprite is a rectangle of one, with a pivot and a border for slicing.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "Platform/Assets/Resource.h"

namespace Platform {

class Texture : public Resource
{
public:
    int width = 0;
    int height = 0;
    // Opaque handle of the drawing device; 0 until the device has uploaded it.
    uint32_t deviceHandle = 0;

    static void Describe(Reflect::Fields<Texture>& f) { f.Base<Resource>(); }
};

class Sprite : public Resource
{
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0, 0, 1, 1};   // x, y, width, height in pixels of the texture (0..1 of it until loaded)
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle
    glm::vec4 border{0, 0, 0, 0}; // left, bottom, right, top in pixels, for sliced images
    float pixelsPerUnit = 100.0f;

    static void Describe(Reflect::Fields<Sprite>& f) { f.Base<Resource>(); }
};

} // namespace Platform
