#pragma once
// Fetches text values by key from the remote configuration and keeps them in a table for the rest of the run.
// The keys are scene data (`remoteConfigs`); the first entry's key names the latest published version of the game,
// which the forced-update check reads. The services start-up starts it half a second after the services are up;
// after every successful fetch and activation it starts the forced-update check. Tasks of the services are polled
// once per frame, never waited on. Information lines are written only with enableDebugLog, after "[Remote Config] ";
// warnings and errors always. The first component created is `Instance` (none is destroyed; a destroyed Instance
// empties it). Main thread only.
#include <fmt/format.h>
#include <map>

#include <string>
#include <vector>

#include "Platform/Scene/Object.h"

// One key to fetch; `value` is an editor value that no lookup returns.
struct RemoteConfigsData
{
    std::string key;
    std::string value;

    static void Describe(Reflect::Fields<RemoteConfigsData>& f);
};

class FbRCManager : public Platform::Component
{
    VELLMOR_COMPONENT(FbRCManager)
public:
    static constexpr double FIREBASE_WAIT_TIMEOUT = 10; // seconds of frame time
    static constexpr double FETCH_TIMEOUT = 5;

    static inline Platform::Ref<FbRCManager> Instance;

    bool isRemoteConfigInitialized = false;
    bool isFetching = false;
    bool enableDebugLog = false;
    std::map<std::string, std::string> configValues;
    std::vector<RemoteConfigsData> remoteConfigs; // entry 0: the latest-version key

    // The start-up: waits up to 10 s for the services, then initializes and fetches once.
    Platform::Routine WaitForFirebaseAndInitialize();
    void ConnectRemoteConfig();
    void FetchRemoteConfig();
    void ForceFetch() { FetchRemoteConfig(); }

    // The fetched value, or "" (with a warning while the services or this component have not started).
    std::string GetConfigValue(const std::string& key) const;
    // GetConfigValue of entry 0's key; "" without entries.
    std::string GetFromListKey() const;
    int GetIntConfigValue(const std::string& key, int defaultValue) const;
    float GetFloatConfigValue(const std::string& key, float defaultValue) const;
    bool GetBoolConfigValue(const std::string& key, bool defaultValue) const;
    std::map<std::string, std::string> GetAllConfigValues() const { return configValues; }
    bool IsReady() const { return isRemoteConfigInitialized && !isFetching; }
    bool IsInitialized() const { return isRemoteConfigInitialized; }

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();
    static void Describe(Reflect::Fields<FbRCManager>& f);

private:
    Platform::Routine Initialize();
    Platform::Routine Fetch();
    void UpdateConfigValues();
    static bool FirebaseReady();
    template <class... A>
    void Info(fmt::format_string<A...> format, A&&... args) const;
};
