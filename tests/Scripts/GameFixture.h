#pragma once
// A fresh engine, hub and game layer for every test, with a stored-settings folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Core/Manager/Ovak.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenDriver.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/GameLayer.h"
#include "Scripts/SceneTypes.h"

namespace GameTest {

class GameFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the store and opens it again from its file: what a restart of the program finds.
    void ReopenSettings();
    // A copy of one of the game's templates (below assets/), under a fresh canvas of 1280 x 720.
    static Platform::SceneObject& FromTemplate(const std::string& path);
    // Scenes come from a small build list of four empty scenes: Splash, Startup, Main (build index 2), Other.
    static void UseTestScenes();
    // The active scene's name.
    static std::string ActiveScene();
    // Runs `frames` frames of the virtual clock (1/60 s each).
    static void Frames(int frames);

    std::filesystem::path settingsFolder;
};

inline void GameFixture::SetUp()
{
    Platform::Engine::Reset();
    static const bool registered = [] {
        GameLayer::RegisterSceneTypes();
        return true;
    }();
    (void)registered;
    Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/assets");
    // Animations and sound sources step once a frame, as in the program.
    static Platform::TweenDriver tweens;
    static Platform::AudioDriver audio;
    Platform::Engine::AddListener(&tweens);
    Platform::Engine::AddListener(&audio);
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

inline Platform::SceneObject& GameFixture::FromTemplate(const std::string& path)
{
    auto& canvasObject = Platform::SceneObject::Create("Canvas", nullptr, true);
    canvasObject.AddComponent<Platform::Canvas>();
    canvasObject.rectTransform()->sizeDelta = {1280, 720};
    auto tmpl = Platform::AssetDatabase::Main().Load<Platform::Template>(path);
    return Platform::Instantiate(*tmpl, &canvasObject.transform());
}

inline void GameFixture::UseTestScenes()
{
    Platform::AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/tests/Scenes/Startup/data");
    Platform::SceneManager::SetBuildList("scenes/build.json");
    Platform::SceneManager::LoadSceneNow("Other");
}

inline std::string GameFixture::ActiveScene()
{
    Platform::Scene* scene = Platform::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

inline void GameFixture::Frames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Platform::Engine::Tick();
}

} // namespace GameTest
