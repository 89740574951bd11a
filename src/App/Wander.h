#pragma once
// Wandering: the program played by random hands for a number of frames, to find what no script thought of. Each
// frame it may tap (mostly on a shown button, so that it gets somewhere; sometimes anywhere),
// drag a finger, hold and release keys of the controls and menus, press the buttons and stick of a pad, or send
// the program to the background and back. The same seed plays the same run.
//
// Of the shown buttons it picks the least tapped most often. It remembers where each button, key and pad button
// last led (after a tap on a button it waits a moment to see): one whose last press opened a screen already entered
// many times (Back to the main menu, Escape to the pause screen) loses weight by as many visits, so that a run gets
// past screens that take several presses in a row to leave forwards, and fights go on to their end. Buttons that
// the host marks as leading towards a fight that ends by itself are tapped more often.
//
// A fight with a round clock is played to its end: on its pause screen the hands seek what led back into the fight
// before. A fight that no clock ends (training, challenges, the tutorial) is left once it has held the input for
// `leaveFightFrames`: the hands pause it with player 1's start and tap through the pause screen, avoiding what led
// back into the fight, until the fight is gone. So a long run spends its frames on the screens after a fight as well.
//
// It watches three things and fails, naming the frame and the screen, on the first that goes wrong:
//   - the coin balance is never negative (read every frame);
//   - no screen keeps the input for `stuckFrames` frames on end: that screen has no way out;
//   - no error is logged that no allowed text excuses (as with a driver script).
// Every screen it enters is written to standard output as "wander: frame N: SCREEN".
#include <glm/vec2.hpp>

#include "App/LoggedErrors.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// The longest one screen may keep the input: 24,000 frames, 400 s at 60 frames a second. The longest a screen
// holds by design is a battle of three rounds that all run out the clock (3 × 99 s, with round calls and the
// ending about 19,500 frames); everything else ends sooner or gives way to a pause screen, which counts as
// another screen.
constexpr int kStuckFrames = 24000;
// A minute of a fight without a clock: about as long as a timed fight of random hands lasts with rounds of 20 s.
constexpr int kLeaveFightFrames = 3600;

struct WanderSettings
{
    uint64_t seed = 1;
    int frames = 0;                           // frames to play
    int stuckFrames = kStuckFrames;           // see kStuckFrames
    std::vector<std::string> allowed;         // an error line containing one of these does not fail the run
    int leaveFightFrames = kLeaveFightFrames; // see kLeaveFightFrames
};

// What the wanderer sees of the running program and how it acts on it. Positions are window pixels, origin top
// left.
class WanderHost
{
public:
    virtual ~WanderHost() = default;

    // The screen that holds the input now: a name to show, and an instance that changes whenever the screen is
    // made anew (the same name entered again is another visit).
    struct Screen
    {
        std::string name;
        uint64_t instance = 0;
        bool operator==(const Screen&) const = default;
    };
    virtual Screen CurrentScreen() = 0;
    // The coin balance; nothing while there is no wallet.
    virtual std::optional<int64_t> Balance() = 0;
    // Shown elements that take a tap, each with a name that stays the same across visits. A preferred one leads
    // towards a fight that ends by itself, and so to the screens after it.
    struct Target
    {
        std::string name;
        glm::vec2 centre{0, 0};
        bool preferred = false;
    };
    virtual std::vector<Target> Targets() = 0;
    virtual glm::vec2 WindowSize() = 0;
    // The fight that holds the input, playing or on its pause screen (None for any other screen), and whether a round
    // clock ends it.
    struct Fight
    {
        enum class State
        {
            None,
            Playing,
            Paused
        };
        State state = State::None;
        bool clock = false;
    };
    virtual Fight CurrentFight() = 0;

    virtual void TouchDown(int id, glm::vec2 position) = 0; // a finger already down moves there
    virtual void TouchUp(int id) = 0;
    virtual void KeyDown(const std::string& key) = 0;
    virtual void KeyUp(const std::string& key) = 0;
    // Pad buttons by index into PadButtons(), the stick in -1..1 (y up).
    virtual void PadButton(int button, bool down) = 0;
    virtual void PadStick(glm::vec2 value) = 0;
    virtual void SendToBackground(bool background) = 0;
};

