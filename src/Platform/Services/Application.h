#pragma once
// Application services: the version, the data folders, focus and pause notices, the quit request, opening a web
// page and asking whether the network is reachable. The device layer installs the real URL opener and
// reachability probe; without them (headless runs, tests) a URL is only recorded and the network is unreachable.
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Listeners of one kind of notice. A listener may add or remove listeners while it is being called; one removed
// during a call is not called afterwards, one added is called from the next notice on.
template <class... A>
class Notice
{
public:
    using Handler = std::function<void(A...)>;
    int Add(Handler handler)
    {
        entries.push_back({nextId, std::move(handler)});
        return nextId++;
    }
    void Remove(int id)
    {
        for (auto& entry : entries)
            if (entry.id == id)
                entry.id = 0;
    }
    void Raise(A... args)
    {
        ++depth;
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
            if (entries[i].id != 0) {
                Handler handler = entries[i].handler; // the vector may grow inside the call
                handler(args...);
            }
        if (--depth == 0)
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
    }
    size_t Count() const
    {
        size_t n = 0;
        for (const auto& entry : entries)
            n += entry.id != 0;
        return n;
    }
    void Clear()
    {
        for (auto& entry : entries)
            entry.id = 0;
        if (depth == 0)
            entries.clear();
    }

private:
    struct Entry
    {
        int id;
        Handler handler;
    };
    std::vector<Entry> entries;
    int nextId = 1;
    int depth = 0; // nested raises: removed entries are erased by the outermost one
};

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Opens a web page in the user's browser (the device layer's, or a recording one).
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // `url` has already been checked to be http or https. Returns whether the browser was asked.
    virtual bool Open(const std::string& url) = 0;
};

// Tells whether the network can be reached.
class ReachabilityProbe
{
public:
    virtual ~ReachabilityProbe() = default;
    virtual NetworkReachability Probe() = 0;
};

class Application
{
public:
    // The game's version text ("1.0.0"); set once by the application at start.
    static const std::string& version();
    static void SetVersion(std::string text);

    // Folders: persistent data (the player's profile: stored settings, dumps), the read-only data (assets),
    // streaming assets (video files below the data) and a temporary folder. Set by the application from its
    // options; until then they are empty paths.
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& dataPath();
    static const std::filesystem::path& streamingAssetsPath();
    static const std::filesystem::path& temporaryCachePath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static void SetDataPath(std::filesystem::path path);
    static void SetStreamingAssetsPath(std::filesystem::path path);
    static void SetTemporaryCachePath(std::filesystem::path path);

    // Whether the window has the keyboard focus, and whether the application was sent to the background.
    static bool isFocused();
    static bool isPaused();
    // Raised by the device layer on a change (and only on a change).
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static Notice<bool>& focusChanged();
    static Notice<bool>& pauseChanged();

    // Asks the frame loop to end after the current frame. The loop then calls NotifyQuitting once.
    static void Quit();
    static bool isQuitRequested();
    // Raised once as the application ends (stored settings save themselves here).
    static Notice<>& quitting();
    static void NotifyQuitting();

    // Opens a web page. Only http:// and https:// addresses with a host and no blanks or control characters are
    // opened, and never through a shell; anything else is refused with a warning. Returns whether it was opened.
    static bool OpenURL(std::string_view url);
    // Whether `url` would be accepted by OpenURL.
    static bool IsOpenableUrl(std::string_view url);
    // The last address given to the opener (for the script driver and tests); empty when none.
    static const std::string& lastOpenedUrl();
    // Null restores the recording opener.
    static void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

    static NetworkReachability internetReachability();
    // Null restores the headless probe, which answers NotReachable.
    static void SetReachabilityProbe(std::unique_ptr<ReachabilityProbe> probe);

    // Back to the state of a fresh start (tests): flags, folders, listeners and the default opener and probe.
    static void Reset();
};

} // namespace Platform
