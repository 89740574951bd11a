#pragma once
// The shipped configuration, loaded as the game loads it: every type and loader of the program registered, the
// assets folder as the data root.
#include <filesystem>
#include <memory>

#include "App/Program.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"

namespace Shipped {

inline std::shared_ptr<Ovak3D::GlobalInfo> Load()
{
    App::RegisterTypes();
    Platform::AssetDatabase::Main().SetRoot(std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets");
    return Platform::AssetDatabase::Main().Load<Ovak3D::GlobalInfo>("config.json");
}

// Forgets every loaded asset and every scene object.
inline void Release()
{
    Platform::AssetDatabase::Main().Release();
    Platform::Engine::Reset();
}

} // namespace Shipped
