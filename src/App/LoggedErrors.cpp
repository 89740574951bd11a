/*
 * Filters the log's lines down to one remembered error, written under the mutex by the
 * constructor's listener and handed out by Take, which empties the slot for the next one.
 */
#include "App/LoggedErrors.h"

#include <algorithm>

#include "Platform/Log/Log.h"

namespace App {

LoggedErrors::LoggedErrors(std::vector<std::string> allowed_) : allowed(std::move(allowed_))
{
    listener = Log::AddListener([this](Log::Level level, std::string_view text) {
        if (level != Log::Level::Error)
            return;
        // Matches by substring, so an empty allowed text excuses every error.
        if (std::any_of(allowed.begin(), allowed.end(),
                        [&](const std::string& a) { return text.find(a) != std::string_view::npos; }))
            return;
        std::lock_guard lock(mutex);
        if (first.empty())
            first = std::string(text);
    });
}

LoggedErrors::~LoggedErrors()
{
    Log::RemoveListener(listener);
}

std::string LoggedErrors::Take()
{
    std::string error;
    std::lock_guard lock(mutex);
    error.swap(first);
    return error;
}

} // namespace App
