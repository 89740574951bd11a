#pragma once
// The app services as the game sees them: a dependency check before anything else, analytics events with text
// parameters, and a remote configuration of text values by key that is fetched, then activated. Every operation
// that takes time returns a task that completes during a later frame. A publisher may put a commercial service
// behind this interface; the game ships LocalAppServices below. Main thread only.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Online/Task.h"
#include "Platform/Online/WebClient.h"
#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Engine.h"

namespace Platform::Online {

VELLMOR_ENUM(DependencyStatus, int32_t, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
             UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

// A failure of an operation that answers at once (logging an event, reading a value).
class ServiceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class RemoteConfig
{
public:
    virtual ~RemoteConfig() = default;
    // Both in milliseconds; 0 is no limit of the service's own and no wait between fetches.
    virtual Task<Done> SetConfigSettings(uint64_t fetchTimeoutMs, uint64_t minimumFetchIntervalMs) = 0;
    // Fetches the values; they take effect with ActivateAsync.
    virtual Task<Done> FetchAsync() = 0;
    // Makes the last fetched values the active ones; true when that changed them.
    virtual Task<bool> ActivateAsync() = 0;
    // The active value of `key` as text, "" when it has none. Throws ServiceError when it can't be read.
    virtual std::string GetValue(const std::string& key) const = 0;
};

class AppServices
{
public:
    virtual ~AppServices() = default;

    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Records an event; throws ServiceError when it can't.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual RemoteConfig& remoteConfig() = 0;

    // The services in use: LocalAppServices until others are installed.
    static AppServices& Current();
    // Null puts new LocalAppServices back.
    static void Install(std::unique_ptr<AppServices> services);
};

// Where the shipped services keep things: the asset "services.json" of the data folder.
struct ServicesSettings
{
    // Analytics events, one JSON object a line, appended to this file of the profile folder and sent nowhere else.
    std::string analyticsFile = "analytics.jsonl";
    // The remote configuration: a JSON object of values. An http(s) address is fetched from the web; anything else
    // is a file below the data folder.
    std::string remoteConfigAddress = "services/remote-config.json";
    // A public web page whose download shows that the internet can be reached.
    std::string connectivityTestAddress = "https://www.example.com/";
    double requestTimeoutSeconds = 10; // of every web request of the services
    int64_t maxResponseBytes = 262144; // a longer answer fails

    WebRequestLimits Limits() const;
    // The settings of the main asset database (with its overrides), or the defaults with an error line when the
    // file is bad.
    static ServicesSettings Shipped();
    static void Describe(Reflect::Fields<ServicesSettings>& f);
};

// The shipped services: analytics to a file of the profile folder, remote configuration from the address of the
// settings. The dependency check is available when the profile folder can be written.
class LocalAppServices : public AppServices, public RemoteConfig, public FrameListener
{
public:
    explicit LocalAppServices(ServicesSettings settings = ServicesSettings::Shipped());
    ~LocalAppServices() override;

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    RemoteConfig& remoteConfig() override { return *this; }

    Task<Done> SetConfigSettings(uint64_t fetchTimeoutMs, uint64_t minimumFetchIntervalMs) override;
    Task<Done> FetchAsync() override;
    Task<bool> ActivateAsync() override;
    std::string GetValue(const std::string& key) const override;

    void BeginFrame() override;

    const ServicesSettings& settings() const { return config; }

    // Reads a JSON object of values; numbers and switches become their JSON text. Throws ServiceError.
    static std::map<std::string, std::string> ParseValues(const std::string& text);

private:
    void Later(std::function<void()> action);
    void FinishFetch(Task<Done> fetch, const std::string& text);

    ServicesSettings config;
    std::map<std::string, std::string> fetched, active;
    bool hasFetched = false;
    std::vector<std::function<void()>> later;
    struct WebFetch
    {
        WebTask request;
        Task<Done> fetch;
    };
    std::vector<WebFetch> webFetches;
};

} // namespace Platform::Online
