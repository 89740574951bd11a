#pragma once
// Capture of the running fight into a FluxStates record, and restore of such a record into the same live objects
// (controllers and their physics, move-set, hit-box and animation components, the match, the camera, spawned
// objects, the random generator, the battle overlay's input viewer). Capture copies into fresh lists; restore rebuilds
// every list, array and map that the fight mutates, so a stored state is never aliased by the live fight. Stateless:
// every operation is static. Main thread only, between two simulated frames.
//
// Restore expects the battle that made the capture (the same controllers in the same order, the same move
// instances and spawned objects). Capture tolerates a missing match, main camera or fight camera: their fields
// stay zero.
#include <cstdint>

#include <vector>

#include "Core/Network/States/FluxStates.h"
#include "Core/UI/BattleGUI.h"

namespace Ovak3D {

class FluxGameHistory;
class MoveInfo;
struct GaugeInfo;
struct MeterInfo;
struct MeterStatus;

class FluxStateTracker
{
public:
    // The whole fight as frame `frame`; with `saveTrackers` also the hub's reflective snapshot.
    static FluxStates SaveGameState(int64_t frame, bool saveTrackers = false);
    // Restores frame `frame` of `history`; a frame it does not hold raises FPLibrary::ArgumentOutOfRangeError
    // (parameter "frame") with "The frame value should be between {first} and {last}." and restores nothing.
    static FluxGameHistory& LoadGameState(FluxGameHistory& history, int64_t frame);
    // Restores `state`, with the hub's reflective members when the configuration's ovakTrackers is on.
    static void LoadGameState(const FluxStates& state);
    static void LoadGameState(const FluxStates& state, bool loadTrackers);

    static CharacterState SaveCharacterState(const ControlsScript* controller);
    // Nothing for a null controller; a record without a controller logs a warning and changes nothing.
    static void LoadCharacterState(const CharacterState& state, ControlsScript* controller);

    // A move's run-time fields, and back (the reference is set first; nothing more for none).
    static MoveState CopyMove(const std::shared_ptr<MoveInfo>& move);
    static void CopyMove(std::shared_ptr<MoveInfo>& move, const MoveState& moveState);
    // A life meter (gauge = null) or gauge, and back.
    static MeterState CopyMeterSettings(const MeterInfo& meter, const GaugeInfo* gauge);
    static void CopyMeterSettings(MeterInfo& meter, GaugeInfo* gauge, const MeterState& meterState);
    static MeterStatusState CopyMeterStatusModifier(const MeterStatus& status);
    static MeterStatus CopyMeterStatusModifier(const MeterStatusState& statusState);
    // The rows of one player's input viewer on the battle overlay, in fresh lists.
    static SharedList<InputIconGroupState> CopyUIInputs(const std::vector<BattleGUI::InputIconGroup>& groups);

private:
    // The captures above, written into a record that starts all zero: a capture fills its records in place.
    static void SaveCharacterState(CharacterState& into, const ControlsScript* controller);
    static void CopyMove(MoveState& into, const std::shared_ptr<MoveInfo>& move);
};

} // namespace Ovak3D
