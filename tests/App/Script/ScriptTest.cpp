/*
 * Checks the script language in two halves: parsing text into commands, or into an error that
 * names file and line, and running those commands one frame at a time. The running half works
 * against a fake program that notes each input with its frame number, so an expected journal fixes
 * both order and timing. In each frame the test changes the fake first and the runner steps after,
 * so a change made at frame 30 is seen by the step of frame 30. Logged errors and the paused state
 * go through process-wide services rather than through the fake.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "App/Script.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"

namespace {

using App::ParseScript;
using App::Script;
using App::ScriptCommand;
using App::ScriptError;
using App::ScriptRunner;
using Kind = ScriptCommand::Kind;

// Gives the error's message, or an empty text when parsing succeeds. No expected message in the
// table is empty, so a bad script that parses still fails its case. Exceptions of other types pass
// through and fail the test.
std::string ParseFailure(const std::string& text)
{
    try {
        ParseScript(text, "t.script");
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "";
}

TEST(ScriptParse, ReadsEveryCommandWithQuotesCommentsAndDefaults)
{
    // In a raw string the backslashes reach the parser as written, so the escapes in the type line
    // are undone by the parser, not by C++.
    const Script script = ParseScript(R"(# a comment
wait 3
until "Play Button"   # trailing comment
until Title 20
gone Loading
tap Play
touch 2 10.5 -4
lift 2
hold Escape
release Escape
type "say \"hi\" \\ there"

allow "no sound device"
shot out/first.PNG
quit
)",
                                      "t.script");
    // The allow line goes to script.allowed and is not counted here. This must be an ASSERT, since
    // the checks below index up to c[11].
    ASSERT_EQ(script.commands.size(), 12u);
    const ScriptCommand* c = script.commands.data();
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 3);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::Until);
    EXPECT_EQ(c[1].text, "Play Button");
    EXPECT_EQ(c[1].frames, App::kDefaultWaitFrames);
    EXPECT_EQ(c[2].frames, 20);
    EXPECT_EQ(c[3].kind, Kind::Gone);
    EXPECT_EQ(c[3].frames, App::kDefaultWaitFrames);
    EXPECT_EQ(c[4].kind, Kind::Tap);
    EXPECT_EQ(c[5].kind, Kind::Touch);
    EXPECT_EQ(c[5].touchId, 2);
    EXPECT_FLOAT_EQ(c[5].position.x, 10.5f);
    EXPECT_FLOAT_EQ(c[5].position.y, -4.0f);
    EXPECT_EQ(c[6].kind, Kind::Lift);
    EXPECT_EQ(c[7].kind, Kind::Hold);
    EXPECT_EQ(c[8].kind, Kind::Release);
    EXPECT_EQ(c[9].text, "say \"hi\" \\ there");
    EXPECT_EQ(c[10].kind, Kind::Shot);
    EXPECT_EQ(c[10].line, 14);
    EXPECT_EQ(c[11].kind, Kind::Quit);
    ASSERT_EQ(script.allowed.size(), 1u);
    EXPECT_EQ(script.allowed[0], "no sound device");
}

TEST(ScriptParse, NamesFileLineAndWhatWasExpected)
{
    // Each message is looked for as a part of the whole, so several rows check just the end of it.
    // Finger ids stop at 99 because the runner taps with finger 100, as the journal of the first
    // run test shows.
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"wait 1\njump 3", "t.script:2: unknown command 'jump' (expected one of wait, until,"},
        {"wait", "t.script:1: expected 'wait FRAMES', found 0 arguments"},
        {"wait -1", "t.script:1: wait FRAMES: expected FRAMES as a whole number of 0 or more, found '-1'"},
        {"wait 2x", "found '2x'"},
        {"until A B", "until WHAT [FRAMES]: expected FRAMES"},
        {"tap", "expected 'tap WHAT', found 0 arguments"},
        {"tap a b", "found 2 arguments"},
        {"touch 1 2", "expected 'touch ID X Y'"},
        {"touch 100 1 1", "expected ID as a whole number from 0 to 99, found '100'"},
        {"touch 1 x 1", "expected X and Y as numbers of pixels, found 'x' '1'"},
        {"touch 1 nan 1", "expected X and Y as numbers"},
        {"lift -2", "expected ID as a whole number"},
        {"shot picture.jpg", "expected a file name ending in .png, found 'picture.jpg'"},
        {"quit now", "expected 'quit', found 1 argument"},
        {"type \"open", "t.script:1: expected a closing double quote"},
        {"tap \"a\"b", "expected a blank after the closing double quote"},
        {"type \"\"", "type TEXT: expected a text that is not empty"},
    };
    for (const auto& c : cases) {
        const std::string failure = ParseFailure(c.text);
        EXPECT_NE(failure.find(c.message), std::string::npos) << c.text << " gave: " << failure;
    }
}

TEST(ScriptParse, ReadsAFileAndNamesAMissingOne)
{
    // The try block below would pass silently if nothing were thrown, so the throw is checked
    // separately.
    EXPECT_THROW(App::LoadScript("/nonexistent/x.script"), ScriptError);
    try {
        App::LoadScript("/nonexistent/x.script");
    } catch (const ScriptError& error) {
        // No line number follows the file name, as no line was read.
        EXPECT_STREQ(error.what(), "/nonexistent/x.script: the script can't be read");
    }
}

// A program stand-in that keeps a journal of what the runner did, frame by frame.
class FakeHost : public App::ScriptHost
{
public:
    // Kept apart from places so that a test can give an element a position without showing it.
    std::set<std::string> shown;
    std::map<std::string, glm::vec2> places;
    std::vector<std::string> journal;
    // Runs on when several runners share one host, and Play's limit is compared with this total,
    // not with the frames of one call.
    int frame = 0;

    bool IsShown(const std::string& what) override { return shown.count(what) > 0; }
    std::optional<glm::vec2> CentreOf(const std::string& what) override
    {
        auto it = places.find(what);
        if (it == places.end() || !shown.count(what))
            return std::nullopt;
        return it->second;
    }
    void TouchDown(int id, glm::vec2 p) override { Note(fmt::format("down {} {} {}", id, p.x, p.y)); }
    void TouchUp(int id) override { Note(fmt::format("up {}", id)); }
    // Just these two keys exist here, so any other name serves as an unknown key.
    bool IsKey(const std::string& key) override { return key == "Escape" || key == "A"; }
    void KeyDown(const std::string& key) override { Note("hold " + key); }
    void KeyUp(const std::string& key) override { Note("release " + key); }
    void TypeText(const std::string& text) override { Note("type " + text); }
    void Screenshot(const std::filesystem::path& file) override { Note("shot " + file.string()); }

    void Note(const std::string& what) { journal.push_back(fmt::format("{}: {}", frame, what)); }

    // Steps until the run ends (or a frame limit); `each` runs before each step, as the program's frame would.
    template <class F>
    void Play(ScriptRunner& runner, F each, int limit = 5000)
    {
        // The limit stops a runner that would wait for good. The frame is raised before the step,
        // so the first step is frame 1.
        while (!runner.Done() && frame < limit) {
            ++frame;
            each(frame);
            runner.Step();
        }
    }
    void Play(ScriptRunner& runner)
    {
        Play(runner, [](int) {});
    }
};

TEST(ScriptRun, EachInputTakesAFrameAndTapIsDownThenUpAtTheCentre)
{
    FakeHost host;
    host.shown = {"Play"};
    host.places["Play"] = {40, 30};
    ScriptRunner runner(ParseScript("hold A\nrelease A\ntap Play\ntouch 3 1 2\ntouch 3 5 6\nlift 3\ntype hi\nwait 2\n"
                                    "shot a.png\n",
                                    "t.script"),
                        host);
    host.Play(runner);
    EXPECT_TRUE(runner.Done());
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Failure();
    // A tap takes two frames, 3 and 4. The second touch with finger 3 is another down without an
    // up between, which is how a script moves a finger. The wait takes frames 9 and 10, so the
    // shot falls on 11.
    const std::vector<std::string> expected = {
        "1: hold A",     "2: release A", "3: down 100 40 30", "4: up 100",      "5: down 3 1 2",
        "6: down 3 5 6", "7: up 3",      "8: type hi",        "11: shot a.png",
    };
    EXPECT_EQ(host.journal, expected);
}

TEST(ScriptRun, UntilAndGoneWaitForTheStateAndGiveUpAfterTheirFrames)
{
    FakeHost host;
    ScriptRunner runner(ParseScript("until Menu\ngone Menu 5\ntype done\n", "t.script"), host);
    // Menu shows at frame 30 and goes at frame 33.
    host.Play(runner, [&](int frame) {
        if (frame == 30)
            host.shown.insert("Menu");
        if (frame == 33)
            host.shown.erase("Menu");
    });
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Failure();
    // A wait that is met costs no frame of its own: Menu goes just before step 33, and that same
    // step passes gone and types.
    EXPECT_EQ(host.journal, std::vector<std::string>{"33: type done"});

    FakeHost late;
    ScriptRunner timeout(ParseScript("wait 1\n\nuntil Menu 10\ntype never\n", "t.script"), late);
    late.Play(timeout);
    EXPECT_EQ(timeout.ExitCode(), 1);
    EXPECT_EQ(timeout.Failure(), "t.script:3: 'Menu' was not shown after 10 frames");
    // Frame 1 is the wait; frames 2..12 look for the menu: the first look and ten more frames.
    EXPECT_EQ(late.frame, 12);
    EXPECT_TRUE(late.journal.empty());

    FakeHost stays;
    stays.shown = {"Splash"};
    // With 0 frames the runner still looks once, then gives up.
    ScriptRunner gone(ParseScript("gone Splash 0\n", "t.script"), stays);
    stays.Play(gone);
    EXPECT_EQ(gone.Failure(), "t.script:1: 'Splash' was still shown after 0 frames");
}

TEST(ScriptRun, TapOnSomethingNotShownFailsNamingTheLine)
{
    FakeHost host;
    // Has a position but is missing from shown, so CentreOf gives nothing and the tap has to fail.
    host.places["Hidden"] = {1, 1};
    ScriptRunner runner(ParseScript("wait 1\ntap Hidden\n", "t.script"), host);
    host.Play(runner);
    EXPECT_EQ(runner.Failure(), "t.script:2: 'Hidden' is not an element shown on the screen");
    EXPECT_TRUE(host.journal.empty());
}

TEST(ScriptRun, UnknownKeyFailsBeforeAnythingRuns)
{
    FakeHost host;
    ScriptRunner runner(ParseScript("type x\nhold A\nrelease Hyper\n", "t.script"), host);
    host.Play(runner);
    EXPECT_EQ(runner.Failure(), "t.script:3: unknown key 'Hyper'");
    EXPECT_TRUE(host.journal.empty());
}

TEST(ScriptRun, QuitEndsTheRunAndSkipsTheRest)
{
    FakeHost host;
    ScriptRunner runner(ParseScript("type a\nquit\ntype b\n", "t.script"), host);
    host.Play(runner);
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_EQ(host.journal, std::vector<std::string>{"1: type a"});
}

TEST(ScriptRun, ExitsWaitsForTheProgramToQuitByItselfAndBackgroundSendsItAway)
{
    FakeHost host;
    {
        ScriptRunner runner(ParseScript("background\nforeground\nexits 10\n", "t.script"), host);
        std::vector<bool> paused;
        host.Play(
            runner, [&](int) { paused.push_back(Platform::Application::isPaused()); }, 5);
        // The state is read before each step: background runs in step 1 and is seen at frame 2,
        // foreground runs in step 2 and is seen at frame 3. The limit of 5 then stops Play while
        // exits is still waiting.
        EXPECT_EQ(paused, (std::vector<bool>{false, true, false, false, false}));
        EXPECT_FALSE(runner.Done()); // still waiting for the program to quit
        runner.Finish();             // it did
        EXPECT_EQ(runner.ExitCode(), 0);
    }
    {
        ScriptRunner stays(ParseScript("exits 3\n", "t.script"), host);
        host.Play(stays);
        EXPECT_EQ(stays.Failure(), "t.script:1: the program did not quit within 3 frames");
    }
    // The paused state belongs to the process, not to the host, so it is cleared for the tests
    // that follow.
    Platform::Application::Reset();
}

TEST(ScriptRun, ALoggedErrorFailsAtItsLineUnlessAllowed)
{
    Log::Capture quiet;
    FakeHost host;
    ScriptRunner runner(ParseScript("allow \"no sound\"\ntype a\nwait 5\ntype b\n", "t.script"), host);
    host.Play(runner, [&](int frame) {
        if (frame == 2)
            Log::Error("Audio: no sound device here");
        if (frame == 4)
            Log::Warning("just a warning");
        if (frame == 5)
            Log::Error("Ui: the template 'x' is missing");
    });
    EXPECT_EQ(runner.ExitCode(), 1);
    EXPECT_EQ(runner.Failure(), "t.script:3: an error was logged: Ui: the template 'x' is missing");
    EXPECT_EQ(host.journal, std::vector<std::string>{"1: type a"});
}

TEST(ScriptRun, FinishCatchesLateErrorsAndARunCutShort)
{
    Log::Capture quiet;
    FakeHost host;
    {
        ScriptRunner runner(ParseScript("type a\n", "t.script"), host);
        host.Play(runner);
        ASSERT_EQ(runner.ExitCode(), 0);
        // The script has already ended with code 0, yet Finish still turns the result into a
        // failure, charged to the last line that ran.
        Log::Error("Storage: can't write the store");
        runner.Finish();
        EXPECT_EQ(runner.Failure(), "t.script:1: an error was logged: Storage: can't write the store");
    }
    {
        // The error logged in the block above does not count against this runner, which was made
        // after it.
        ScriptRunner cut(ParseScript("wait 100\n", "t.script"), host);
        cut.Step();
        cut.Finish();
        EXPECT_EQ(cut.Failure(), "t.script:1: the program ended before the script did");
    }
    {
        ScriptRunner early(ParseScript("wait 1\n", "t.script"), host);
        Log::Error("Assets: bad file");
        // No step was taken, so there is no line to charge the error to and the message says so
        // instead.
        early.Finish();
        EXPECT_EQ(early.Failure(), "t.script: before the first line: an error was logged: Assets: bad file");
    }
}

} // namespace
