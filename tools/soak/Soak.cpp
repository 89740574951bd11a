/*
 * Watches a running fight frame by frame and plays it with random hands. Watcher::Frame stores the
 * state and both players' inputs, folds the state into a running hash, checks the rules a fight
 * must keep and, when asked, goes back and simulates the stored frames again to see that they come
 * out the same. Hands keeps a queue of planned inputs and turns one entry into controller values
 * for each call. The random choices of both come from Dice, so a seed repeats them. Frame expects
 * to be called once for each frame in turn; a gap drops the stored history.
 */
#include "Soak.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxStateDiff.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"

namespace Soak {

using namespace Ovak3D;

// The state advances by an odd constant and the shifts and multiplications scatter its bits. Only
// integer arithmetic is used, so the rolls depend on nothing but the state.
uint64_t Dice::Next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Folding two pieces one after the other gives the same hash as folding them joined, so callers
// must mark where a piece of varying length ends.
uint64_t Fold(uint64_t hash, const void* bytes, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

namespace {

uint64_t FoldText(uint64_t hash, const std::string& text)
{
    // The length goes first, or "ab" then "c" would hash like "a" then "bc".
    const uint64_t n = text.size();
    return Fold(Fold(hash, &n, sizeof n), text.data(), text.size());
}

// Follows the reflected type down to plain values. Once definition is set it is handed on to
// records, arrays and bases, so run-time fields stay out at every depth below.
uint64_t Walk(uint64_t hash, const void* value, const Reflect::TypeInfo& type, bool definition = false)
{
    using Reflect::Kind;
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Float:
    case Kind::Decimal:
    case Kind::Enum:
        // The raw bytes count, not equality: a float of 0 and one of -0 compare equal but hash
        // differently.
        return Fold(hash, value, type.size);
    case Kind::String:
        return FoldText(hash, type.getString(value));
    case Kind::Asset: {
        const std::shared_ptr<void> target = type.getShared(value);
        const uint8_t present = target != nullptr;
        hash = Fold(hash, &present, 1);
        if (!target)
            return hash;
        // A move instance is told by the move it copies; its run-time fields are stored beside it.
        if (type.element == &Reflect::TypeOf<MoveInfo>())
            return FoldText(hash, static_cast<const MoveInfo*>(target.get())->guid);
        // Other definitions by what they define, without the run-time fields of the live instance reached.
        return Walk(hash, target.get(), *type.element, true);
    }
    // Two objects of the same name hash alike, so swapping one for the other does not show.
    case Kind::ObjectRef: {
        // Objects are told by name: their addresses and handles differ between runs.
        const auto* object = static_cast<const Platform::Object*>(type.getObject(value));
        if (!object)
            return Fold(hash, "-", 1);
        if (const auto* node = dynamic_cast<const Platform::SceneObject*>(object))
            return FoldText(hash, node->name);
        // The owner's name alone would not tell apart components of different types on one object.
        if (const auto* component = dynamic_cast<const Platform::Component*>(object))
            return FoldText(FoldText(hash, component->gameObject().name), component->Type().name);
        return FoldText(hash, object->Type().name);
    }
    case Kind::Array: {
        const uint64_t n = type.count(value);
        hash = Fold(hash, &n, sizeof n);
        for (size_t i = 0; i < n; ++i)
            hash = Walk(hash, type.at(const_cast<void*>(value), i), *type.element, definition);
        return hash;
    }
    // Base first, then the fields in their registered order; changing that order changes the hash
    // of an unchanged fight.
    case Kind::Record:
        if (type.base && type.toBase)
            hash = Walk(hash, type.toBase(const_cast<void*>(value)), *type.base, definition);
        for (const Reflect::Field& field : type.fields)
            if (!definition || !field.Has(Reflect::Field::RunTime))
                hash = Walk(hash, field.In(value), *field.type, definition);
        return hash;
    }
    return hash;
}

} // namespace

uint64_t HashState(const FluxStates& state)
{
    return Walk(1469598103934665603ull, &state, Reflect::TypeOf<FluxStates>());
}

// Both controllers must exist, as the pointers are followed unchecked. The previous inputs go
// along so that a repeated frame sees the same change from one frame to the next.
FrameInputs FrameInputs::Take()
{
    OvakController& p1 = *Ovak::GetController(1);
    OvakController& p2 = *Ovak::GetController(2);
    return {p1.prevInputs(), p1.inputs(), p2.prevInputs(), p2.inputs()};
}

void FrameInputs::Give() const
{
    OvakController& p1 = *Ovak::GetController(1);
    OvakController& p2 = *Ovak::GetController(2);
    p1.prevInputs() = p1Previous;
    p1.inputs() = p1Current;
    p2.prevInputs() = p2Previous;
    p2.inputs() = p2Current;
}

// The callback is given a frame number f and must leave the fight at f + 1, because RollBack
// captures the result under that number.
Watcher::Watcher(bool rollback, uint64_t seed, std::function<void(int64_t)> resimulate)
    : rollback(rollback), dice(seed), resimulate(std::move(resimulate))
{}

// Returns the first fault as text, or nothing when the frame is in order. A broken rule is
// reported before any rollback is tried.
std::optional<std::string> Watcher::Frame()
{
    const int64_t frame = Ovak::currentFrame;
    if (!stored.empty() && stored.back().state.NetworkFrame + 1 != frame)
        stored.clear(); // the frames went on without us (a battle ended, a frame was held)
    stored.push_back({FluxStateTracker::SaveGameState(frame), FrameInputs::Take()});
    // Going back n frames takes n + 1 entries, since the watched frame is stored too.
    if (stored.size() > size_t(MaxRollback) + 1)
        stored.pop_front();
    ++frames;
    hash = Fold(hash, &frame, sizeof frame);
    const uint64_t h = HashState(stored.back().state);
    hash = Fold(hash, &h, sizeof h);
    // Prints the frame's own hash, not the running one, so the first line that differs between two
    // traces names the frame where the runs parted.
    if (trace)
        std::printf("frame %lld %016llx\n", static_cast<long long>(frame), static_cast<unsigned long long>(h));
    if (auto fault = CheckInvariants())
        return "frame " + std::to_string(frame) + ": " + *fault;
    if (rollback)
        return RollBack();
    return std::nullopt;
}

namespace {

// The first difference within each character too: a presentation value that differs often only follows a
// difference of the fight.
std::string CharacterDifferences(const FluxStates& a, const FluxStates& b)
{
    std::string text;
    for (size_t i = 0; i < a.allCharacterStates.size() && i < b.allCharacterStates.size(); ++i)
        if (auto field = FluxStateDiff::FirstDifference(&a.allCharacterStates[i], &b.allCharacterStates[i],
                                                        Reflect::TypeOf<CharacterState>(),
                                                        "allCharacterStates[" + std::to_string(i) + "]"))
            text += " (also " + *field + ")";
    return text;
}

} // namespace

// Goes back 1 to MaxRollback frames (as far as stored), simulates them again and compares each with the frame it
// was; the fight is left where it was, at the frame being watched.
std::optional<std::string> Watcher::RollBack()
{
    const int64_t frame = Ovak::currentFrame;
    // With 4 entries stored and a roll of 7, back is 3 and first is 0, so three frames are
    // simulated again. With a single entry back is 0 and nothing is done.
    const int32_t back = std::min<int32_t>(1 + dice.Below(MaxRollback), int32_t(stored.size()) - 1);
    if (back < 1)
        return std::nullopt;
    ++rollbacks;
    const size_t first = stored.size() - 1 - size_t(back);
    FluxStateTracker::LoadGameState(stored[first].state);
    for (size_t i = first; i + 1 < stored.size(); ++i) {
        const int64_t f = stored[i].state.NetworkFrame;
        // The recorded inputs must be in place before the step; with others the frame could differ
        // without any fault in the restored state.
        stored[i].inputs.Give();
        resimulate(f);
        ++resimulated;
        // The new state is only compared, never stored, so later rollbacks are still judged
        // against the first pass.
        const FluxStates again = FluxStateTracker::SaveGameState(f + 1);
        if (auto field = FluxStateDiff::FirstDifference(stored[i + 1].state, again))
            return "frame " + std::to_string(f + 1) + " differs after going back to frame " +
                   std::to_string(stored[first].state.NetworkFrame) + " from frame " + std::to_string(frame) + ": " +
                   *field + CharacterDifferences(stored[i + 1].state, again);
    }
    // The loop ended with the inputs of the frame before; the watched frame has yet to be
    // simulated and needs its own.
    stored.back().inputs.Give();
    return std::nullopt;
}

// Without a stage only the meters are checked. The first broken rule ends the search.
std::optional<std::string> Watcher::CheckInvariants() const
{
    const std::shared_ptr<StageOptions> stage = Ovak::GetStage();
    const bool flat = Ovak::config && Ovak::config->gameplayType == GameplayType::_2DFighter;
    for (const ControlsScript* c : Ovak::GetAllControlsScripts()) {
        if (!c)
            continue;
        const std::string who = "player " + std::to_string(c->playerNum);
        const auto inRange = [](const MeterInfo& m) { return m.currentValue >= 0 && m.currentValue <= m.maxValue; };
        if (!inRange(c->lifeInfo))
            return who + "'s life " + c->lifeInfo.currentValue.ToString() + " is outside 0 to " +
                   c->lifeInfo.maxValue.ToString();
        for (size_t g = 0; g < c->gaugeInfos.size(); ++g)
            if (!inRange(c->gaugeInfos[g]))
                return who + "'s gauge " + std::to_string(g) + " " + c->gaugeInfos[g].currentValue.ToString() +
                       " is outside 0 to " + c->gaugeInfos[g].maxValue.ToString();
        if (!stage || !c->gameObject().activeSelf()) // an assist waits off the stage until a move calls it
            continue;
        const FPVector& p = c->worldTransform._position;
        // With 32 fraction bits this is 2^-16, about 0.000015 units.
        const Fix64 slack = Fix64::FromRaw(1 << 16); // the clamp's rounding
        // No fighter is ever below the floor: the stage limit of its step and the push-away both lift it.
        bool inside = p.y >= stage->position.y - slack;
        // The boundaries are offsets: a stage at x 5 with boundaries -10 and 10 allows -5 to 15.
        if (flat)
            inside = inside && p.x >= stage->position.x + stage->leftBoundary - slack &&
                     p.x <= stage->position.x + stage->rightBoundary + slack;
        else
            inside = inside && FPVector::Distance(p, FPVector{}) <= stage->rightBoundary + slack;
        if (!inside)
            return who + " is outside the stage at " + p.x.ToString() + ", " + p.y.ToString() + ", " + p.z.ToString();
    }
    return std::nullopt;
}

// Both ways through add at least one frame, which Next relies on when it takes the front of the
// queue.
void Hands::Plan(const ControlsScript* me)
{
    // A third of the time one of the fighter's special moves, else a run of random sticks and buttons.
    const std::vector<std::shared_ptr<MoveInfo>>* moves = me ? &me->MoveSet().attackMoves : nullptr;
    if (moves && !moves->empty() && dice.Below(3) == 0) {
        const MoveInfo& move = *(*moves)[size_t(dice.Below(int32_t(moves->size())))];
        for (const ButtonPress b : move.defaultInputs.buttonSequence) {
            planned.push_back({b});
            // An empty frame lets go of the button; without one, the same button twice in a row
            // looks held.
            if (dice.Below(2) == 0)
                planned.push_back({});
        }
        Frame execution = move.defaultInputs.buttonExecution;
        // A charge move is held for 51 frames, others for 1 to 3.
        const int32_t hold = 1 + (move.defaultInputs.chargeMove ? 50 : dice.Below(3));
        for (int32_t i = 0; i < hold; ++i)
            planned.push_back(execution);
        planned.push_back({});
        return;
    }
    Frame frame;
    const ButtonPress horizontal[] = {ButtonPress::Forward, ButtonPress::Back};
    const ButtonPress vertical[] = {ButtonPress::Up, ButtonPress::Down};
    // Rolls 2 and 3 leave the stick level, so half the plans have no horizontal direction; the
    // vertical roll below leaves out two thirds.
    if (int32_t h = dice.Below(4); h < 2)
        frame.push_back(horizontal[h]);
    if (int32_t v = dice.Below(6); v < 2)
        frame.push_back(vertical[v]);
    // Each button is rolled on its own, so several may go down together; about 45% of plans have
    // none. Button1 and the five after it must have consecutive values.
    for (int32_t b = 0; b < 6; ++b)
        if (dice.Below(8) == 0)
            frame.push_back(ButtonPress(int32_t(ButtonPress::Button1) + b));
    const int32_t length = 1 + dice.Below(12);
    for (int32_t i = 0; i < length; ++i)
        planned.push_back(frame);
}

InputDictionary Hands::Next(const ControlsScript* me, const OvakController& controller)
{
    if (planned.empty())
        Plan(me);
    const Frame frame = planned.front();
    planned.pop_front();
    const int32_t mirror = me ? me->mirror : -1;
    Fix64 x = 0, y = 0;
    const auto has = [&](ButtonPress b) { return std::find(frame.begin(), frame.end(), b) != frame.end(); };
    for (const ButtonPress b : frame) {
        const bool forward = b == ButtonPress::Forward || b == ButtonPress::DownForward || b == ButtonPress::UpForward;
        const bool back = b == ButtonPress::Back || b == ButtonPress::DownBack || b == ButtonPress::UpBack;
        // Directions are resolved here, not in Plan, so a fighter who changes sides midway still
        // moves forward. With mirror -1 forward gives x = 1, and DownForward gives x = 1, y = -1.
        if (forward || back)
            x = Fix64(forward ? -mirror : mirror); // forward faces away from the mirror
        if (b == ButtonPress::Up || b == ButtonPress::UpForward || b == ButtonPress::UpBack)
            y = 1;
        if (b == ButtonPress::Down || b == ButtonPress::DownForward || b == ButtonPress::DownBack)
            y = -1;
    }
    InputDictionary values;
    // Axes and buttons the plan does not use are set too, to zero or not pressed, so nothing stays
    // held from the frame before.
    for (const std::shared_ptr<InputReferences>& reference : controller.inputReferences()) {
        switch (reference->inputType) {
        case InputType::HorizontalAxis:
            values.Set(reference.get(), InputEvents(x));
            break;
        case InputType::VerticalAxis:
            values.Set(reference.get(), InputEvents(y));
            break;
        case InputType::Button:
            values.Set(reference.get(), InputEvents(has(reference->engineRelatedButton)));
            break;
        }
    }
    return values;
}

} // namespace Soak
