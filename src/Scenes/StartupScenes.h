#pragma once
// The two start-up drivers. LoadScene moves on to the main scene (build index 2) as soon as it starts.
// SplashScreen counts a loading percentage over `loadDuration` seconds and then loads `sceneToLoad` by name,
// unless the forced-update check cleared `isLoading` first (it then stays on its last percentage).
#include <string>

#include "Platform/Scene/Object.h"

namespace Platform {
class Text;
}

class LoadScene : public Platform::Component
{
    VELLMOR_COMPONENT(LoadScene)
public:
    // Loads the scene at build index 2 after `seconds` of game time.
    void MoveToNextScene(float seconds);
    void SwitchScene();

    void Start() override;

    static void Describe(Reflect::Fields<LoadScene>& f);
};

class SplashScreen : public Platform::Component
{
    VELLMOR_COMPONENT(SplashScreen)
public:
    Platform::Ref<Platform::Text> loadingText;
    float loadDuration = 3; // seconds
    std::string sceneToLoad = "Vellmor";
    float elapsedTime = 0;
    bool isLoading = true; // cleared for good by the load or by the update check

    void Update() override;

    static void Describe(Reflect::Fields<SplashScreen>& f);
};
