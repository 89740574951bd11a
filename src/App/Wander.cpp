#include "App/Wander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Platform/Log/Log.h"

namespace App {

namespace {

// Chances per thousand frames with nothing else under way. A tap on a target is the commonest thing done, so a
// run moves through the menus; keys and pad buttons come often enough to fight and to pause a fight.
constexpr int kActPerMille = 160;      // that something starts this frame
constexpr int kBackgroundPerMille = 1; // of those: a trip to the background
constexpr int kLongestKeyHold = 40;    // frames
constexpr int kLongestStroke = 20;     // frames a finger stays down
constexpr int kLongestBackground = 90; // frames away
constexpr int kFingerIds = 10;         // fingers cycle through these ids
// A screen entered this soon after a press, with no other press in between, is where the press led. After a tap
// on a button the hands wait as long, or until another screen holds the input: a screen fades out for 0.4 s before
// the next is made, and some wait out a fade of their own first. Keys and pad buttons are pressed on without
// waiting, so only a screen that follows at once (a pause screen) is put down to them.
constexpr int kTapLeadFrames = 60;
constexpr int kKeyLeadFrames = 4;
// A preferred target weighs this many times as much as another, and so is tapped about three times as often: the
// least tapped weighs the most, so taps go as the square root of the weight.
constexpr int kPreferredWeight = 9;
// Player 1's start, which pauses a fight and resumes it.
constexpr const char* kPauseKey = "Return";

} // namespace

const std::vector<std::string>& WanderKeys()
{
    static const std::vector<std::string> keys = {// player 1: move, the six buttons, start
                                                  "W", "A", "S", "D", "J", "K", "L", "U", "I", "O", "Return",
                                                  // player 2
                                                  "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Keypad1",
                                                  "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "KeypadEnter",
                                                  // menus, and keys that nothing binds
                                                  "Escape", "Space", "Backspace", "Tab", "Z", "1"};
    return keys;
}

Wanderer::Wanderer(WanderSettings settings_, WanderHost& host_, std::function<void(std::string_view)> out_)
    : settings(settings_), host(host_), out(std::move(out_)), state(settings_.seed), errors(settings.allowed)
{
    // Mixed first, so that neighbouring seeds start far apart in the sequence (not one step from each other).
    state = Next();
}

Wanderer::~Wanderer() = default;

// splitmix64: the same numbers from every compiler and library.
uint64_t Wanderer::Next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Wanderer::Below(int n)
{
    return n <= 1 ? 0 : int(Next() % uint64_t(n));
}

bool Wanderer::Chance(int perMille)
{
    return Below(1000) < perMille;
}

size_t Wanderer::Pick(const std::vector<int>& weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    int pick = Below(total);
    size_t chosen = 0;
    while (pick >= weights[chosen])
        pick -= weights[chosen++];
    return chosen;
}

int Wanderer::SeenWhereLed(const std::string& press)
{
    const auto led = leadTo.find(press);
    return led == leadTo.end() ? 0 : visits[led->second];
}

bool Wanderer::Leaving() const
{
    return fight.state != WanderHost::Fight::State::None && !fight.clock && fightFrames > settings.leaveFightFrames;
}

// On a pause screen, what led back into the fight before is sought while the fight is to go on, and avoided while
// it is to be left; where a target led does not count otherwise.
int Wanderer::Weight(const WanderHost::Target& target)
{
    if (fight.state == WanderHost::Fight::State::Paused && (fight.clock || Leaving())) {
        const auto led = leadTo.find(target.name);
        if (led == leadTo.end())
            return 1 + 1000 / (1 + taps[target.name]);
        return (led->second == fightScreen) == fight.clock ? 5000 : 1;
    }
    return 1 + (target.preferred ? kPreferredWeight : 1) * 1000 / (1 + taps[target.name] + SeenWhereLed(target.name));
}

void Wanderer::Fail(const std::string& problem)
{
    if (!failure.empty())
        return;
    failure = fmt::format("frame {} on {}: {}", frame, screen.name.empty() ? "no screen" : screen.name, problem);
    done = true;
}

void Wanderer::Step()
{
    if (done)
        return;
    Check();
    if (done)
        return;
    if (frame >= settings.frames) {
        done = true;
        return;
    }
    ++frame;
    Release();
    if (lastPress && frame - lastPress->frame > (lastPress->waits ? kTapLeadFrames : kKeyLeadFrames)) {
        leadTo.erase(lastPress->name); // it led nowhere this time
        lastPress.reset();
    }
    if (!finger && backgroundLeft == 0 && !(lastPress && lastPress->waits) && Chance(kActPerMille)) {
        if (Leaving())
            Leave();
        else
            Act();
    }
}

bool Wanderer::TakeError()
{
    const std::string error = errors.Take();
    if (error.empty())
        return false;
    Fail(fmt::format("an error was logged: {}", error));
    return true;
}

// What the frame before did: the screen it left, the balance, any error.
void Wanderer::Check()
{
    if (TakeError())
        return;
    const WanderHost::Screen now = host.CurrentScreen();
    if (now == screen) {
        ++screenFrames;
    } else {
        screen = now;
        screenFrames = 1;
        ++visits[screen.name];
        if (lastPress)
            leadTo[lastPress->name] = screen.name;
        lastPress.reset();
        out(fmt::format("wander: frame {}: {}", frame, screen.name));
        if (std::find(screensEntered.begin(), screensEntered.end(), screen.name) == screensEntered.end())
            screensEntered.push_back(screen.name);
    }
    fight = host.CurrentFight();
    fightFrames = fight.state == WanderHost::Fight::State::None ? 0 : fightFrames + 1;
    if (fight.state == WanderHost::Fight::State::Playing)
        fightScreen = screen.name;
    const std::optional<int64_t> coins = host.Balance();
    if (coins && (!lowestBalance || *coins < *lowestBalance))
        lowestBalance = coins;
    if (coins && *coins < 0)
        Fail(fmt::format("the balance is {} coins", *coins));
    else if (screenFrames > settings.stuckFrames)
        Fail(fmt::format("the screen has kept the input for {} frames: it has no way out", settings.stuckFrames));
}

// Lets go of what has been held long enough, and moves the finger along its stroke.
void Wanderer::Release()
{
    if (backgroundLeft > 0 && --backgroundLeft == 0)
        host.SendToBackground(false);
    for (Held& h : held) {
        if (--h.left > 0)
            continue;
        switch (h.kind) {
        case Held::Kind::Key:
            host.KeyUp(WanderKeys()[size_t(h.index)]);
            break;
        case Held::Kind::PadButton:
            host.PadButton(h.index, false);
            break;
        case Held::Kind::Stick:
            host.PadStick({0, 0});
            break;
        }
    }
    std::erase_if(held, [](const Held& h) { return h.left <= 0; });
    if (!finger)
        return;
    if (--finger->left <= 0) {
        host.TouchUp(finger->id);
        finger.reset();
        return;
    }
    const float t = 1.0f - float(finger->left) / float(finger->frames);
    host.TouchDown(finger->id, finger->from + (finger->to - finger->from) * t);
}

void Wanderer::Act()
{
    const int roll = Below(1000);
    if (roll < kBackgroundPerMille) {
        host.SendToBackground(true);
        backgroundLeft = 1 + Below(kLongestBackground);
    } else if (roll < 450) {
        Tap(true);
    } else if (roll < 520) {
        Tap(false);
    } else if (roll < 570) {
        Drag();
    } else if (roll < 850) {
        PressKey();
    } else if (roll < 960) {
        PressPadButton();
    } else {
        MoveStick();
    }
}

// Pauses the fight, or taps through its pause screen: nothing else, since a key could resume it.
void Wanderer::Leave()
{
    if (fight.state == WanderHost::Fight::State::Paused) {
        Tap(true);
        return;
    }
    const auto key = std::find(WanderKeys().begin(), WanderKeys().end(), kPauseKey) - WanderKeys().begin();
    for (const Held& h : held)
        if (h.kind == Held::Kind::Key && h.index == key)
            return; // it pauses only when it goes down
    lastPress = Press{std::string("key ") + kPauseKey, frame, false};
    host.KeyDown(kPauseKey);
    Log::Info("wander: frame {}: key {} to leave the fight", frame, kPauseKey);
    held.push_back({Held::Kind::Key, int(key), 1 + Below(4)});
}

// A finger down and up again a few frames later: on a shown target, the least tapped most likely, or anywhere.
void Wanderer::Tap(bool onTarget)
{
    const glm::vec2 size = host.WindowSize();
    glm::vec2 at{float(Below(int(size.x))), float(Below(int(size.y)))};
    lastPress.reset(); // a tap anywhere may lead anywhere: nothing to remember
    if (onTarget) {
        const std::vector<WanderHost::Target> targets = host.Targets();
        if (!targets.empty()) {
            std::vector<int> weights;
            for (const WanderHost::Target& target : targets)
                weights.push_back(Weight(target));
            const size_t chosen = Pick(weights);
            ++taps[targets[chosen].name];
            lastPress = Press{targets[chosen].name, frame, true};
            at = targets[chosen].centre;
            Log::Info("wander: frame {}: tap {}", frame, targets[chosen].name);
        }
    }
    const int frames = 1 + Below(6);
    finger = Finger{nextFingerId, at, at, frames, frames};
    nextFingerId = (nextFingerId + 1) % kFingerIds;
    host.TouchDown(finger->id, at);
}

// A finger drawn across the window: swipes, sliders and the touch pad's stick.
void Wanderer::Drag()
{
    const glm::vec2 size = host.WindowSize();
    const glm::vec2 from{float(Below(int(size.x))), float(Below(int(size.y)))};
    const glm::vec2 to{float(Below(int(size.x))), float(Below(int(size.y)))};
    lastPress.reset();
    const int frames = 2 + Below(kLongestStroke - 1);
    finger = Finger{nextFingerId, from, to, frames, frames};
    nextFingerId = (nextFingerId + 1) % kFingerIds;
    host.TouchDown(finger->id, from);
}

// A key, the less likely the more often the screen its last press led to has been entered: Escape, say, once it
// has opened the pause screen of every fight.
void Wanderer::PressKey()
{
    std::vector<int> weights;
    for (const std::string& name : WanderKeys())
        weights.push_back(1 + 1000 / (1 + SeenWhereLed("key " + name)));
    const int key = int(Pick(weights));
    for (const Held& h : held)
        if (h.kind == Held::Kind::Key && h.index == key)
            return;
    lastPress = Press{"key " + WanderKeys()[size_t(key)], frame, false};
    host.KeyDown(WanderKeys()[size_t(key)]);
    Log::Info("wander: frame {}: key {}", frame, WanderKeys()[size_t(key)]);
    held.push_back({Held::Kind::Key, key, 1 + Below(kLongestKeyHold)});
}

void Wanderer::PressPadButton()
{
    std::vector<int> weights;
    for (int b = 0; b < kWanderPadButtons; ++b)
        weights.push_back(1 + 1000 / (1 + SeenWhereLed(fmt::format("pad {}", b))));
    const int button = int(Pick(weights));
    for (const Held& h : held)
        if (h.kind == Held::Kind::PadButton && h.index == button)
            return;
    lastPress = Press{fmt::format("pad {}", button), frame, false};
    host.PadButton(button, true);
    Log::Info("wander: frame {}: pad button {}", frame, button);
    held.push_back({Held::Kind::PadButton, button, 1 + Below(kLongestKeyHold)});
}

void Wanderer::MoveStick()
{
    std::erase_if(held, [](const Held& h) { return h.kind == Held::Kind::Stick; });
    const float angle = float(Below(360)) * 3.14159265f / 180.0f;
    host.PadStick({std::cos(angle), std::sin(angle)});
    held.push_back({Held::Kind::Stick, 0, 1 + Below(kLongestKeyHold)});
}

void Wanderer::Finish(bool quitByItself)
{
    TakeError();
    std::string screens;
    for (const std::string& name : screensEntered)
        screens += (screens.empty() ? "" : ", ") + name;
    if (!failure.empty())
        out(fmt::format("wander: failed at {}", failure));
    else if (quitByItself && frame < settings.frames)
        out(fmt::format("wander: the game quit by itself at frame {} on {}", frame, screen.name));
    const std::string lowest = lowestBalance ? fmt::format("; lowest balance {} coins", *lowestBalance) : "";
    out(fmt::format("wander: played {} frames{}; screens entered: {}", frame, lowest, screens));
}

} // namespace App
