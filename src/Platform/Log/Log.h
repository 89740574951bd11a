#pragma once
// The platform log: plain English lines at information, warning and error level. Information lines are shown
// only with --verbose and are not even formatted below the threshold; warnings and errors go to standard error.
// Listeners (the script driver, tests) see every line that passes the threshold, errors always.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level
{
    Info,
    Warning,
    Error
};

// Whether information lines are written (false by default).
bool InfoEnabled();
void SetInfoEnabled(bool enabled);

void Write(Level level, std::string_view text);

// Adds a listener called for each line written; returns an id for RemoveListener.
int AddListener(std::function<void(Level, std::string_view)> listener);
void RemoveListener(int id);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args)
{
    if (InfoEnabled())
        Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

// Collects the lines written while it lives; for tests.
class Capture
{
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    struct Line
    {
        Level level;
        std::string text;
    };
    std::vector<Line> lines;
    bool Contains(std::string_view text, Level level) const;
    bool Contains(std::string_view text) const;
    size_t Count(Level level) const;

private:
    int id;
};

} // namespace Log
