#pragma once
// The error lines of the log, as the script driver and the wanderer judge a run by them: from construction to
// destruction it listens to the log and keeps the first error line that no allowed text excuses, until taken.
// Errors may be logged from any thread.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace App {

class LoggedErrors
{
public:
    // An error line containing one of `allowed` is not kept.
    explicit LoggedErrors(std::vector<std::string> allowed);
    ~LoggedErrors();
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;

    // The first error kept since the last call; empty when there was none.
    std::string Take();

private:
    std::vector<std::string> allowed;
    int listener = 0;
    std::mutex mutex;
    std::string first;
};

} // namespace App
