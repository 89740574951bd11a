/*
 * Turns the text of a driver script into commands and plays them against a ScriptHost, frame by
 * frame. ParseScript splits each line into words, checks them against a table of command forms and
 * throws at the first fault. ScriptRunner then keeps its place in `next` between calls of Step; a
 * command either takes the frame or lets the following one run in it. Logged errors, failed waits
 * and unknown keys all end in `failure` and `done`, and Finish settles the result after shutdown.
 */
#include "App/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Platform/Services/Application.h"

namespace App {

namespace {

using Kind = ScriptCommand::Kind;

// Command names and their arguments, as the messages show them.
struct CommandForm
{
    const char* name;
    Kind kind;
    const char* usage;
    // Both counts leave out the command word itself. ParseCommand checks them before it reads
    // `words[1]` and beyond, so too low a minimum here would let it read past the end.
    size_t minArguments;
    size_t maxArguments;
};

constexpr CommandForm kForms[] = {
    {"wait", Kind::Wait, "wait FRAMES", 1, 1},
    {"until", Kind::Until, "until WHAT [FRAMES]", 1, 2},
    {"gone", Kind::Gone, "gone WHAT [FRAMES]", 1, 2},
    {"tap", Kind::Tap, "tap WHAT", 1, 1},
    {"touch", Kind::Touch, "touch ID X Y", 3, 3},
    {"lift", Kind::Lift, "lift ID", 1, 1},
    {"hold", Kind::Hold, "hold KEY", 1, 1},
    {"release", Kind::Release, "release KEY", 1, 1},
    {"type", Kind::Type, "type TEXT", 1, 1},
    {"shot", Kind::Shot, "shot FILE.png", 1, 1},
    {"background", Kind::Background, "background", 0, 0},
    {"foreground", Kind::Foreground, "foreground", 0, 0},
    {"exits", Kind::Exits, "exits FRAMES", 1, 1},
    {"quit", Kind::Quit, "quit", 0, 0},
    {"allow", Kind::Allow, "allow TEXT", 1, 1},
};

std::string CommandNames()
{
    std::string names;
    for (const CommandForm& form : kForms)
        names += (names.empty() ? "" : ", ") + std::string(form.name);
    return names;
}

// Splits a line into words: blanks separate, double quotes hold blanks, `#` outside quotes starts a comment.
std::vector<std::string> SplitWords(std::string_view line, const std::string& where)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so files with CRLF line ends parse alike.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Only a `#` at the start of a word gets here; `a#b` stays one word.
        if (c == '#')
            break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash; before any other
                // character it is kept as it stands.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    d = line[i++];
                word += d;
            }
            if (!closed)
                throw ScriptError(fmt::format("{}: expected a closing double quote", where));
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                throw ScriptError(fmt::format("{}: expected a blank after the closing double quote", where));
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool ParseInt(const std::string& text, int& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so `12x` fails, as do an empty text and a number too large
    // for int.
    return error == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out)
{
    if (text.empty())
        return false;
    std::istringstream in(text);
    // The classic locale keeps the point as the decimal sign, whatever locale the program has set.
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

int Frames(const std::string& text, const std::string& where, const char* usage)
{
    int frames = 0;
    if (!ParseInt(text, frames) || frames < 0)
        throw ScriptError(
            fmt::format("{}: {}: expected FRAMES as a whole number of 0 or more, found '{}'", where, usage, text));
    return frames;
}

int TouchId(const std::string& text, const std::string& where, const char* usage)
{
    int id = 0;
    if (!ParseInt(text, id) || id < 0 || id > kMaxTouchId)
        throw ScriptError(fmt::format("{}: {}: expected ID as a whole number from 0 to {}, found '{}'", where, usage,
                                      kMaxTouchId, text));
    return id;
}

bool EndsWithPng(const std::string& file)
{
    // Five characters is the least: `.png` alone has no name before the ending.
    if (file.size() < 5)
        return false;
    std::string end = file.substr(file.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return end == ".png";
}

ScriptCommand ParseCommand(const std::vector<std::string>& words, int line, const std::string& where)
{
    const CommandForm* form = nullptr;
    for (const CommandForm& candidate : kForms)
        if (words[0] == candidate.name)
            form = &candidate;
    if (!form)
        throw ScriptError(
            fmt::format("{}: unknown command '{}' (expected one of {})", where, words[0], CommandNames()));
    const size_t arguments = words.size() - 1;
    if (arguments < form->minArguments || arguments > form->maxArguments)
        throw ScriptError(fmt::format("{}: expected '{}', found {} argument{}", where, form->usage, arguments,
                                      arguments == 1 ? "" : "s"));
    ScriptCommand command;
    command.kind = form->kind;
    command.line = line;
    switch (form->kind) {
    case Kind::Wait:
    case Kind::Exits:
        command.frames = Frames(words[1], where, form->usage);
        break;
    case Kind::Until:
    case Kind::Gone:
        command.text = words[1];
        command.frames = arguments == 2 ? Frames(words[2], where, form->usage) : kDefaultWaitFrames;
        break;
    case Kind::Touch:
        command.touchId = TouchId(words[1], where, form->usage);
        if (!ParseFloat(words[2], command.position.x) || !ParseFloat(words[3], command.position.y))
            throw ScriptError(fmt::format("{}: {}: expected X and Y as numbers of pixels, found '{}' '{}'", where,
                                          form->usage, words[2], words[3]));
        break;
    case Kind::Lift:
        command.touchId = TouchId(words[1], where, form->usage);
        break;
    case Kind::Shot:
        if (!EndsWithPng(words[1]))
            throw ScriptError(
                fmt::format("{}: {}: expected a file name ending in .png, found '{}'", where, form->usage, words[1]));
        command.text = words[1];
        break;
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Quit:
        break;
    // Tap, hold, release, type and allow land here, each with one text. An empty `allow` text
    // would be contained in every error line and so excuse them all.
    default:
        if (words[1].empty())
            throw ScriptError(fmt::format("{}: {}: expected a text that is not empty", where, form->usage));
        command.text = words[1];
        break;
    }
    return command;
}

} // namespace

Script ParseScript(std::string_view text, const std::string& file)
{
    Script script;
    script.file = file;
    int lineNumber = 0;
    size_t start = 0;
    // For a text of 5 characters without a line break, `end` is 5 and `start` becomes 6, which
    // ends the loop. A text that ends in a line break gives one more, empty line, which has no
    // words.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        const std::string where = fmt::format("{}:{}", file, lineNumber);
        const std::vector<std::string> words = SplitWords(line, where);
        if (words.empty())
            continue;
        ScriptCommand command = ParseCommand(words, lineNumber, where);
        // Allow lines go to their own list, so they take no frame and hold from the start of the
        // run, wherever they stand.
        if (command.kind == Kind::Allow)
            script.allowed.push_back(command.text);
        else
            script.commands.push_back(std::move(command));
    }
    return script;
}

Script LoadScript(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ScriptError(fmt::format("{}: the script can't be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path.string());
}

// `errors` is built from the member `script`, not from the moved-from parameter, so `script` must
// stay declared before `errors` in the class.
ScriptRunner::ScriptRunner(Script script_, ScriptHost& host_)
    : script(std::move(script_)), host(host_), errors(script.allowed)
{}

ScriptRunner::~ScriptRunner() = default;

// Turns an error from the log into a failure. Step calls this before it runs new commands, so
// `runningLine` still names the command that ran last when the error came up.
bool ScriptRunner::TakePendingError()
{
    const std::string error = errors.Take();
    if (error.empty())
        return false;
    Fail(fmt::format("an error was logged: {}", error));
    return true;
}

// The first problem wins; later calls change nothing. Lines count from 1, so a `runningLine` of 0
// means that no command has run yet.
void ScriptRunner::Fail(const std::string& problem)
{
    if (!failure.empty())
        return;
    failure = runningLine ? fmt::format("{}:{}: {}", script.file, runningLine, problem)
                          : fmt::format("{}: before the first line: {}", script.file, problem);
    done = true;
}

// Errors are taken first, so one logged during shutdown fails even a run that waits at `exits`.
// After `quit` or the last line `done` is already set, yet a late error still fills `failure` and
// turns ExitCode to 1.
void ScriptRunner::Finish()
{
    TakePendingError();
    // Quitting by itself is what an `exits` line waits for.
    if (!done && next < script.commands.size() && script.commands[next].kind == Kind::Exits)
        done = true;
    if (!done)
        Fail("the program ended before the script did");
}

// Checks the key names before the first command runs, so a mistyped key near the end of a script
// fails at once. `failure` is written directly because Fail would use `runningLine`, still 0 here,
// and not the command's own line.
void ScriptRunner::CheckKeys()
{
    for (const ScriptCommand& command : script.commands) {
        if ((command.kind == Kind::Hold || command.kind == Kind::Release) && !host.IsKey(command.text)) {
            failure = fmt::format("{}:{}: unknown key '{}'", script.file, command.line, command.text);
            done = true;
            return;
        }
    }
}

void ScriptRunner::Step()
{
    if (done)
        return;
    if (!started) {
        started = true;
        CheckKeys();
        if (done)
            return;
    }
    if (TakePendingError())
        return;
    ++frame;
    // `next` goes up here only for commands that let the frame go on. Those that take the frame
    // move it themselves in Run, or leave it so that they run again next frame.
    while (!done && next < script.commands.size()) {
        if (Run(script.commands[next]))
            return;
        if (!done)
            ++next;
    }
    // When the last command took its frame, the run ends one Step later, so TakePendingError above
    // still catches errors logged in that frame.
    if (next >= script.commands.size())
        done = true;
}

// The host is asked before the count is checked: with FRAMES 2 it is asked in three frames and the
// wait fails in the third; with 0 it is asked once. `waited` goes back to 0 on success because the
// next command shares it.
bool ScriptRunner::WaitFor(const ScriptCommand& command, bool shown)
{
    if (host.IsShown(command.text) == shown) {
        waited = 0;
        return false;
    }
    if (waited >= command.frames) {
        Fail(fmt::format("'{}' was {} after {} frames", command.text, shown ? "not shown" : "still shown",
                         command.frames));
        return true;
    }
    ++waited;
    return true;
}

// Each command that acts takes its frame, so that the program sees one input change at a time.
bool ScriptRunner::Run(const ScriptCommand& command)
{
    runningLine = command.line;
    switch (command.kind) {
    case Kind::Wait:
        // `wait 2` holds two frames; in the third the count is reset and the next command runs in
        // that same frame. `wait 0` takes no frame.
        if (waited >= command.frames) {
            waited = 0;
            return false;
        }
        ++waited;
        return true;
    case Kind::Until:
        return WaitFor(command, true);
    case Kind::Gone:
        return WaitFor(command, false);
    case Kind::Tap:
        // Second frame of a tap: the finger goes up without a new search for the element, which
        // may have gone since. `next` moves only now, as the first frame leaves the tap in place.
        if (tapDown) {
            host.TouchUp(kTapTouchId);
            tapDown = false;
            ++next;
            return true;
        }
        if (auto centre = host.CentreOf(command.text)) {
            host.TouchDown(kTapTouchId, *centre);
            tapDown = true;
        } else {
            Fail(fmt::format("'{}' is not an element shown on the screen", command.text));
        }
        return true;
    case Kind::Touch:
        host.TouchDown(command.touchId, command.position);
        break;
    case Kind::Lift:
        host.TouchUp(command.touchId);
        break;
    case Kind::Hold:
        host.KeyDown(command.text);
        break;
    case Kind::Release:
        host.KeyUp(command.text);
        break;
    case Kind::Type:
        host.TypeText(command.text);
        break;
    case Kind::Shot:
        host.Screenshot(command.text);
        break;
    case Kind::Background:
    case Kind::Foreground:
        Platform::Application::NotifyPause(command.kind == Kind::Background);
        break;
    case Kind::Exits:
        // Waiting here can only run out. The good end comes from Finish, called while this command
        // is still the one at `next`.
        if (waited >= command.frames) {
            Fail(fmt::format("the program did not quit within {} frames", command.frames));
            return true;
        }
        ++waited;
        return true;
    case Kind::Quit:
        next = script.commands.size();
        done = true;
        return true;
    case Kind::Allow:
        return false;
    }
    ++next;
    return true;
}

} // namespace App
