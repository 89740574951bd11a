/*
 * Turns the command line into Options, or into an exit code with a message for the caller to
 * print. CLI11 writes the arguments into a local Options and a few strings, running the Check
 * functions on their texts as it parses. The rest follows the parse: the size is split, --wander
 * forces headless, and folders that were not given are looked up from the program's path or the
 * environment.
 */
#include "App/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace App {

namespace {

bool IsDataFolder(const std::filesystem::path& folder)
{
    // With an error code passed, a missing or unreadable path counts as no data folder instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder / "scenes", error);
}

// CLI11 checks that a folder given by option exists; the profile folder is made when missing.
std::string CheckFolder(const std::string& text)
{
    std::error_code error;
    if (!std::filesystem::is_directory(text, error))
        return fmt::format("expected a folder, but '{}' is none", text);
    // CLI11 takes an empty string as acceptance and a non-empty one as the error text.
    return {};
}

std::string CheckFile(const std::string& text)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(text, error))
        return fmt::format("expected a file, but '{}' is none", text);
    return {};
}

std::string CheckSize(const std::string& text)
{
    int width = 0, height = 0;
    if (!ParseSize(text, width, height))
        return fmt::format("expected WIDTHxHEIGHT in pixels (1 to 16384 each), found '{}'", text);
    return {};
}

// Checks the shape only, not the JSON. The '=' is searched from the first colon on, so one in the
// file name does not count: in "a=b.json:x=1" the colon is at 8 and the '=' found at 10.
// "b.json:=1" is refused, its field path being empty.
std::string CheckOverride(const std::string& text)
{
    const size_t colon = text.find(':');
    const size_t equals = text.find('=', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || colon == 0 || equals == std::string::npos || equals == colon + 1)
        return fmt::format("expected FILE:FIELD.PATH=JSON, found '{}'", text);
    return {};
}

} // namespace

bool ParseSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: "1280x720" gives 1280 and 720. A second x lands in the height's
    // digits and is refused there.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 == text.size())
        return false;
    auto number = [](std::string_view digits, int& out) {
        // At most five digits keeps the value at 99999 or less, so the sum below can't overflow an
        // int.
        if (digits.size() > 5)
            return false;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 16384)
            return false;
        out = value;
        return true;
    };
    // Both numbers go to locals first, so the caller's width and height stay untouched when either
    // is refused.
    int w = 0, h = 0;
    if (!number(std::string_view(text).substr(0, x), w) || !number(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

std::filesystem::path ExecutablePath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty())
        return self;
    // An empty path makes FindDataFolder skip its climb through the folders.
    if (!argv0)
        return {};
    return std::filesystem::absolute(argv0, error);
}

