#pragma once
// Driver scripts: a script plays the real program as a person would, one command a line, and checks what is
// shown. `#` starts a comment; an argument with blanks is written in double quotes (\" and \\ inside them).
//
//     wait FRAMES            let FRAMES frames pass
//     until WHAT [FRAMES]    wait until WHAT is shown; fail after FRAMES (600) frames
//     gone WHAT [FRAMES]     wait until WHAT is no longer shown; fail after FRAMES (600) frames
//     tap WHAT               a real touch at the centre of the shown element named WHAT (or of a shown text that
//                            reads WHAT): down one frame, up the next
//     touch ID X Y           finger ID (0..99) goes down at, or moves to, pixel X Y of the window
//     lift ID                finger ID goes up
//     hold KEY / release KEY a key goes down / up (key names as the input module knows them)
//     type TEXT              text typed into the focused field
//     shot FILE.png          draws this frame and writes it to FILE.png
//     background             the application goes to the background, as when the player switches away
//     foreground             it comes back to the foreground
//     quit                   ends the run, as closing the window does
//     exits FRAMES           the program must quit by itself within FRAMES frames; fails when it does not
//     allow TEXT             an error line containing TEXT does not fail the run (anywhere in it)
//
// WHAT is the name of an active object, the type name of an active component, or a text now shown. The run fails,
// naming the line, when a line fails or an error is logged that no `allow` line excuses; it ends well at `quit` or
// after the last line.
#include <glm/vec2.hpp>

#include "App/LoggedErrors.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// A script that can't be read or parsed: "FILE:LINE: problem".
class ScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct ScriptCommand
{
    enum class Kind
    {
        Wait,
        Until,
        Gone,
        Tap,
        Touch,
        Lift,
        Hold,
        Release,
        Type,
        Shot,
        Background,
        Foreground,
        Exits,
        Quit,
        Allow
    };
    Kind kind = Kind::Wait;
    int line = 0;             // 1-based line of the file
    std::string text;         // WHAT, KEY, TEXT or FILE
    int frames = 0;           // wait, until, gone, exits
    int touchId = 0;          // touch, lift
    glm::vec2 position{0, 0}; // touch
};

struct Script
{
    std::string file; // as named in messages
    std::vector<ScriptCommand> commands;
    std::vector<std::string> allowed; // texts of the allow lines
};

constexpr int kDefaultWaitFrames = 600;
constexpr int kMaxTouchId = 99;
constexpr int kTapTouchId = 100; // the finger of `tap`, apart from those of `touch`

// Parses a script; throws ScriptError naming the file and line of the first fault.
Script ParseScript(std::string_view text, const std::string& file);
// Reads and parses a script file; throws ScriptError.
Script LoadScript(const std::filesystem::path& path);

// What the runner needs from the running program. Positions are pixels of the window, origin top left.
class ScriptHost
{
public:
    virtual ~ScriptHost() = default;
    // Whether an active object of that name, an active component of that type name or a shown text matches.
    virtual bool IsShown(const std::string& what) = 0;
    // The centre of the shown interface element WHAT, or nothing when none is shown or it has no place on screen.
    virtual std::optional<glm::vec2> CentreOf(const std::string& what) = 0;
    virtual void TouchDown(int id, glm::vec2 position) = 0; // a finger already down moves there
    virtual void TouchUp(int id) = 0;
    virtual bool IsKey(const std::string& key) = 0;
    virtual void KeyDown(const std::string& key) = 0;
    virtual void KeyUp(const std::string& key) = 0;
    virtual void TypeText(const std::string& text) = 0;
    // Draws the coming frame and writes it to `file` after it; a failure to write is logged as an error.
    virtual void Screenshot(const std::filesystem::path& file) = 0;
};

// Plays a script one frame at a time. Listens to the log from construction to destruction.
class ScriptRunner
{
public:
    ScriptRunner(Script script, ScriptHost& host);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Call once per frame, before the frame's input is read: runs commands until one takes the frame.
    void Step();

    // The run ended: after the last line or `quit`, or at a failure.
    bool Done() const { return done; }
    // Empty unless the run failed: "FILE:LINE: problem".
    const std::string& Failure() const { return failure; }
    // 0 when the run ended well, 1 when it failed; 1 also when called before the run ended.
    int ExitCode() const { return done && failure.empty() ? 0 : 1; }
    // Marks the run failed at the line now running (the program's own checks: a window closed early and so on).
    void Fail(const std::string& problem);
    // Call once the program has shut down: an error logged after the last step fails the run too, and a run
    // that had not ended fails with "the program ended before the script did".
    void Finish();

    int Frame() const { return frame; }

private:
    bool TakePendingError();
    // Runs the command at `next`; returns true when it takes the rest of this frame.
    bool Run(const ScriptCommand& command);
    bool WaitFor(const ScriptCommand& command, bool shown);
    void CheckKeys();

    Script script;
    ScriptHost& host;
    size_t next = 0;      // the command now running
    int runningLine = 0;  // the line of the command that ran last: errors logged since are put to it
    int frame = 0;        // frames stepped
    int waited = 0;       // frames the running command has waited
    bool tapDown = false; // a tap's finger is down: lift it next frame
    bool started = false;
    bool done = false;
    std::string failure;
    LoggedErrors errors; // those that no allow line excuses
};

} // namespace App
