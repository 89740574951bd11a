/*
 * Decodes picture files with stb_image into textures and sprites, and encodes pixels as PNG with
 * stb_image_write. RegisterTextureLoaders hands the database one loader for each asset type; these
 * end in LoadPixelTexture for pictures or LoadRenderTexture for JSON descriptions, and both report
 * bad input by throwing Reflect::LoadError. Output takes the other direction: SaveScreenshot reads
 * the frame and passes it to WritePng, which reports failure through its result instead of an
 * exception.
 */
#include "Devices/Gfx/Images.h"

#include <fmt/format.h>

// The decoders are private to this file (static), so that another user of stb in the program can't clash.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "Devices/Gfx/GlRenderer.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Render/RenderTexture.h"

namespace Devices {

using namespace Platform;

std::shared_ptr<PixelTexture> LoadPixelTexture(const std::filesystem::path& fullPath, const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand every picture to RGBA, whatever the file holds; `channels`
    // receives the file's own count and isn't used for the size.
    stbi_uc* pixels = stbi_load(fullPath.string().c_str(), &width, &height, &channels, 4);
    if (!pixels)
        throw Reflect::LoadError(path, "", fmt::format("the picture can't be read: {}", stbi_failure_reason()));
    auto texture = std::make_shared<PixelTexture>();
    texture->path = path;
    // Picture files are the interface's (portraits, screenshots, icons; models bring their own textures): they are
    // never tiled, and a picture whose figure touches one edge must not bleed onto the opposite one.
    texture->repeat = false;
    texture->width = width;
    texture->height = height;
    // Four bytes a pixel: a 2 x 3 picture copies 24 bytes. The cast comes first so that the
    // product is computed in size_t and not in int.
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return texture;
}

namespace {

std::shared_ptr<RenderTexture> LoadRenderTexture(const AssetDatabase& database, const std::string& path)
{
    auto texture = std::make_shared<RenderTexture>();
    Reflect::ReadJsonText(*texture, database.ReadText(path), {path});
    // Set after the JSON is read, so that the asset's path wins over anything the text may have
    // put there.
    texture->path = path;
    // Both limits are inclusive: 8192 x 1 passes, while 0 x 512 and 8193 x 512 throw.
    if (texture->width <= 0 || texture->height <= 0 || texture->width > 8192 || texture->height > 8192)
        throw Reflect::LoadError(
            path, "",
            fmt::format("expected a size of 1 to 8192 pixels a side, found {} x {}", texture->width, texture->height));
    return texture;
}

} // namespace

void RegisterTextureLoaders(AssetDatabase& database)
{
    // The loaders keep this address, so the database must stay alive and in place for as long as
    // they can be called.
    AssetDatabase* db = &database;
    database.RegisterLoader(Reflect::TypeOf<Texture>(),
                            [db](const std::filesystem::path& full, const std::string& path) -> std::shared_ptr<void> {
                                // The comparison is case-sensitive: "a.json" is read as a render
                                // texture, "a.JSON" goes to the picture decoder. The casts to
                                // Texture matter because the result is a shared_ptr<void>, which
                                // must hold the address of the Texture base for a reader that
                                // casts it back to Texture.
                                if (full.extension() == ".json")
                                    return std::static_pointer_cast<Texture>(LoadRenderTexture(*db, path));
                                return std::static_pointer_cast<Texture>(LoadPixelTexture(full, path));
                            });
    database.RegisterLoader(Reflect::TypeOf<RenderTexture>(),
                            [db](const std::filesystem::path&, const std::string& path) -> std::shared_ptr<void> {
                                return LoadRenderTexture(*db, path);
                            });
    database.RegisterLoader(Reflect::TypeOf<PixelTexture>(),
                            [](const std::filesystem::path& full, const std::string& path) -> std::shared_ptr<void> {
                                return LoadPixelTexture(full, path);
                            });
    database.RegisterLoader(Reflect::TypeOf<Sprite>(),
                            [](const std::filesystem::path& full, const std::string& path) -> std::shared_ptr<void> {
                                auto sprite = std::make_shared<Sprite>();
                                sprite->path = path;
                                auto pixels = LoadPixelTexture(full, path);
                                // Covers the whole picture in pixels: 64 x 32 gives {0, 0, 64,
                                // 32}. It must be filled before `pixels` is moved from below.
                                sprite->rect = {0.0f, 0.0f, float(pixels->width), float(pixels->height)};
                                sprite->texture = std::move(pixels);
                                return sprite;
                            });
}

bool WritePng(const std::filesystem::path& file, const CpuImage& image)
{
    // The encoder reads width * height * channels bytes without knowing the buffer's length, so a
    // shorter buffer is refused here; a longer one is accepted and its tail ignored.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * image.channels)
        return false;
    std::error_code error;
    // The error code overload keeps a failure from throwing; if the folder is missing afterwards,
    // the write below fails and gives false.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    return stbi_write_png(file.string().c_str(), image.width, image.height, image.channels, image.pixels.data(),
                          image.width * image.channels) != 0;
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file)
{
    if (!WritePng(file, ReadFrame())) {
        Log::Error("The screenshot '{}' could not be written", file.string());
        return false;
    }
    Log::Info("Screenshot written to {}", file.string());
    return true;
}

} // namespace Devices
