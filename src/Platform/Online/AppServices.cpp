/*
 * Provides the app services that run without a commercial backend: events appended to a local
 * file, and configuration values read from an asset or the web. Operations that return a task
 * queue an action with Later, or a web request in webFetches, and BeginFrame completes both on a
 * later frame. Configuration passes through two maps: FinishFetch fills `fetched`, ActivateAsync
 * copies it to `active`, and GetValue reads only `active`. Events take a shorter path, written and
 * checked inside the LogEvent call.
 */
#include "Platform/Online/AppServices.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"
#include "Platform/Services/Application.h"

namespace Platform::Online {

namespace {

std::unique_ptr<AppServices>& Installed()
{
    static std::unique_ptr<AppServices> services;
    return services;
}

constexpr const char* kSettingsFile = "services.json";

// A bare file name: the analytics stay inside the profile folder.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

AppServices& AppServices::Current()
{
    std::unique_ptr<AppServices>& services = Installed();
    if (!services)
        services = std::make_unique<LocalAppServices>();
    return *services;
}

void AppServices::Install(std::unique_ptr<AppServices> services)
{
    // The previous services are destroyed here, and their queued actions go with them, so tasks
    // still waiting on those actions are not completed.
    Installed() = services ? std::move(services) : std::make_unique<LocalAppServices>();
}

// ---- settings --------------------------------------------------------------------------------------------------

WebRequestLimits ServicesSettings::Limits() const
{
    WebRequestLimits limits;
    limits.timeoutSeconds = requestTimeoutSeconds;
    // A negative setting becomes 0 before the cast; -1 cast directly to size_t would turn into the
    // largest possible limit.
    limits.maxBytes = static_cast<size_t>(std::max<int64_t>(maxResponseBytes, 0));
    return limits;
}

ServicesSettings ServicesSettings::Shipped()
{
    AssetDatabase& assets = AssetDatabase::Main();
    // A missing file is an accepted case and gives the defaults silently; only a file that fails
    // to load writes an error line.
    if (!assets.Exists(kSettingsFile))
        return ServicesSettings{};
    try {
        return *assets.Load<ServicesSettings>(kSettingsFile);
    } catch (const Reflect::LoadError& error) {
        Log::Error("{}", error.what());
        return ServicesSettings{};
    }
}

void ServicesSettings::Describe(Reflect::Fields<ServicesSettings>& f)
{
    f("analyticsFile", &ServicesSettings::analyticsFile)("remoteConfigAddress", &ServicesSettings::remoteConfigAddress)(
        "connectivityTestAddress", &ServicesSettings::connectivityTestAddress)(
        "requestTimeoutSeconds", &ServicesSettings::requestTimeoutSeconds)("maxResponseBytes",
                                                                           &ServicesSettings::maxResponseBytes);
}

// ---- the shipped services ------------------------------------------------------------------------------------------

LocalAppServices::LocalAppServices(ServicesSettings settings) : config(std::move(settings)) {}

LocalAppServices::~LocalAppServices()
{
    // The engine was given this object's address, so it must be dropped before the object goes.
    Engine::RemoveListener(this);
}

void LocalAppServices::Later(std::function<void()> action)
{
    // Joining again is harmless, and a reset of the engine (tests) drops its listeners.
    Engine::AddListener(this);
    later.push_back(std::move(action));
}

void LocalAppServices::BeginFrame()
{
    // The queue is moved out before it runs. An action may therefore call Later: its new action
    // lands in the emptied queue and waits for the next frame, and the loop's own vector doesn't
    // change under it.
    auto due = std::move(later);
    later.clear();
    for (auto& action : due)
        action();
    // The index advances only past requests still running; after an erase the next request has
    // moved into the same position.
    for (size_t i = 0; i < webFetches.size();) {
        WebFetch& web = webFetches[i];
        if (!web.request.IsCompleted()) {
            ++i;
            continue;
        }
        if (web.request.IsFaulted())
            web.fetch.SetError(web.request.Error());
        else
            FinishFetch(web.fetch, web.request.Result().body);
        webFetches.erase(webFetches.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Task<DependencyStatus> LocalAppServices::CheckAndFixDependenciesAsync()
{
    auto task = Task<DependencyStatus>::Pending();
    Later([this, task]() mutable {
        const std::filesystem::path& profile = Application::persistentDataPath();
        std::error_code error;
        // The name is tested first because LogEvent joins it to the profile folder: "events.jsonl"
        // passes, while "../events.jsonl" or an empty name gives UnavailableInvalid.
        if (!IsPlainFileName(config.analyticsFile)) {
            Log::Error("The analytics file must be a file name of the profile folder, not '{}'", config.analyticsFile);
            // is_directory has to come first, since create_directories returns false for a folder
            // that already exists. Both take an error code, so a file system failure becomes a
            // task result and not an exception.
            task.SetResult(DependencyStatus::UnavailableInvalid);
        } else if (profile.empty() || (!std::filesystem::is_directory(profile, error) &&
                                       !std::filesystem::create_directories(profile, error))) {
            task.SetResult(DependencyStatus::UnavailablePermission);
        } else {
            task.SetResult(DependencyStatus::Available);
        }
    });
    return task;
}

void LocalAppServices::LogEvent(const std::string& name, const EventParameters& parameters)
{
    nlohmann::ordered_json line;
    line["event"] = name;
    // Starting from an object makes an event without parameters write {} and not null. When a key
    // is repeated, its last value wins.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    line["parameters"] = std::move(values);
    line["frame"] = Time::frameCount();
    line["seconds"] = Time::realtimeSinceStartup();
    const std::filesystem::path file = Application::persistentDataPath() / config.analyticsFile;
    // Binary mode keeps the line end a single '\n' on every platform. Line breaks inside values
    // are escaped by the JSON writer, so one event stays one line.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // Invalid text in a name or value is written with replacement characters, never refused.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing before the test brings out errors of the buffered write; a file that could not be
    // opened fails the same test.
    out.flush();
    if (!out)
        throw ServiceError("cannot append to " + file.string());
}

Task<Done> LocalAppServices::SetConfigSettings(uint64_t, uint64_t)
{
    // The local service has no limits of its own: the web requests carry the settings' time-out.
    auto task = Task<Done>::Pending();
    Later([task]() mutable { task.SetResult({}); });
    return task;
}

Task<Done> LocalAppServices::FetchAsync()
{
    auto task = Task<Done>::Pending();
    const std::string& address = config.remoteConfigAddress;
    // A web request is polled by BeginFrame and doesn't pass through Later, so this branch has to
    // join the engine's listeners itself.
    if (WebClient::IsWebAddress(address)) {
        webFetches.push_back({WebClient::Current().Get(address, config.Limits()), task});
        Engine::AddListener(this);
        return task;
    }
    Later([this, task, address]() mutable {
        std::string text;
        try {
            text = AssetDatabase::Main().ReadText(address);
        } catch (const Reflect::LoadError& error) {
            task.SetError(error.what());
            return;
        }
        FinishFetch(task, text);
    });
    return task;
}

void LocalAppServices::FinishFetch(Task<Done> fetch, const std::string& text)
{
    try {
        // ParseValues throws before the assignment, so a bad answer leaves the previously fetched
        // values in place.
        fetched = ParseValues(text);
        hasFetched = true;
        fetch.SetResult({});
    } catch (const ServiceError& error) {
        fetch.SetError(error.what());
    }
}

Task<bool> LocalAppServices::ActivateAsync()
{
    auto task = Task<bool>::Pending();
    Later([this, task]() mutable {
        // The comparison happens when the action runs, not when it is queued. Actions run in
        // order, so an asset fetch queued earlier in the same frame is already included. Fetching
        // the values that are active already gives false, and hasFetched keeps the empty map from
        // before the first fetch from clearing anything.
        const bool changed = hasFetched && fetched != active;
        if (hasFetched)
            active = fetched;
        task.SetResult(changed);
    });
    return task;
}

std::string LocalAppServices::GetValue(const std::string& key) const
{
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
}

std::map<std::string, std::string> LocalAppServices::ParseValues(const std::string& text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded())
        throw ServiceError("the remote configuration is not valid JSON");
    if (!document.is_object())
        throw ServiceError("the remote configuration is not a JSON object");
    std::map<std::string, std::string> values;
    // Strings are taken without their JSON quotes; other values keep their JSON text, so 3 becomes
    // "3", true becomes "true" and null becomes "null".
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

} // namespace Platform::Online
