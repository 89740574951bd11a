// Every type that scene and data files may name, and the loaders of the files they name.
#include "App/Program.h"
#include "App/Showcase.h"
#include "Devices/Audio/OpenAlOutput.h"
#include "Devices/Gfx/Images.h"
#include "Devices/Video/MovieDecoder.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/SceneTypes.h"

namespace App {

void RegisterTypes()
{
    Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
    GameLayer::RegisterSceneTypes();
    RegisterShowcase();
    Devices::RegisterTextureLoaders(assets);
    Devices::RegisterAudioLoader(assets);
    Platform::RegisterVideoComponents(assets);
    Devices::RegisterVideoDecoder();
}

} // namespace App
