/*
 * Brings remote values into a local table in one chain of routines: wait for FirebaseInitializer,
 * mark this component initialized, fetch, activate, copy, then start the version check. Lookups
 * read only the copied table and never ask the service, so they answer at once with what the last
 * successful fetch left. Two flags steer the rest: isRemoteConfigInitialized opens the lookups and
 * manual fetches, and isFetching keeps two fetches from overlapping. The typed getters all go
 * through GetConfigValue and fall back to the caller's default.
 */
#include "Services/FbRCManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "Platform/Log/Log.h"
#include "Platform/Online/AppServices.h"
#include "Platform/Scene/Time.h"
#include "Services/AppVersionChecker.h"
#include "Services/FirebaseInitializer.h"

using Platform::Online::AppServices;

void RemoteConfigsData::Describe(Reflect::Fields<RemoteConfigsData>& f)
{
    f("key", &RemoteConfigsData::key)("value", &RemoteConfigsData::value);
}

template <class... A>
void FbRCManager::Info(fmt::format_string<A...> format, A&&... args) const
{
    // Both switches are tested before the text is formatted, so a silent log costs no formatting.
    if (enableDebugLog && Log::InfoEnabled())
        Log::Write(Log::Level::Info, "[Remote Config] " + fmt::format(format, std::forward<A>(args)...));
}

void FbRCManager::Awake()
{
    // The version check reads Instance, while FirebaseInitializer starts the component in its own
    // remoteConfigManager field. Both should be the same component, or the check waits on one that
    // was not fetched.
    if (!Instance)
        Instance = Platform::Ref<FbRCManager>(this);
}

void FbRCManager::OnDestroy()
{
    if (Instance.Get() == this)
        Instance = {};
}

void FbRCManager::ResetStatics()
{
    Instance = {};
}

bool FbRCManager::FirebaseReady()
{
    // FirebaseInitializer empties `instance` when it is destroyed, so this can turn false again.
    // GetConfigValue then returns "" even for keys that are in the table.
    return FirebaseInitializer::instance && FirebaseInitializer::instance->IsInitialized();
}

// ---- start-up and fetch ------------------------------------------------------------------------------------------

Platform::Routine FbRCManager::WaitForFirebaseAndInitialize()
{
    Info("[FbRCManager] Waiting for Firebase initialization...");
    double timer = 0;
    for (;;) {
        if (FirebaseReady()) {
            Info("[FbRCManager] Firebase is ready, initializing Remote Config...");
            co_await Initialize();
            co_return;
        }
        // Counts frame time, and readiness is tested before the first wait, so services that are
        // already up cost no frame. At 0.5 s per frame the 20th round brings the timer to 10 and
        // ends the wait.
        timer += Platform::Time::deltaTime();
        co_await Platform::NextFrame();
        if (timer >= FIREBASE_WAIT_TIMEOUT) {
            Log::Error("[FbRCManager] Timeout waiting for Firebase initialization.");
            // The component stays uninitialized, and FetchRemoteConfig refuses to run until
            // ConnectRemoteConfig has been called again with success.
            co_return;
        }
    }
}

void FbRCManager::ConnectRemoteConfig()
{
    StartRoutine(WaitForFirebaseAndInitialize());
}

Platform::Routine FbRCManager::Initialize()
{
    try {
        // Says that lookups may be answered, not that values have arrived. After a failed fetch it
        // stays true, so IsReady can be true with an empty table.
        isRemoteConfigInitialized = true;
        Info("[FbRCManager] Remote Config initialized successfully.");
    } catch (const std::exception& error) {
        Log::Error("[FbRCManager] Remote Config initialization failed: {}", error.what());
        co_return;
    }
    co_await Fetch();
}

void FbRCManager::FetchRemoteConfig()
{
    if (!FirebaseReady()) {
        Log::Warning("[FbRCManager] Firebase not initialized yet.");
        return;
    }
    if (!isRemoteConfigInitialized) {
        Log::Warning("[FbRCManager] Remote Config not initialized yet.");
        return;
    }
    if (isFetching)
        return;
    StartRoutine(Fetch());
}

