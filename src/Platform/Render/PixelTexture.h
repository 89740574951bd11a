#pragma once
// A texture whose pixels live on the processor: decoded image files and pictures of models. The drawing device
// uploads it on first use and again whenever `version` changes.
#include <cstdint>
#include <vector>

#include "Platform/Render/Texture.h"

namespace Platform {

class PixelTexture : public Texture
{
public:
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, straight alpha, rows from the top
    bool nearestFilter = false; // pixel art: no smoothing when magnified
    bool repeat = true;         // coordinates outside 0..1 wrap (else they clamp)
    bool mipmaps = true;
    uint64_t version = 1;

    static void Describe(Reflect::Fields<PixelTexture>& f) { f.Base<Texture>(); }
};

} // namespace Platform
