#pragma once
// Picture files: decoding PNG, JPEG and the like into textures and sprites, and writing PNG files.
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Render/PixelTexture.h"

namespace Platform {
class AssetDatabase;
}

namespace Devices {

// Decodes a picture file into RGBA, clamped at its edges (never tiled). Throws Reflect::LoadError naming `path` when
// it can't.
std::shared_ptr<Platform::PixelTexture> LoadPixelTexture(const std::filesystem::path& fullPath,
                                                         const std::string& path);
// Installs the loaders of Texture (and PixelTexture) and Sprite: a sprite is the whole picture, pivot centred. A
// texture named by a ".json" file is a RenderTexture of the size the file gives.
void RegisterTextureLoaders(Platform::AssetDatabase& database);
// Writes RGBA (rows from the top) as a PNG file; false when it can't be written.
bool WritePng(const std::filesystem::path& file, const Platform::CpuImage& image);

} // namespace Devices
