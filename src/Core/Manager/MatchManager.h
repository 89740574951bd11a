#pragma once
// The match of a battle: a component on the battle's root object "Game" that runs one match. It opens each round,
// runs the round clock, detects the knock-out or time-over, decides the round and the match, opens the finisher
// window, ends the match, and steps the whole fight once per simulated frame (UpdateMatchState, called by the game
// step). All waiting is done with synchronized delayed actions of the hub, so rollback and replay restore it.
//
// Files by topic: MatchManagerFlow.cpp (rounds, clock, knock-out, finisher, end) and MatchManagerStep.cpp (the
// frame step, spawned objects, clean-up).
#include <cstdint>
#include <vector>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputEvents.h"
#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Text;
}

namespace Ovak3D {

class ControlsScript;
struct FluxGameReplay;
struct FluxStates;

VELLMOR_ENUM(MatchState, int32_t, RoundBegin, Fight, RoundEnd, FinishMove, EndMatch)

class MatchManager : public Platform::Component
{
    VELLMOR_COMPONENT(MatchManager)
public:
    Platform::Ref<Platform::Text> debugger; // the frame's debug text, written by the match step
    MatchState matchState = MatchState::RoundBegin;
    int32_t currentRound = 0;    // raised by one at each new round
    bool lockInputs = false;     // the characters ignore their inputs
    bool lockMovements = false;  // the characters may not move
    bool finisherPlayed = false; // the finisher window has been opened in this match (never cleared)
    // Times the end of the round has been put off because a character was in the air (at most ten).
    int32_t endRoundLockPreventionCounter = 0;
    // The character-selection companion found when the finisher window opens (a FinisherButton), or null.
    Platform::Ref<Platform::Component> customCharacterSelection;
    Platform::Ref<ControlsScript> loser; // held at 1 life during the finisher window

    // ---- the frame step (MatchManagerStep.cpp) ----------------------------------------------------------------
    // Takes the interface manager's debug text, which the match step writes in every frame.
    void Start() override;
    // Characters, spawned objects, clean-up, the round clock and the end-of-round test of frame `currentFrame`;
    // nothing but the debug text while the game is paused.
    void UpdateMatchState(int64_t currentFrame, const InputDictionary& player1PreviousInputs,
                          const InputDictionary& player1CurrentInputs, const InputDictionary& player2PreviousInputs,
                          const InputDictionary& player2CurrentInputs);
    // The character's own step, when it exists and is active.
    void UpdateCharacter(ControlsScript* cs, int64_t currentFrame, const InputDictionary& previousInputs,
                         const InputDictionary& currentInputs);
    // Shows each spawned object exactly while `currentFrame` lies in its life, and steps its behaviours.
    void UpdateInstantiatedObjects(int64_t currentFrame);
    // Animation players, then the hit-box map, of every active character.
    void UpdateAnimation(const std::vector<ControlsScript*>& allScripts);
    // Blocking, hits against the opponent and its assists, and pushing apart; nothing while physics is frozen.
    void CheckCollision(const std::vector<ControlsScript*>& allScripts);
    // Moves cs (and at a stage edge the corner transform) so that the two bodies do not overlap.
    void PushOpponentsAway(ControlsScript* cs, ControlsScript* op);
    // Drops the oldest spawned object when there are more than the spawn buffer (one per step), and the dead
    // entries of every projectile list.
    void MemoryCleaner(const std::vector<ControlsScript*>& allScripts);
    // Steps a player's characters and their assists; returns them in stepping order.
    std::vector<ControlsScript*> UpdateCSGroup(int32_t playerNum, int64_t currentFrame,
                                               const InputDictionary& previousInputs,
                                               const InputDictionary& currentInputs);

    // ---- the match flow (MatchManagerFlow.cpp) ----------------------------------------------------------------
    // Opens a round: RoundBegin, the round-begins event, and the hub's StartFight after the match start delay.
    void CastNewRound();
    // The round clock, once per step (also while the round is over); at 0 it ends the round (time over).
    void UpdateTimer();
    // The knock-out test: a dead character ends the round after the end-of-round delay.
    void CheckEndRoundConditions();
    // Decides the round, counts it and ends the match or schedules the next round.
    void EndRound();
    void StartFinishingConditions(ControlsScript* winner, ControlsScript* loser);
    // Closes the finisher window with the loser's fall; withdrawn once the window has already closed.
    void FinisherTimeOut();
    void EndMatch(ControlsScript* winner);
    void EndMatch();
    void NewRound();
    void StartNewRound();
    void StartNewRound(bool resetLife, bool resetPosition, bool resetCam);
    // The hub's time scale back to the configured game speed.
    void ReturnTimeScale();

    // ---- replays (MatchManagerReplay.cpp) ---------------------------------------------------------------------
    // Restores the replay's first state and puts its two input windows in place of the rollback driver's.
    // Nothing for a missing replay.
    virtual void StartReplay(const FluxGameReplay* replay);
    // Shows state `frame` (an index) of `replayData`: the fight is restored to it and the interface stepped once
    // with no inputs. An index outside the list shows nothing.
    virtual void LoadReplayBuffer(const std::vector<FluxStates>& replayData, int32_t frame);

    static void Describe(Reflect::Fields<MatchManager>& f);

private:
    void CheckBlocking(ControlsScript& cs, ControlsScript& op);
};

} // namespace Ovak3D
