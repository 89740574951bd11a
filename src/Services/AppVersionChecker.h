#pragma once
// Stops an outdated installation at start-up. After each successful remote-configuration fetch it compares the
// installed version with the latest published one (the remote configuration's value of its first listed key);
// when the installed one is lower it shows the update popup and stops the splash from loading the main scene. The
// popup's update button opens the store page and quits one second later.
//
// Versions have two to four components of non-negative decimal integers separated by "."; a missing build or
// revision ranks below 0, so 1.2 is lower than 1.2.0, and 1.10 is higher than 1.9.
//
// The first checker is `Instance`; a later one destroys its own object at once. It does not keep its own object
// through scene changes: the scene places it where it must live (the game keeps it beside the services, so an
// answer that comes after the splash has ended still stops the game). Main thread only.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
}
class SplashScreen;

class AppVersionChecker : public Platform::Component
{
    VELLMOR_COMPONENT(AppVersionChecker)
public:
    std::string currentAppVersion; // empty: the application's version string
    bool autoCheckOnStart = true;
    float checkDelay = 2; // seconds between the fetch and the check
    Platform::Ref<Platform::SceneObject> updatePopup;
    Platform::Ref<Platform::Button> updateButton;
    bool showDebugLogs = true;
    std::string thisgameStoreURLAndroid; // opened by the update button on every platform
    std::string thisgameStoreURLIOS;     // kept for a store of its own; never opened
    static inline Platform::Ref<AppVersionChecker> Instance;
    Platform::Event<> OnUpdateRequired;
    Platform::Event<> OnVersionCheckComplete;
    bool IsUpdateRequired = false;
    Platform::Ref<SplashScreen> splashScreen;

    // After a successful fetch: settles the installed version and, with autoCheckOnStart, checks after checkDelay.
    void CheckVersionInit();
    // Checks now when the remote configuration is ready, else again every 2 s.
    void CheckVersion();
    void ForceCheckVersion() { CheckVersion(); }
    // current < compare by the version rules; false when either is empty or not a version (with an error line).
    bool IsVersionLower(const std::string& currentVersion, const std::string& compareVersion) const;
    void ShowUpdatePopup();
    void ShowUpdatePopupManually();
    void HideUpdatePopup();
    // Opens the store page and quits one second later.
    void OnUpdateButtonClicked();

    // The components of a version (-1 for a missing build or revision), or nothing when it is not one.
    static std::optional<std::array<int, 4>> ParseVersion(std::string_view text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
    static void Describe(Reflect::Fields<AppVersionChecker>& f);

private:
    void InitializeCurrentVersion();
    Platform::Routine CheckAfter(double seconds);
    void PerformVersionCheck();
    Platform::Routine QuitSoon();
};