std::filesystem::path FindDataFolder(const std::filesystem::path& executable)
{
    std::error_code error;
    if (!executable.empty()) {
        // Climbs from the program's real folder. For /opt/v/bin/vellmor it tries
        // /opt/v/bin/assets, then /opt/v/bin/share/vellmor/assets, then the same two under /opt/v,
        // /opt and the root; the first hit wins.
        const std::filesystem::path start = std::filesystem::weakly_canonical(executable, error).parent_path();
        for (std::filesystem::path folder = start;; folder = folder.parent_path()) {
            for (const std::filesystem::path& candidate : {folder / "assets", folder / "share" / "vellmor" / "assets"})
                if (IsDataFolder(candidate))
                    return candidate;
            // The root is its own parent, so without this test the loop would not end. It stands
            // after the candidates so that the root is tried too.
            if (folder == folder.root_path() || folder.empty())
                break;
        }
    }
#ifdef VELLMOR_SOURCE_DIR
    if (IsDataFolder(std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets"))
        return std::filesystem::path(VELLMOR_SOURCE_DIR) / "assets";
#endif
    return {};
}

std::filesystem::path DefaultProfileFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "vellmor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "vellmor";
    return std::filesystem::path("profile");
}

ParseResult ParseOptions(int argc, const char* const* argv, const std::filesystem::path& executable)
{
#ifndef VELLMOR_VERSION
#define VELLMOR_VERSION "0"
#endif
    CLI::App cli{"Vellmor, a fighting game.", "vellmor"};
    cli.set_version_flag("--version", std::string("vellmor ") + VELLMOR_VERSION);
    // CLI11 keeps references to these locals and fills them during the parse, so they must live
    // until then; a field whose option is absent keeps its default.
    Options options;
    std::string data, profile, size, script;
    cli.add_option("--data", data, "The data folder (default: the assets folder beside the program)")
        ->check(CLI::Validator(CheckFolder, "", "folder"))
        ->type_name("DIR");
    cli.add_option("--profile", profile, "Where the store and other written files go (made when missing)")
        ->type_name("DIR");
    cli.add_option("--scene", options.scene, "The scene to start in (default: the first of the build list)")
        ->type_name("NAME");
    cli.add_option("--set", options.overrides,
                   "Overrides one value of an asset as it loads: FILE:FIELD.PATH=JSON (may be repeated)")
        ->check(CLI::Validator(CheckOverride, "", "override"))
        ->type_name("FILE:FIELD.PATH=JSON")
        ->take_all();
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->check(CLI::Validator(CheckSize, "", "size"))
        ->type_name("WxH");
    cli.add_flag("--headless", options.headless,
                 "No window, sound device or browser, and the network reads as unreachable; virtual clocks, the "
                 "same run every time");
    cli.add_flag("--network", options.network,
                 "With --headless: the network is the machine's (reachability and web requests), as with a window");
    cli.add_option("--script", script, "A driver script to play")
        ->check(CLI::Validator(CheckFile, "", "file"))
        ->type_name("FILE");
    // The option is kept in a variable because --seed and --allow refer to it: given without
    // --wander, they are refused.
    CLI::Option* wander =
        cli.add_option("--wander", options.wanderFrames,
                       "Plays FRAMES frames of random taps, keys and pad buttons through every screen, headless and "
                       "offline, and fails on a negative balance, a screen with no way out or a logged error")
            ->check(CLI::Range(1, 100000000))
            ->excludes("--script")
            ->excludes("--network")
            ->type_name("FRAMES");
    cli.add_option("--seed", options.wanderSeed, "The seed of --wander (default 1): the same seed, the same run")
        ->needs(wander)
        ->type_name("N");
    cli.add_option("--allow", options.wanderAllowed,
                   "With --wander: an error line containing TEXT does not fail the run (may be repeated)")
        ->needs(wander)
        ->type_name("TEXT")
        ->take_all();
    cli.add_flag("--verbose", options.verbose, "Shows information lines");

    ParseResult result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help and --version by throwing, with exit code 0.
        result.exitCode = error.get_exit_code();
        if (result.exitCode == 0) {
            // --help and --version
            result.message = error.what();
            // The exception for --version carries the version text itself; the one for --help does
            // not carry the help, which is built here.
            if (dynamic_cast<const CLI::CallForHelp*>(&error))
                result.message = cli.help();
        } else {
            result.message = fmt::format("vellmor: {} (see vellmor --help)", error.what());
        }
        return result;
    }
    // The result can be ignored because CheckSize has already accepted the text.
    if (!size.empty())
        ParseSize(size, options.width, options.height);
    options.script = script;
    // Since --wander excludes --network, forcing headless also keeps the run offline.
    if (options.wanderFrames > 0)
        options.headless = true;
    options.dataFolder = data.empty() ? FindDataFolder(executable) : std::filesystem::path(data);
    if (options.dataFolder.empty()) {
        result.exitCode = 2;
        result.message = "vellmor: no data folder found beside the program; give one with --data DIR";
        return result;
    }
    options.profileFolder = profile.empty() ? DefaultProfileFolder() : std::filesystem::path(profile);
    // The options are moved away here, so nothing may read them afterwards.
    result.options = std::move(options);
    return result;
}

} // namespace App
