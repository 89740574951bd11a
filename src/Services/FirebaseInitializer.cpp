/*
 * Takes the app services from a network test to a running state and passes analytics events on to
 * them. Start or the retry button runs TestConnectivity, which on success starts
 * InitializeFirebase, which in turn schedules the remote configuration. The flags isInitializing
 * and isInitialized tie this to LogEvent: an event is queued while the first is set, sent once the
 * second is, and refused when neither is. FbRCManager polls the same isInitialized flag before it
 * fetches.
 */
#include "Services/FirebaseInitializer.h"

#include "Platform/Log/Log.h"
#include "Platform/Online/WebClient.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Services/FbRCManager.h"

using Platform::Online::AppServices;
using Platform::Online::DependencyStatus;

namespace {
std::string StatusName(DependencyStatus status)
{
    // Looks the value up in the enum's reflected text; the null pointer only carries the type. A
    // value without a name falls through to its number.
    for (const Reflect::EnumMember& member :
         Reflect::ParseEnumText(ReflectEnumText(static_cast<DependencyStatus*>(nullptr))))
        if (member.value == static_cast<int64_t>(status))
            return member.name;
    return std::to_string(static_cast<int>(status));
}
} // namespace

template <class... A>
void FirebaseInitializer::Info(fmt::format_string<A...> format, A&&... args)
{
    if (enableDebugLog && Log::InfoEnabled())
        Log::Write(Log::Level::Info, "[FirebaseInitializer] " + fmt::format(format, std::forward<A>(args)...));
}

template <class... A>
void FirebaseInitializer::Error(fmt::format_string<A...> format, A&&... args)
{
    Log::Write(Log::Level::Error, "[FirebaseInitializer] " + fmt::format(format, std::forward<A>(args)...));
}

void FirebaseInitializer::Awake()
{
    instance = Platform::Ref<FirebaseInitializer>(this);
    Platform::DontDestroyOnLoad(&gameObject());
    // The battle start's analytics event comes here.
    CustomCharacterSelection::analyticsEvent = [](const std::string& name, const std::string& parameter,
                                                  const std::string& value) {
        // Captures nothing and reads `instance` when the event comes, so the sink follows a newer
        // initializer. With none alive the event is dropped without a log line.
        if (instance)
            instance->LogEvent(name, {{parameter, value}});
    };
}

void FirebaseInitializer::Start()
{
    if (retryConnectionBtn)
        retryConnectionBtn->onClick.AddListener(this, &FirebaseInitializer::RetryInitialization);
    StartRoutine(TestConnectivity());
}

void FirebaseInitializer::OnDestroy()
{
    // An older initializer that is destroyed late must not empty the slot of the newer one.
    if (instance.Get() == this)
        instance = {};
}

void FirebaseInitializer::ResetStatics()
{
    instance = {};
    AppServices::Install(nullptr);
}

void FirebaseInitializer::RetryInitialization()
{
    if (noInternetPopup)
        noInternetPopup->SetActive(false);
    // Several presses can start several tests side by side; the flag test in InitializeFirebase
    // lets only one of them start the services.
    StartRoutine(TestConnectivity());
}

Platform::Routine FirebaseInitializer::TestConnectivity()
{
    // A quick test that spares the download when there is no network at all. A reachable network
    // can still lack internet access, so the download below has the last word.
    if (Platform::Application::internetReachability() == Platform::NetworkReachability::NotReachable) {
        Error("No internet connection detected.");
        ShowNoInternetPopup();
        co_return;
    }
    const Platform::Online::ServicesSettings settings = Platform::Online::ServicesSettings::Shipped();
    Platform::Online::WebTask test =
        Platform::Online::WebClient::Current().Get(settings.connectivityTestAddress, settings.Limits());
    co_await Platform::WaitUntil([&test] { return test.IsCompleted(); });
    if (test.IsCompletedSuccessfully()) {
        Info("Internet connection confirmed. Initializing Firebase...");
        // Started as a routine of its own and not awaited, so the connectivity test ends here.
        StartRoutine(InitializeFirebase());
    } else {
        Error("Internet connectivity test failed: {}", test.Error());
        ShowNoInternetPopup();
    }
}