Platform::Routine FbRCManager::Fetch()
{
    // Initialize comes here without the test that FetchRemoteConfig makes, so the routine guards
    // itself as well.
    if (isFetching) {
        Log::Warning("[FbRCManager] Fetch already in progress.");
        co_return;
    }
    isFetching = true;
    bool success = false;
    Info("[FbRCManager] Starting Remote Config fetch...");
    Platform::Online::RemoteConfig& remote = AppServices::Current().remoteConfig();
    // A one-pass loop, so that each failure can break to the shared ending, which logs it and
    // clears isFetching. A co_return in here would leave the flag set: later fetches would be
    // refused and IsReady would stay false.
    do {
        auto settings = remote.SetConfigSettings(0, 0);
        // The lambda may hold the task by reference because the local lives in the routine's frame
        // across the waits.
        co_await Platform::WaitUntil([&settings] { return settings.IsCompleted(); });
        if (!settings.IsCompletedSuccessfully()) {
            Log::Error("[FbRCManager] Failed to set config settings.");
            break;
        }
        auto fetch = remote.FetchAsync();
        double timer = 0;
        while (!fetch.IsCompleted() && timer < FETCH_TIMEOUT) {
            // Sums frame time like the start-up wait: at 0.25 s per frame the limit of 5 is
            // reached after 20 frames.
            timer += Platform::Time::deltaTime();
            co_await Platform::NextFrame();
        }
        if (timer >= FETCH_TIMEOUT) {
            // The fetch is left to itself.
            Log::Error("[FbRCManager] Remote Config fetch timed out.");
            break;
        }
        if (!fetch.IsCompletedSuccessfully()) {
            const std::string& message = fetch.Error();
            Log::Error("[FbRCManager] Failed to fetch Remote Config: {}", message.empty() ? "Unknown error" : message);
            break;
        }
        // In Firebase Remote Config, fetched values do not reach lookups until they are activated,
        // so the table may be filled only after this has succeeded.
        auto activate = remote.ActivateAsync();
        co_await Platform::WaitUntil([&activate] { return activate.IsCompleted(); });
        if (!activate.IsCompletedSuccessfully()) {
            Log::Error("[FbRCManager] Failed to activate Remote Config.");
            break;
        }
        // Must come before CheckVersionInit, since the version check takes the latest version from
        // this table.
        UpdateConfigValues();
        Info("[FbRCManager] Remote Config fetched and activated successfully.");
        if (AppVersionChecker::Instance)
            AppVersionChecker::Instance->CheckVersionInit();
        success = true;
    } while (false);
    if (!success)
        Log::Error("[FbRCManager] Remote Config fetch failed.");
    isFetching = false;
}

void FbRCManager::UpdateConfigValues()
{
    // Reached only after a successful activation, so a failed fetch keeps the old values. Once
    // cleared, a key that cannot be read is absent instead of stale.
    configValues.clear();
    const Platform::Online::RemoteConfig& remote = AppServices::Current().remoteConfig();
    for (const RemoteConfigsData& entry : remoteConfigs) {
        if (entry.key.empty())
            continue;
        // Caught per entry, so one key that fails does not cost the others their values.
        try {
            const std::string value = remote.GetValue(entry.key);
            configValues[entry.key] = value;
            Info("[FbRCManager] Config {}: {}", entry.key, value);
        } catch (const std::exception& error) {
            Log::Error("[FbRCManager] Failed to get config value for {}: {}", entry.key, error.what());
        }
    }
}

// ---- lookups ---------------------------------------------------------------------------------------------------

std::string FbRCManager::GetConfigValue(const std::string& key) const
{
    if (!FirebaseReady()) {
        Log::Warning("[FbRCManager] Firebase not initialized. Returning empty string.");
        return {};
    }
    if (!isRemoteConfigInitialized) {
        Log::Warning("[FbRCManager] Remote Config not initialized. Returning empty string.");
        return {};
    }
    const auto found = configValues.find(key);
    // An unknown key gives "" without a warning, so callers cannot tell it from a value that is
    // empty. Looking up with find also adds no entry to the table.
    return found == configValues.end() ? std::string() : found->second;
}

std::string FbRCManager::GetFromListKey() const
{
    // front() on an empty vector is undefined, so the list is tested first.
    return remoteConfigs.empty() ? std::string() : GetConfigValue(remoteConfigs.front().key);
}

namespace {
// The whole text as one number, or nothing.
template <class T>
std::optional<T> ParseWhole(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over after the number counts as a failure: for int, "12" gives 12, while "12abc"
    // and "3.5" stop early and give nothing. Leading spaces, a plus sign and values out of range
    // fail too.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
} // namespace

int FbRCManager::GetIntConfigValue(const std::string& key, int defaultValue) const
{
    // The default stands in for a missing key, an empty value and text that is not a whole int.
    // With a default of 10, "30" gives 30 and "30s" gives 10.
    return ParseWhole<int>(GetConfigValue(key)).value_or(defaultValue);
}

float FbRCManager::GetFloatConfigValue(const std::string& key, float defaultValue) const
{
    // The decimal sign is a point whatever the locale: "0.75" is read, "0,75" gives the default.
    return ParseWhole<float>(GetConfigValue(key)).value_or(defaultValue);
}

bool FbRCManager::GetBoolConfigValue(const std::string& key, bool defaultValue) const
{
    std::string text = GetConfigValue(key);
    // Taking unsigned char matters, because std::tolower is undefined for negative char values.
    // "TRUE" and "True" are thus accepted, while "1" or "yes" ends at the default.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return defaultValue;
}

void FbRCManager::Describe(Reflect::Fields<FbRCManager>& f)
{
    f.Base<Platform::Component>();
    f("isRemoteConfigInitialized", &FbRCManager::isRemoteConfigInitialized,
      Reflect::Field::RunTime)("isFetching", &FbRCManager::isFetching, Reflect::Field::RunTime)(
        "enableDebugLog", &FbRCManager::enableDebugLog)("remoteConfigs", &FbRCManager::remoteConfigs);
    f.Op("ConnectRemoteConfig", &FbRCManager::ConnectRemoteConfig)
        .Op("FetchRemoteConfig", &FbRCManager::FetchRemoteConfig)
        .Op("ForceFetch", &FbRCManager::ForceFetch);
}
