#pragma once
// A small software rasteriser of DrawList2D for tests: what the interface asks the renderer to draw, turned into
// an RGBA image on the processor (pixel centres sampled, straight alpha blended over, clip rectangles honoured,
// coverage images drawn white with outlines dilated from coverage).
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Render/DrawList2D.h"

namespace UiTest {

struct RgbaImage
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // rows from the top, 4 bytes a pixel
    uint32_t At(int x, int y) const;
    void Fill(uint32_t rgba);
};

void Rasterise(const Platform::DrawList2D& list, RgbaImage& target);
bool WritePng(const RgbaImage& image, const std::string& path);

} // namespace UiTest
