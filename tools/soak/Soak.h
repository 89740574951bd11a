#pragma once
// The soak runner's core: watches a fight frame by frame, hashes every frame's simulated state, checks that the
// fight stays sound (life and gauges in range, fighters inside the stage, no error logged) and, with rollback on,
// goes back a few frames at every frame, re-simulates them with the same inputs and compares every re-simulated
// frame with the frame it was the first time, naming the first field that differs. Also the random hands that
// play the shipped fighters.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Input/InputEvents.h"
#include "Core/Network/States/FluxStates.h"

namespace Ovak3D {
class ControlsScript;
class OvakController;
} // namespace Ovak3D

namespace Soak {

// A small seeded generator of our own (splitmix64): the same numbers on every machine and library.
class Dice
{
public:
    explicit Dice(uint64_t seed) : state(seed) {}
    uint64_t Next();
    // A whole number in [0, n); 0 for n <= 0.
    int32_t Below(int32_t n) { return n <= 0 ? 0 : int32_t(Next() % uint64_t(n)); }

private:
    uint64_t state;
};

// A hash of every simulated value of a state, stable across runs and processes: numbers by their bits, scene
// references by the name of the object they point at, moves by their id, other definitions by their content.
uint64_t HashState(const Ovak3D::FluxStates& state);
// Folds a value into a running hash (FNV-1a).
uint64_t Fold(uint64_t hash, const void* bytes, size_t size);

// What the two controllers hold when a frame is simulated: the game step reads exactly these.
struct FrameInputs
{
    Ovak3D::InputDictionary p1Previous, p1Current, p2Previous, p2Current;
    static FrameInputs Take();
    void Give() const;
};

// Watches one fight. Call Frame() before each frame is simulated; it returns the first failure found, if any.
class Watcher
{
public:
    // `resimulate` plays frame f again through the game step, with the inputs it had the first time.
    Watcher(bool rollback, uint64_t seed, std::function<void(int64_t frame)> resimulate);

    std::optional<std::string> Frame();
    // A new battle: the frames of the last one can't be gone back to.
    void Forget() { stored.clear(); }

    bool trace = false; // prints each frame's number and hash
    uint64_t hash = 1469598103934665603ull;
    int64_t frames = 0;      // frames watched
    int64_t rollbacks = 0;   // rollbacks made
    int64_t resimulated = 0; // frames simulated again

    static constexpr int32_t MaxRollback = 10;

private:
    std::optional<std::string> CheckInvariants() const;
    std::optional<std::string> RollBack();

    bool rollback;
    Dice dice;
    std::function<void(int64_t)> resimulate;
    struct Stored
    {
        Ovak3D::FluxStates state;
        FrameInputs inputs;
    };
    std::deque<Stored> stored; // the last frames, oldest first, each captured before it was simulated
};

// The random hands of one player: runs of random sticks and buttons, and the input sequences of the fighter's
// special moves, turned to its facing.
class Hands
{
public:
    explicit Hands(uint64_t seed) : dice(seed) {}
    // The input of the coming frame for the fighter `me`, in the references of `controller`.
    Ovak3D::InputDictionary Next(const Ovak3D::ControlsScript* me, const Ovak3D::OvakController& controller);

private:
    using Frame = std::vector<Ovak3D::ButtonPress>;
    void Plan(const Ovak3D::ControlsScript* me);

    Dice dice;
    std::deque<Frame> planned; // turned to the fighter's facing as each frame is pressed
};

} // namespace Soak
