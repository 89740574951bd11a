#pragma once
// Starts the app services and is the game's only way to log analytics events. When it first becomes active it
// tests the network: unreachable, or a failed download of the connectivity-test page, shows the no-internet popup,
// whose retry button tests again; with a working network it has the services check their dependencies and, when
// they are available, marks them started and half a second later starts the remote configuration. Nothing else
// waits for it: the start-up scene goes on while it runs.
//
// Events logged while the services are starting are held and sent in order once they have started (dropped, each
// with the not-initialized error, when the start fails). Information lines are written only with enableDebugLog,
// errors always, both after the prefix "[FirebaseInitializer] ". The newest component is `instance`; its object
// survives scene changes and none is destroyed. Main thread only.
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Online/AppServices.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Button;
}
class FbRCManager;

class FirebaseInitializer : public Platform::Component
{
    VELLMOR_COMPONENT(FirebaseInitializer)
public:
    static inline Platform::Ref<FirebaseInitializer> instance;

    bool enableDebugLog = true;
    Platform::Ref<Platform::SceneObject> noInternetPopup;
    Platform::Ref<Platform::Button> retryConnectionBtn;
    Platform::Online::AppServices* app = nullptr; // kept after a successful start
    bool isInitialized = false;
    bool isInitializing = false; // the dependency check is running
    Platform::Ref<FbRCManager> remoteConfigManager;

    // Sends an event with its text parameters (see the class comment for the cases).
    void LogEvent(const std::string& eventName, const Platform::Online::EventParameters& parameters);
    bool IsInitialized() const { return isInitialized; }
    // Hides the popup and tests the network again.
    void RetryInitialization();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
    static void Describe(Reflect::Fields<FirebaseInitializer>& f);

private:
    Platform::Routine TestConnectivity();
    Platform::Routine InitializeFirebase();
    Platform::Routine StartRemoteConfigLater();
    void ShowNoInternetPopup();
    void SendQueued();
    template <class... A>
    void Info(fmt::format_string<A...> format, A&&... args);
    template <class... A>
    void Error(fmt::format_string<A...> format, A&&... args);

    std::vector<std::pair<std::string, Platform::Online::EventParameters>> queued;
};
