/*
 * Lists the debug switches for a reflection visitor, first those of one character's debug text and
 * then the global set that contains two such records. Everything goes in without a run-time flag,
 * so the visitor sees the switches as ordinary configuration. The code only names members and
 * holds no state.
 */
#include "Core/Definitions/Global/DebugOptions.h"

#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

void CharacterDebugInfo::Describe(Reflect::Fields<CharacterDebugInfo>& f)
{
    using R = CharacterDebugInfo;
    // The template and the text placement come first; the remaining names are switches, each for
    // one item of the text.
    f("toggle", &R::toggle)("debuggerGameObject", &R::debuggerGameObject)("textAlignment", &R::textAlignment);
    f("textPosition", &R::textPosition)("currentMove", &R::currentMove)("position", &R::position);
    f("lifePoints", &R::lifePoints)("gaugePoints", &R::gaugePoints)("currentState", &R::currentState);
    f("currentSubState", &R::currentSubState)("stunTime", &R::stunTime)("comboHits", &R::comboHits);
    f("comboDamage", &R::comboDamage)("inputs", &R::inputs)("buttonSequence", &R::buttonSequence);
    f("aiWeightList", &R::aiWeightList);
}

void DebugOptions::Describe(Reflect::Fields<DebugOptions>& f)
{
    using R = DebugOptions;
    f("debugMode", &R::debugMode)("emulateNetwork", &R::emulateNetwork);
    f("trainingModeDebugger", &R::trainingModeDebugger)("preloadedObjects", &R::preloadedObjects);
    f("inputsToggle", &R::inputsToggle)("networkToggle", &R::networkToggle)("recordToggle", &R::recordToggle);
    f("hitboxColorsToggle", &R::hitboxColorsToggle)("displayCollisionMassGizmos", &R::displayCollisionMassGizmos);
    // The network text has its own template, alignment and position, separate from those in the
    // two character records.
    f("networkDebugger", &R::networkDebugger)("netDebugTextAlignment", &R::netDebugTextAlignment);
    f("netDebugTextPosition", &R::netDebugTextPosition)("connectionLog", &R::connectionLog)("ping", &R::ping);
    f("frameDelay", &R::frameDelay)("currentLocalFrame", &R::currentLocalFrame);
    f("currentNetworkFrame", &R::currentNetworkFrame)("rollbackLog", &R::rollbackLog);
    f("displayReplayInTraining", &R::displayReplayInTraining)("stateTrackerTest", &R::stateTrackerTest);
    f("recordMatchTools", &R::recordMatchTools)("playbackPhysics", &R::playbackPhysics);
    f("displayInputsNetwork", &R::displayInputsNetwork)("displayInputsVersus", &R::displayInputsVersus);
    f("displayInputsTraining", &R::displayInputsTraining)("displayInputsStoryMode", &R::displayInputsStoryMode);
    // Each player's record is passed whole as a single field, which keeps equal names such as
    // textPosition apart for the two players.
    f("displayInputsChallengeMode", &R::displayInputsChallengeMode)("p1DebugInfo", &R::p1DebugInfo);
    f("p2DebugInfo", &R::p2DebugInfo);
}

} // namespace Ovak3D
