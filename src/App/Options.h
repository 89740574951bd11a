#pragma once
// The program's command line: vellmor [--data DIR] [--profile DIR] [--scene NAME] [--set FILE:FIELD.PATH=JSON]...
// [--size WxH] [--headless] [--network] [--script FILE] [--wander FRAMES [--seed N] [--allow TEXT]...] [--verbose].
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options
{
    std::filesystem::path dataFolder;    // the assets/ folder; found beside the program when not given
    std::filesystem::path profileFolder; // where the store and other written files go
    std::string scene;                   // the scene to start in; empty: the data's own first scene
    std::vector<std::string> overrides;  // FILE:FIELD.PATH=JSON, applied as each file loads
    int width = 1280;                    // window (or offscreen image) size in pixels
    int height = 720;
    bool headless = false;                  // virtual clocks, no window, no sound device, no network
    bool network = false;                   // headless too: the machine's network (reachability and web requests)
    std::filesystem::path script;           // a driver script to play; empty: none
    int wanderFrames = 0;                   // frames of random play (headless, never with a script); 0: none
    uint64_t wanderSeed = 1;                // the random play's seed
    std::vector<std::string> wanderAllowed; // error lines containing these do not fail the random play
    bool verbose = false;                   // information lines too
};

// What parsing gave: options to run with, or an exit with this code after printing `message` (help, version, a
// bad option) to standard output (code 0) or standard error.
struct ParseResult
{
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

// Parses the command line. `executable` is the program's own path, used to find the data folder.
ParseResult ParseOptions(int argc, const char* const* argv, const std::filesystem::path& executable);

// Parses "WxH" (both 1..16384); false when the text is not that.
bool ParseSize(const std::string& text, int& width, int& height);

// The data folder beside the program: the first "assets" folder holding a "scenes" folder found in the program's
// folder or one above it, or under share/vellmor beside it; then the source tree the program was built from.
// Empty when there is none.
std::filesystem::path FindDataFolder(const std::filesystem::path& executable);

// The running program's own path (from /proc/self/exe; `argv0` when that can't be read).
std::filesystem::path ExecutablePath(const char* argv0);

// The profile folder when none is given: $XDG_DATA_HOME/vellmor or ~/.local/share/vellmor; with no home,
// a "profile" folder in the current one.
std::filesystem::path DefaultProfileFolder();

} // namespace App
