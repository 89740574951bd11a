/*
 * Writes log lines to standard error through one spdlog logger, then hands the same text to the
 * registered listeners. The information switch is an atomic flag that Info tests before it formats
 * and Write tests again. The logger and the listener list are built on first use, so other static
 * objects may log while they are being constructed. Capture is itself a listener that stores
 * copies of the lines.
 */
#include "Platform/Log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace Log {

namespace {

std::atomic<bool> infoEnabled{false};

struct Listeners
{
    std::mutex mutex;
    std::vector<std::pair<int, std::function<void(Level, std::string_view)>>> entries;
    int nextId = 1;
};

Listeners& TheListeners()
{
    static Listeners listeners;
    return listeners;
}

spdlog::logger& Logger()
{
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made =
            std::make_shared<spdlog::logger>("vellmor", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        // A warning with the text "low memory" comes out as "warning: low memory", with only the
        // level word coloured.
        made->set_pattern("%^%l%$: %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *logger;
}

} // namespace

bool InfoEnabled()
{
    return infoEnabled.load(std::memory_order_relaxed);
}

void SetInfoEnabled(bool enabled)
{
    infoEnabled.store(enabled, std::memory_order_relaxed);
}

void Write(Level level, std::string_view text)
{
    // Callers may reach Write without going through Info, so the switch is tested here too.
    if (level == Level::Info && !InfoEnabled())
        return;
    switch (level) {
    case Level::Info:
        // The text is passed as an argument, not as the format, so braces in it are printed as
        // they stand.
        Logger().info("{}", text);
        break;
    case Level::Warning:
        Logger().warn("{}", text);
        break;
    case Level::Error:
        Logger().error("{}", text);
        break;
    }
    Listeners& listeners = TheListeners();
    // Listeners are called from a copy after the lock is released, so one of them may log, or add
    // or remove a listener, without locking the mutex twice.
    std::vector<std::function<void(Level, std::string_view)>> copy;
    {
        std::lock_guard lock(listeners.mutex);
        for (auto& entry : listeners.entries)
            copy.push_back(entry.second);
    }
    for (auto& listener : copy)
        listener(level, text);
}

int AddListener(std::function<void(Level, std::string_view)> listener)
{
    Listeners& listeners = TheListeners();
    std::lock_guard lock(listeners.mutex);
    const int id = listeners.nextId++;
    listeners.entries.emplace_back(id, std::move(listener));
    return id;
}

void RemoveListener(int id)
{
    Listeners& listeners = TheListeners();
    std::lock_guard lock(listeners.mutex);
    std::erase_if(listeners.entries, [id](const auto& entry) { return entry.first == id; });
}

Capture::Capture()
{
    // The lambda keeps the address of this object, so the destructor must remove the listener and
    // a Capture can't be copied.
    id = AddListener([this](Level level, std::string_view text) { lines.push_back({level, std::string(text)}); });
}

Capture::~Capture()
{
    RemoveListener(id);
}

bool Capture::Contains(std::string_view text, Level level) const
{
    return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

bool Capture::Contains(std::string_view text) const
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

size_t Capture::Count(Level level) const
{
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.level == level; }));
}

} // namespace Log