// The keys the wanderer presses: both players' controls, the menus' keys, and a few that nothing binds.
const std::vector<std::string>& WanderKeys();
// How many pad buttons a host offers (indices 0..count-1).
constexpr int kWanderPadButtons = 15;

class Wanderer
{
public:
    // `out` receives the log lines ("wander: ..."). Listens to the log for errors from construction to destruction.
    Wanderer(WanderSettings settings, WanderHost& host, std::function<void(std::string_view)> out);
    ~Wanderer();
    Wanderer(const Wanderer&) = delete;
    Wanderer& operator=(const Wanderer&) = delete;

    // Call once per frame, before the frame's input is read: checks the last frame, then acts for this one.
    void Step();
    // All frames played, or a failure.
    bool Done() const { return done; }
    // Empty unless the run failed: "frame N on SCREEN: problem".
    const std::string& Failure() const { return failure; }
    // Call once the program has shut down: checks the last frame's errors and writes the summary line
    // ("wander: played N frames; lowest balance B coins; screens entered: ...", without the balance while there
    // never was a wallet). `quitByItself`: the game asked to quit before the run's end, which is a
    // way out like any other.
    void Finish(bool quitByItself);
    int ExitCode() const { return failure.empty() ? 0 : 1; }

    int Frame() const { return frame; }
    // Names of the screens entered, in the order first entered.
    const std::vector<std::string>& ScreensEntered() const { return screensEntered; }

private:
    struct Finger
    {
        int id = 0;
        glm::vec2 from{0, 0}, to{0, 0};
        int frames = 0, left = 0; // frames of the stroke, and left of it
    };
    struct Held
    {
        enum class Kind
        {
            Key,
            PadButton,
            Stick
        };
        Kind kind = Kind::Key;
        int index = 0; // key or pad button
        int left = 0;  // frames until released
    };

    uint64_t Next();
    int Below(int n); // 0..n-1
    bool Chance(int perMille);
    size_t Pick(const std::vector<int>& weights); // an index, each as likely as its weight
    int SeenWhereLed(const std::string& press);   // visits to the screen the press last opened; 0 when none
    int Weight(const WanderHost::Target& target); // how likely a tap on it is, against the others shown
    void Check();
    bool TakeError(); // fails the run when an error was logged since the last look
    void Fail(const std::string& problem);
    void Act();
    bool Leaving() const; // a fight without a clock has lasted long enough
    void Leave();         // instead of Act while leaving
    void Release();
    void Tap(bool onTarget);
    void Drag();
    void PressKey();
    void PressPadButton();
    void MoveStick();

    WanderSettings settings;
    WanderHost& host;
    std::function<void(std::string_view)> out;
    uint64_t state;
    int frame = 0;
    bool done = false;
    std::string failure;
    WanderHost::Screen screen;
    int screenFrames = 0; // frames the current screen has kept the input
    std::optional<int64_t> lowestBalance;
    WanderHost::Fight fight;
    int fightFrames = 0;     // frames the current fight has held the input, paused or not
    std::string fightScreen; // the name of that fight's screen while it plays, which a tap on its pause screen avoids
    std::vector<std::string> screensEntered;
    std::map<std::string, int> taps;           // taps per target name: the least tapped is chosen first
    std::map<std::string, int> visits;         // entries per screen name
    std::map<std::string, std::string> leadTo; // per press (target name, "key K", "pad N"): the screen it last opened
    struct Press
    {
        std::string name; // as in leadTo
        int frame = 0;
        bool waits = false; // a tap on a button: nothing else is done until its effect is seen
    };
    std::optional<Press> lastPress; // the last press, while the screen it may open is still awaited
    std::optional<Finger> finger;
    std::vector<Held> held;
    int backgroundLeft = 0; // frames until the program comes back from the background
    int nextFingerId = 0;
    LoggedErrors errors;
};

} // namespace App
