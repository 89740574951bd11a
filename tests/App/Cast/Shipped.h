#pragma once
// The shipped configuration, loaded as the game loads it: every type and loader of the program registered, the
// assets folder as the data root.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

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

// The shipped configuration while a suite of `Suite` runs, else null.
inline std::shared_ptr<Ovak3D::GlobalInfo> config;

// A parameterised suite over the shipped configuration, loaded once for the suite into `config`, with each test
// run in the gameplay type `TypeOf(parameter)` names; the shipped type is put back after it.
template <class Param, Ovak3D::GameplayType (*TypeOf)(const Param&)>
class Suite : public ::testing::TestWithParam<Param>
{
public:
    static void SetUpTestSuite() { config = Load(); }
    static void TearDownTestSuite()
    {
        config.reset();
        Release();
    }
    void SetUp() override
    {
        shippedType = config->gameplayType;
        config->gameplayType = TypeOf(this->GetParam());
    }
    void TearDown() override { config->gameplayType = shippedType; }

private:
    Ovak3D::GameplayType shippedType = Ovak3D::GameplayType::_2DFighter;
};

} // namespace Shipped
