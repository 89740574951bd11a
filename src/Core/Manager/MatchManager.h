#pragma once
// The match of a battle: a component on the battle's root object that runs the rounds, the clock, the knock-out
// and the finisher window, and whose UpdateMatchState is the match step of every simulated frame.
#include <cstdint>

#include "Platform/Reflect/Reflect.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Text;
}

namespace Ovak3D {

class ControlsScript;
class InputDictionary;

VELLMOR_ENUM(MatchState, int32_t, RoundBegin, Fight, RoundEnd, FinishMove, EndMatch)

class MatchManager : public Platform::Component
{
    VELLMOR_COMPONENT(MatchManager)
public:
    Platform::Ref<Platform::Text> debugger;
    MatchState matchState = MatchState::RoundBegin;
    int32_t currentRound = 0;
    bool lockInputs = false;    // the characters ignore their inputs
    bool lockMovements = false; // the characters may not move
    bool finisherPlayed = false;
    int32_t endRoundLockPreventionCounter = 0;
    Platform::Ref<ControlsScript> loser;

    // The match step of frame `currentFrame` with both players' previous and current inputs.
    void UpdateMatchState(int64_t currentFrame, const InputDictionary& player1PreviousInputs,
                          const InputDictionary& player1CurrentInputs, const InputDictionary& player2PreviousInputs,
                          const InputDictionary& player2CurrentInputs);

    static void Describe(Reflect::Fields<MatchManager>& f);
};

} // namespace Ovak3D
