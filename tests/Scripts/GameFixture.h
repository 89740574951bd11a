#pragma once
// A fresh engine, hub and game layer for every test, with a stored-settings folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "Core/Manager/Ovak.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/GameLayer.h"

namespace GameTest {

class GameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the store and opens it again from its file: what a restart of the program finds.
    void ReopenSettings();
    // Runs `frames` frames of the virtual clock (1/60 s each).
    static void Frames(int frames);

    std::filesystem::path settingsFolder;
};

inline void GameFixture::SetUp()
{
    Platform::Engine::Reset();
    Platform::Tweens::Reset();
    Ovak::ResetStatics();
    GameLayer::ResetStatics();
    settingsFolder =
        std::filesystem::temp_directory_path() / ("vellmor-game-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(settingsFolder);
    Platform::StoredSettings::Open(settingsFolder);
}

inline void GameFixture::TearDown()
{
    Platform::Engine::Reset();
    Platform::Tweens::Reset();
    Ovak::ResetStatics();
    GameLayer::ResetStatics();
    Platform::StoredSettings::Close();
    std::filesystem::remove_all(settingsFolder);
}

inline void GameFixture::ReopenSettings()
{
    Platform::StoredSettings::Close();
    Platform::StoredSettings::Open(settingsFolder);
}

inline void GameFixture::Frames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Platform::Engine::Tick();
}

} // namespace GameTest
