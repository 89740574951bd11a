/*
 * Keeps the application-wide values in one static AppState that every Application function reaches
 * through State(). The paths, version, focus and pause are pushed in through setters and Notify
 * calls, and the Notify calls raise a notice when a value changes. Quitting takes two steps: Quit
 * sets a flag for the loop to poll, and NotifyQuitting later raises the notice. OpenURL checks an
 * address, records it and passes it to the installed opener, and reachability is asked of the
 * installed probe. Both start as stand-alone defaults, so the calls work before anything is
 * installed.
 */
#include "Platform/Services/Application.h"

#include <cctype>

#include "Platform/Log/Log.h"

namespace Platform {

namespace {

class RecordingOpener : public UrlOpener
{
public:
    // Reports success, so OpenURL returns true without a browser and callers take their normal
    // path.
    bool Open(const std::string& url) override
    {
        Log::Info("Open URL (no browser): {}", url);
        return true;
    }
};

class HeadlessProbe : public ReachabilityProbe
{
public:
    NetworkReachability Probe() override { return NetworkReachability::NotReachable; }
};

// The initial values here are repeated by hand in Application::Reset, so a new field needs a line
// there too.
struct AppState
{
    std::string version = "0.0.0";
    std::filesystem::path persistent, data, streaming, temporary;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    // Separate from quitRequested: one says that an end was asked for, the other that listeners
    // have been told.
    bool quitNotified = false;
    Notice<bool> focusChanged, pauseChanged;
    Notice<> quitting;
    std::string lastUrl;
    std::unique_ptr<UrlOpener> opener = std::make_unique<RecordingOpener>();
    std::unique_ptr<ReachabilityProbe> probe = std::make_unique<HeadlessProbe>();
};

// Built on first use, so it does not depend on the order in which other files' statics are
// initialised. The getters return references into this object, so a held reference shows later
// changes.
AppState& State()
{
    static AppState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

const std::string& Application::version()
{
    return State().version;
}
void Application::SetVersion(std::string text)
{
    State().version = std::move(text);
}

const std::filesystem::path& Application::persistentDataPath()
{
    return State().persistent;
}
const std::filesystem::path& Application::dataPath()
{
    return State().data;
}
const std::filesystem::path& Application::streamingAssetsPath()
{
    return State().streaming;
}
const std::filesystem::path& Application::temporaryCachePath()
{
    return State().temporary;
}
void Application::SetPersistentDataPath(std::filesystem::path path)
{
    State().persistent = std::move(path);
}
void Application::SetDataPath(std::filesystem::path path)
{
    State().data = std::move(path);
}
void Application::SetStreamingAssetsPath(std::filesystem::path path)
{
    State().streaming = std::move(path);
}
void Application::SetTemporaryCachePath(std::filesystem::path path)
{
    State().temporary = std::move(path);
}

bool Application::isFocused()
{
    return State().focused;
}
bool Application::isPaused()
{
    return State().paused;
}
void Application::NotifyFocus(bool focused)
{
    if (State().focused == focused)
        return;
    // Stored before raising, so a listener that calls isFocused sees the new value, and one that
    // reports the same focus again stops at the check above.
    State().focused = focused;
    State().focusChanged.Raise(focused);
}
void Application::NotifyPause(bool paused)
{
    if (State().paused == paused)
        return;
    State().paused = paused;
    State().pauseChanged.Raise(paused);
}
Notice<bool>& Application::focusChanged()
{
    return State().focusChanged;
}
Notice<bool>& Application::pauseChanged()
{
    return State().pauseChanged;
}

// Raises nothing itself. The request stays set until Reset.
void Application::Quit()
{
    State().quitRequested = true;
}
bool Application::isQuitRequested()
{
    return State().quitRequested;
}
Notice<>& Application::quitting()
{
    return State().quitting;
}
void Application::NotifyQuitting()
{
    if (State().quitNotified)
        return;
    // Set before raising, so a listener that calls NotifyQuitting again returns at once instead of
    // recursing.
    State().quitNotified = true;
    State().quitting.Raise();
}

bool Application::IsOpenableUrl(std::string_view url)
{
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // Scans the whole address, not just the host. The unsigned type keeps bytes from 0x80 up out
    // of the `<= 0x20` test, where a signed char would be negative and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '`')
            return false;
    // A host must follow: not empty, and not starting a path, query or user part.
    const std::string_view host = url.substr(rest);
    return !host.empty() && host[0] != '/' && host[0] != '?' && host[0] != '#' && host[0] != '@' && host[0] != ':';
}

bool Application::OpenURL(std::string_view url)
{
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open '{}': only http and https addresses are opened", url);
        return false;
    }
    // Recorded before the opener runs, so the address remains even if opening fails. A refused
    // address leaves the earlier one in place.
    State().lastUrl = std::string(url);
    if (!State().opener->Open(State().lastUrl)) {
        Log::Warning("Could not open '{}' in a browser", url);
        return false;
    }
    return true;
}

const std::string& Application::lastOpenedUrl()
{
    return State().lastUrl;
}

void Application::SetUrlOpener(std::unique_ptr<UrlOpener> opener)
{
    State().opener = opener ? std::move(opener) : std::make_unique<RecordingOpener>();
}

NetworkReachability Application::internetReachability()
{
    return State().probe->Probe();
}

void Application::SetReachabilityProbe(std::unique_ptr<ReachabilityProbe> probe)
{
    State().probe = probe ? std::move(probe) : std::make_unique<HeadlessProbe>();
}

// Clearing the notices also drops the listener that StoredSettings::Open adds to quitting, so
// settings save at quit again only after another Open. Notice::Clear does not restart the ids, so
// an old id can't remove a newer listener.
void Application::Reset()
{
    AppState& s = State();
    s.version = "0.0.0";
    s.persistent.clear();
    s.data.clear();
    s.streaming.clear();
    s.temporary.clear();
    s.focused = true;
    s.paused = false;
    s.quitRequested = false;
    s.quitNotified = false;
    s.focusChanged.Clear();
    s.pauseChanged.Clear();
    s.quitting.Clear();
    s.lastUrl.clear();
    s.opener = std::make_unique<RecordingOpener>();
    s.probe = std::make_unique<HeadlessProbe>();
}

} // namespace Platform
