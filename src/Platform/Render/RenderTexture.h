#pragma once
// A texture that cameras (previews) or flat draw lists draw into, then shown like any texture (a raw image of the
// interface). The drawing device makes its storage on first use at `width` x `height` pixels, and remakes it when
// the size changes. Scene files name one by the path of a JSON file holding its size ({"width": 512,
// "height": 512}), so that a preview camera and the image showing it share it.
#include "Platform/Render/Texture.h"

namespace Platform {

class RenderTexture : public Texture
{
public:
    RenderTexture() = default;
    RenderTexture(int w, int h)
    {
        width = w;
        height = h;
    }

    static void Describe(Reflect::Fields<RenderTexture>& f)
    {
        f.Base<Texture>()("width", static_cast<int RenderTexture::*>(&RenderTexture::width))(
            "height", static_cast<int RenderTexture::*>(&RenderTexture::height));
    }
};

} // namespace Platform