void FirebaseInitializer::ShowNoInternetPopup()
{
    if (!noInternetPopup) {
        // Without a popup in the scene the player gets no retry button from here, and the log line
        // is the only sign.
        Error("No internet connection available. Please check your connection and restart the application.");
        return;
    }
    noInternetPopup->SetActive(true);
    Info("No internet popup displayed.");
}

Platform::Routine FirebaseInitializer::InitializeFirebase()
{
    // A second caller leaves before SendQueued, so held events stay with the routine that is
    // running. After a failed start both flags are false and a new test may try again.
    if (isInitializing || isInitialized)
        co_return;
    // Set before the first wait, so that events arriving during the dependency check are queued
    // and a second start is refused.
    isInitializing = true;
    Info("Starting Firebase initialization...");
    try {
        auto check = AppServices::Current().CheckAndFixDependenciesAsync();
        co_await Platform::WaitUntil([&check] { return check.IsCompleted(); });
        // Thrown to the catch below, so a faulted task ends like any other failure: logged, with
        // the flag cleared and the queue worked off.
        if (check.IsFaulted())
            throw Platform::Online::ServiceError(check.Error());
        const DependencyStatus status = check.Result();
        if (status != DependencyStatus::Available) {
            Error("Dependency error: {}", StatusName(status));
        } else {
            app = &AppServices::Current();
            isInitialized = true;
            StartRoutine(StartRemoteConfigLater());
        }
    } catch (const std::exception& error) {
        Error("Firebase initialization failed: {}", error.what());
    }
    // Must be cleared before SendQueued: LogEvent would otherwise put each held event back into
    // the queue instead of sending or refusing it.
    isInitializing = false;
    SendQueued();
}

Platform::Routine FirebaseInitializer::StartRemoteConfigLater()
{
    co_await Platform::Wait(0.5);
    // Tested after the wait, since the manager may have gone meanwhile. The routine is started on
    // the manager, so it belongs to that component and not to this one.
    if (remoteConfigManager)
        remoteConfigManager->StartRoutine(remoteConfigManager->WaitForFirebaseAndInitialize());
}

void FirebaseInitializer::LogEvent(const std::string& eventName, const Platform::Online::EventParameters& parameters)
{
    // Tested first because isInitialized is still false at this stage. Only the dependency check
    // counts: an event that comes during the connectivity test is refused with the error below.
    if (isInitializing) {
        Info("Event '{}' queued for logging after initialization.", eventName);
        queued.emplace_back(eventName, parameters);
        return;
    }
    if (!isInitialized || !app) {
        Error("Firebase not initialized. Cannot log event: {}", eventName);
        return;
    }
    // A failure to send is logged and goes no further, so analytics cannot interrupt the game code
    // that reported the event.
    try {
        app->LogEvent(eventName, parameters);
        Info("Event logged successfully: {}", eventName);
    } catch (const std::exception& error) {
        Error("Failed to log event '{}': {}", eventName, error.what());
    }
}

// Held events go out in the order they came, or are refused one by one when the start failed.
void FirebaseInitializer::SendQueued()
{
    // The events are moved out first, so LogEvent never touches the list being walked. The clear
    // makes the moved-from vector certainly empty.
    auto held = std::move(queued);
    queued.clear();
    for (const auto& [name, parameters] : held)
        LogEvent(name, parameters);
}

void FirebaseInitializer::Describe(Reflect::Fields<FirebaseInitializer>& f)
{
    f.Base<Platform::Component>();
    f("enableDebugLog", &FirebaseInitializer::enableDebugLog)("noInternetPopup", &FirebaseInitializer::noInternetPopup)(
        "retryConnectionBtn", &FirebaseInitializer::retryConnectionBtn)(
        "isInitialized", &FirebaseInitializer::isInitialized,
        Reflect::Field::RunTime)("isInitializing", &FirebaseInitializer::isInitializing, Reflect::Field::RunTime)(
        "remoteConfigManager", &FirebaseInitializer::remoteConfigManager);
    f.Op("RetryInitialization", &FirebaseInitializer::RetryInitialization);
}
