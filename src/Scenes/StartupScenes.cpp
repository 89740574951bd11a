/*
 * Both drivers end in SceneManager::LoadScene: LoadScene gets there by build index through a
 * scheduled call, SplashScreen by name after adding up scaled frame time in Update.
 */
#include "Scenes/StartupScenes.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Graphic.h"

void LoadScene::MoveToNextScene(float seconds)
{
    Invoke(&LoadScene::SwitchScene, seconds);
}

void LoadScene::SwitchScene()
{
    Platform::SceneManager::LoadScene(2);
}

void LoadScene::Start()
{
    MoveToNextScene(0);
}

void LoadScene::Describe(Reflect::Fields<LoadScene>& f)
{
    f.Base<Platform::Component>();
    f.Op("SwitchScene", &LoadScene::SwitchScene);
}

void SplashScreen::Update()
{
    if (!isLoading)
        return;
    elapsedTime += static_cast<float>(Platform::Time::deltaTime());
    if (loadingText) {
        // With a duration of 3 s, 1.5 s shows 50. The clamp holds the last frame at 100 when its
        // time runs past the duration, and rounding shows 100 slightly early, from 99.5.
        const float percent = std::clamp(elapsedTime / loadDuration * 100.0f, 0.0f, 100.0f);
        loadingText->text = std::to_string(static_cast<int>(std::lround(percent)));
    }
    if (elapsedTime >= loadDuration) {
        // Cleared before the load so that further updates do not request the scene again.
        isLoading = false;
        Platform::SceneManager::LoadScene(sceneToLoad);
    }
}

void SplashScreen::Describe(Reflect::Fields<SplashScreen>& f)
{
    f.Base<Platform::Component>();
    f("loadingText", &SplashScreen::loadingText)("loadDuration", &SplashScreen::loadDuration)(
        "sceneToLoad", &SplashScreen::sceneToLoad)("elapsedTime", &SplashScreen::elapsedTime,
                                                   Reflect::Field::RunTime)("isLoading", &SplashScreen::isLoading);
}
