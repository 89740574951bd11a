#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "App/Wander.h"
#include "Platform/Log/Log.h"

namespace {

using App::Wanderer;
using App::WanderHost;
using App::WanderSettings;

// A program of screens that change when told to, three buttons, and a log of what was done to it.
class FakeHost : public WanderHost
{
public:
    Screen screen{"Main Menu", 1};
    std::optional<int64_t> balance = 100;
    std::vector<Target> targets{{"Menu/Play", {100, 100}}, {"Menu/Shop", {300, 100}}, {"Menu/Exit", {500, 100}}};
    std::vector<std::string> done;
    std::map<std::string, int> tapsAt; // finger downs by target name
    std::set<std::string> keysDown;
    std::set<int> padButtonsDown;
    std::set<int> fingersDown;
    bool background = false;
    Fight fight;

    Screen CurrentScreen() override { return screen; }
    Fight CurrentFight() override { return fight; }
    std::optional<int64_t> Balance() override { return balance; }
    std::vector<Target> Targets() override { return targets; }
    glm::vec2 WindowSize() override { return {640, 360}; }
    void TouchDown(int id, glm::vec2 p) override
    {
        if (fingersDown.insert(id).second)
            for (const Target& t : targets)
                if (t.centre == p)
                    ++tapsAt[t.name];
        done.push_back(fmt::format("down {} {} {}", id, p.x, p.y));
    }
    void TouchUp(int id) override
    {
        fingersDown.erase(id);
        done.push_back(fmt::format("up {}", id));
    }
    void KeyDown(const std::string& key) override
    {
        keysDown.insert(key);
        done.push_back("key " + key);
    }
    void KeyUp(const std::string& key) override
    {
        keysDown.erase(key);
        done.push_back("unkey " + key);
    }
    void PadButton(int button, bool down) override
    {
        down ? (void)padButtonsDown.insert(button) : (void)padButtonsDown.erase(button);
        done.push_back(fmt::format("pad {} {}", button, down));
    }
    void PadStick(glm::vec2 v) override { done.push_back(fmt::format("stick {} {}", v.x, v.y)); }
    void SendToBackground(bool b) override
    {
        background = b;
        done.push_back(fmt::format("background {}", b));
    }
};

WanderSettings Settings(uint64_t seed, int frames, int stuckFrames = App::kStuckFrames,
                        std::vector<std::string> allowed = {}, int leaveFightFrames = App::kLeaveFightFrames)
{
    return WanderSettings{seed, frames, stuckFrames, std::move(allowed), leaveFightFrames};
}

// Steps until the run ends or `frames` steps have been taken; `each` runs before every step.
template <class F>
void Play(Wanderer& wanderer, int frames, F each)
{
    for (int i = 0; i < frames && !wanderer.Done(); ++i) {
        each(i);
        wanderer.Step();
    }
}

TEST(Wander, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother)
{
    auto play = [](uint64_t seed) {
        FakeHost host;
        Wanderer wanderer(Settings(seed, 3000), host, [](std::string_view) {});
        Play(wanderer, 5000, [](int) {});
        EXPECT_TRUE(wanderer.Done());
        EXPECT_EQ(wanderer.Failure(), "");
        EXPECT_EQ(wanderer.Frame(), 3000);
        return host.done;
    };
    const std::vector<std::string> first = play(7);
    EXPECT_GT(first.size(), 300u);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST(Wander, TapsEveryButtonAndLetsGoOfEverythingItPresses)
{
    FakeHost host;
    Wanderer wanderer(Settings(3, 60000, 100000), host, [](std::string_view) {});
    // Frames on end that something has been down, the longest seen of each kind.
    int keys = 0, pads = 0, away = 0;
    std::map<int, int> fingers; // by finger
    int longestKeys = 0, longestPads = 0, longestFingers = 0, longestAway = 0;
    auto track = [](bool busy, int& run, int& longest) {
        run = busy ? run + 1 : 0;
        longest = std::max(longest, run);
    };
    Play(wanderer, 60000, [&](int) {
        track(!host.keysDown.empty(), keys, longestKeys);
        track(!host.padButtonsDown.empty(), pads, longestPads);
        for (int id = 0; id < 10; ++id)
            track(host.fingersDown.count(id) > 0, fingers[id], longestFingers);
        track(host.background, away, longestAway);
    });
    // The least tapped button is the likeliest: taps spread over all of them (each waits a moment to see where it
    // led, here nowhere).
    ASSERT_EQ(host.tapsAt.size(), 3u);
    for (const auto& [name, taps] : host.tapsAt)
        EXPECT_GT(taps, 200) << name;
    std::set<std::string> kinds;
    for (const std::string& line : host.done)
        kinds.insert(line.substr(0, line.find(' ')));
    EXPECT_EQ(kinds, (std::set<std::string>{"down", "up", "key", "unkey", "pad", "stick", "background"}));
    // Keys and buttons overlap, so a run of held keys may outlast one press; none is held for good.
    EXPECT_LT(longestKeys, 400);
    EXPECT_LT(longestPads, 400);
    EXPECT_LE(longestFingers, 21);
    EXPECT_LE(longestAway, 90);
}

TEST(Wander, TapsAPreferredButtonAboutThreeTimesAsOftenAsAnother)
{
    FakeHost host;
    host.targets[1].preferred = true;
    Wanderer wanderer(Settings(4, 30000, 100000), host, [](std::string_view) {});
    Play(wanderer, 30000, [](int) {});
    for (const char* other : {"Menu/Play", "Menu/Exit"}) {
        EXPECT_GT(host.tapsAt["Menu/Shop"], 2.5 * host.tapsAt[other]) << other;
        EXPECT_LT(host.tapsAt["Menu/Shop"], 3.5 * host.tapsAt[other]) << other;
    }
}

// Menus that lead into one another a few frames after a tap, as faded screens do: the menu opens the fighters;
// there Back returns to the menu (and Escape at once) and Next opens the stages, but only once a fighter has been
// picked on this visit.
class RoomsHost : public FakeHost
{
public:
    std::map<std::string, std::map<std::string, int>> tapsOn, keysOn; // per screen, taps by target, presses by key
    int stagesEntered = 0;
    std::vector<int> enterFrames;
    std::vector<int> tapFrames, actFrames; // frames of taps on a target, and of every finger, key or pad press
    int frame = 0;

    RoomsHost() { Enter("Menu"); }

    void Tick()
    {
        ++frame;
        if (pending && --pending->second == 0) {
            Enter(pending->first);
            pending.reset();
        }
    }
    void TouchDown(int id, glm::vec2 p) override
    {
        const bool fresh = !fingersDown.count(id);
        FakeHost::TouchDown(id, p);
        if (!fresh)
            return;
        actFrames.push_back(frame);
        for (const Target& t : targets)
            if (t.centre == p) {
                tapFrames.push_back(frame);
                ++tapsOn[screen.name][t.name];
                Tapped(t.name);
            }
    }
    void KeyDown(const std::string& key) override
    {
        FakeHost::KeyDown(key);
        actFrames.push_back(frame);
        ++keysOn[screen.name][key];
        if (key == "Escape" && screen.name != "Menu" && !pending)
            pending = {"Menu", 2};
    }
    void PadButton(int button, bool down) override
    {
        FakeHost::PadButton(button, down);
        if (down)
            actFrames.push_back(frame);
    }

private:
    std::optional<std::pair<std::string, int>> pending; // the screen to enter, and frames until then
    bool picked = false;

    void Enter(const std::string& name)
    {
        screen = {name, screen.instance + 1};
        picked = false;
        if (name == "Menu")
            targets = {{"Menu/Fight", {100, 100}}, {"Menu/Options", {200, 100}}};
        else if (name == "Fighters")
            targets = {{"Fighters/Back", {100, 200}}, {"Fighters/Pick", {200, 200}}, {"Fighters/Next", {300, 200}}};
        else if (name == "Options" || name == "Stages")
            targets = {{name + "/Back", {100, 300}}};
        stagesEntered += name == "Stages";
        enterFrames.push_back(frame);
    }
    void Tapped(const std::string& target)
    {
        if (pending)
            return;
        if (target == "Menu/Fight")
            pending = {"Fighters", 30};
        else if (target == "Menu/Options")
            pending = {"Options", 30};
        else if (target == "Fighters/Pick")
            picked = true;
        else if (target == "Fighters/Next" && picked)
            pending = {"Stages", 50};
        else if (target.ends_with("/Back"))
            pending = {"Menu", 30};
    }
};

TEST(Wander, WaitsToSeeWhereATapLedAndPressesLessWhatLedBackToAScreenSeenOften)
{
    RoomsHost host;
    Wanderer wanderer(Settings(5, 40000), host, [](std::string_view) {});
    Play(wanderer, 40000, [&](int) { host.Tick(); });
    EXPECT_EQ(wanderer.Failure(), "");
    // Back leads to the menu, entered ever more often; Pick and Next lead on.
    const std::map<std::string, int>& fighters = host.tapsOn["Fighters"];
    const int back = fighters.at("Fighters/Back");
    EXPECT_LT(back * 3, fighters.at("Fighters/Pick") * 2) << back << " vs " << fighters.at("Fighters/Pick");
    EXPECT_LT(back * 3, fighters.at("Fighters/Next") * 2) << back << " vs " << fighters.at("Fighters/Next");
    EXPECT_GT(host.stagesEntered, 20);
    // So does Escape, against the other keys on average.
    const std::map<std::string, int>& keys = host.keysOn["Fighters"];
    int others = 0;
    for (const auto& [key, presses] : keys)
        others += key == "Escape" ? 0 : presses;
    EXPECT_LT(keys.at("Escape") * 3 * int(keys.size() - 1), others) << keys.at("Escape");
    // Nothing is pressed while a tap's effect is awaited: for 60 frames, or until the next screen is entered.
    for (int tap : host.tapFrames) {
        const auto next = std::upper_bound(host.actFrames.begin(), host.actFrames.end(), tap);
        const auto entered = std::upper_bound(host.enterFrames.begin(), host.enterFrames.end(), tap);
        if (next != host.actFrames.end() && *next - tap <= 60) {
            EXPECT_TRUE(entered != host.enterFrames.end() && *entered <= *next)
                << "a press at frame " << *next << " follows the tap at frame " << tap;
        }
    }
}

// A menu that opens an endless drill or a fight that ends by itself after 3,000 frames. Start pauses the fight and
// resumes it; the pause screen resumes it, shows the moves, or asks before quitting to the menu.
class ArenaHost : public FakeHost
{
public:
    std::vector<int> drillFrames;         // frames each drill held the input, paused or not
    int timedFights = 0, fightsEnded = 0; // fights begun, and those that ran to their end

    ArenaHost() { Enter("Menu"); }

    void Tick()
    {
        ++frame;
        ++inFight;
        if (screen.name == "Fight" && !drill && inFight >= 3000) {
            ++fightsEnded;
            Enter("Menu");
        }
        if (pending && --pending->second == 0) {
            Enter(pending->first);
            pending.reset();
        }
        const bool inFightOrPause = screen.name == "Fight" || screen.name == "Pause";
        fight = {!inFightOrPause          ? Fight::State::None
                 : screen.name == "Fight" ? Fight::State::Playing
                                          : Fight::State::Paused,
                 !drill};
    }
    void TouchDown(int id, glm::vec2 p) override
    {
        const bool fresh = !fingersDown.count(id);
        FakeHost::TouchDown(id, p);
        for (const Target& t : targets)
            if (fresh && t.centre == p && !pending)
                Tapped(t.name);
    }
    void KeyDown(const std::string& key) override
    {
        FakeHost::KeyDown(key);
        if (key == "Return" && !pending && (screen.name == "Fight" || screen.name == "Pause"))
            pending = {screen.name == "Fight" ? "Pause" : "Fight", 1};
    }

private:
    std::optional<std::pair<std::string, int>> pending; // the screen to enter, and frames until then
    int frame = 0;
    int inFight = 0; // frames since the fight or drill began
    bool drill = false;
    uint64_t fightInstance = 0;

    void Enter(const std::string& name)
    {
        if (drill && name == "Menu")
            drillFrames.push_back(inFight);
        const bool resumes = name == "Fight" && screen.name == "Pause";
        screen = {name, resumes ? fightInstance : screen.instance + 1};
        if (name == "Menu") {
            drill = false;
            targets = {{"Menu/Drill", {100, 100}}, {"Menu/Versus", {200, 100}}};
        } else if (name == "Fight") {
            targets = {{"Kit/Punch", {100, 300}}};
            fightInstance = screen.instance;
        } else if (name == "Pause") {
            targets = {{"Pause/Resume", {100, 200}}, {"Pause/Moves", {200, 200}}, {"Pause/Quit", {300, 200}}};
        }
    }
    void Tapped(const std::string& target)
    {
        if (target == "Menu/Drill" || target == "Menu/Versus") {
            drill = target == "Menu/Drill";
            timedFights += !drill;
            inFight = -30;
            pending = {"Fight", 30};
        } else if (target == "Pause/Resume") {
            pending = {"Fight", 10};
        } else if (target == "Dialog/No") {
            targets.resize(3);
        } else if (target == "Pause/Quit" && targets.size() == 3) {
            targets.push_back({"Dialog/Yes", {100, 250}});
            targets.push_back({"Dialog/No", {200, 250}});
        } else if (target == "Dialog/Yes") {
            pending = {"Menu", 30};
        }
    }
};

TEST(Wander, LeavesAFightWithoutAClockThroughItsPauseScreenAndPlaysATimedOneToItsEnd)
{
    ArenaHost host;
    Wanderer wanderer(Settings(9, 80000, App::kStuckFrames, {}, 1200), host, [](std::string_view) {});
    Play(wanderer, 80000, [&](int) { host.Tick(); });
    EXPECT_EQ(wanderer.Failure(), "");
    ASSERT_GT(host.drillFrames.size(), 5u);
    // Pausing, then a few taps that each wait to see where they led: well within half a minute more.
    for (int frames : host.drillFrames)
        EXPECT_LT(frames, 1200 + 1800);
    // A fight with a clock is played to its end, though random hands pause it now and then (the last may be cut off
    // by the end of the run).
    EXPECT_GT(host.timedFights, 10);
    EXPECT_GE(host.fightsEnded, host.timedFights - 1) << host.fightsEnded << " of " << host.timedFights;
}

TEST(Wander, AScreenThatKeepsTheInputTooLongFailsNamingIt)
{
    struct Case
    {
        int changeEvery; // frames between new screens; 0: never
        bool fails;
    };
    for (const Case c : {Case{0, true}, Case{500, false}, Case{999, false}}) {
        FakeHost host;
        std::vector<std::string> lines;
        Wanderer wanderer(Settings(1, 5000, 1000), host, [&](std::string_view line) { lines.emplace_back(line); });
        Play(wanderer, 6000, [&](int i) {
            if (c.changeEvery && i % c.changeEvery == 0)
                host.screen = {i % (2 * c.changeEvery) ? "Options" : "Main Menu", uint64_t(i + 1)};
        });
        wanderer.Finish(false);
        SCOPED_TRACE(c.changeEvery);
        if (c.fails) {
            EXPECT_EQ(wanderer.Failure(),
                      "frame 1000 on Main Menu: the screen has kept the input for 1000 frames: it has no way out");
            EXPECT_EQ(wanderer.ExitCode(), 1);
        } else {
            EXPECT_EQ(wanderer.Failure(), "");
            EXPECT_EQ(wanderer.Frame(), 5000);
            EXPECT_EQ(wanderer.ScreensEntered(), (std::vector<std::string>{"Main Menu", "Options"}));
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "wander: frame 0: Main Menu");
        EXPECT_TRUE(lines.back().starts_with("wander: played ")) << lines.back();
    }
}

TEST(Wander, TheSameScreenMadeAnewIsAnotherVisit)
{
    FakeHost host;
    Wanderer wanderer(Settings(1, 3000, 1000), host, [](std::string_view) {});
    Play(wanderer, 4000, [&](int i) { host.screen.instance = uint64_t(i) / 900 + 1; });
    EXPECT_EQ(wanderer.Failure(), "");
    EXPECT_EQ(wanderer.ScreensEntered(), std::vector<std::string>{"Main Menu"});
}

TEST(Wander, ANegativeBalanceOrALoggedErrorFailsAtOnce)
{
    {
        FakeHost host;
        Wanderer wanderer(Settings(1, 1000), host, [](std::string_view) {});
        Play(wanderer, 1000, [&](int i) {
            if (i == 10)
                host.balance = 0; // empty is fine
            if (i == 20)
                host.balance = std::nullopt; // so is no wallet yet
            if (i == 30) {
                host.balance = -40;
                host.screen = {"Shop", 2};
            }
        });
        EXPECT_EQ(wanderer.Failure(), "frame 30 on Shop: the balance is -40 coins");
        EXPECT_TRUE(wanderer.Done());
    }
    {
        FakeHost host;
        Wanderer wanderer(Settings(1, 1000, 1000, {"No internet"}), host, [](std::string_view) {});
        Play(wanderer, 1000, [&](int i) {
            if (i == 3)
                Log::Error("No internet connection detected.");
            if (i == 5)
                Log::Error("the shop lost its stock");
        });
        EXPECT_EQ(wanderer.Failure(), "frame 5 on Main Menu: an error was logged: the shop lost its stock");
    }
}

TEST(Wander, QuittingByItselfIsAWayOutAndSaysWhere)
{
    FakeHost host;
    std::vector<std::string> lines;
    Wanderer wanderer(Settings(1, 1000), host, [&](std::string_view line) { lines.emplace_back(line); });
    Play(wanderer, 200, [](int) {});
    wanderer.Finish(true);
    EXPECT_EQ(wanderer.ExitCode(), 0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "wander: the game quit by itself at frame 200 on Main Menu");
    EXPECT_EQ(lines.back(), "wander: played 200 frames; lowest balance 100 coins; screens entered: Main Menu");
}

} // namespace
