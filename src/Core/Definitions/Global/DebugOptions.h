/*
 * Holds the debug configuration as plain values: global switches, the set-up of the network text
 * and one text record per player. The defaults leave the master switches off, while several
 * network text items start on and so are ready once that text is shown. The player records are
 * members by value, so they exist for as long as the options do and need no null test. The
 * templates are shared pointers that start empty and must be tested before use.
 */
#pragma once
// Debug switches and the per-character debug text.
#include <memory>

#include <glm/vec2.hpp>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

// What a character's debug text shows.
struct CharacterDebugInfo
{
    // Separate from the item switches below, so turning the text off does not lose the choice of
    // items.
    bool toggle = false;
    // Null until configuration supplies a template.
    std::shared_ptr<Platform::Template> debuggerGameObject;
    TextAnchor textAlignment = TextAnchor::UpperLeft;
    glm::vec2 textPosition{0, 0};
    bool currentMove = false;
    bool position = false;
    bool lifePoints = false;
    bool gaugePoints = false;
    bool currentState = false;
    bool currentSubState = false;
    bool stunTime = false;
    bool comboHits = false;
    bool comboDamage = false;
    bool inputs = false;
    bool buttonSequence = false;
    bool aiWeightList = false;

    static void Describe(Reflect::Fields<CharacterDebugInfo>& f);
};

struct DebugOptions
{
    bool debugMode = false;
    bool emulateNetwork = false;
    bool trainingModeDebugger = false;
    bool preloadedObjects = false;
    bool inputsToggle = false;
    bool networkToggle = false;
    bool recordToggle = false;
    bool hitboxColorsToggle = false;
    bool displayCollisionMassGizmos = false;
    std::shared_ptr<Platform::Template> networkDebugger; // the network debug text
    TextAnchor netDebugTextAlignment = TextAnchor::UpperLeft;
    glm::vec2 netDebugTextPosition{0, 0};
    // This and the next four items start on, whereas rollbackLog has to be asked for.
    bool connectionLog = true;
    bool ping = true;
    bool frameDelay = true;
    bool currentLocalFrame = true;
    bool currentNetworkFrame = true;
    bool rollbackLog = false;
    bool displayReplayInTraining = false;
    bool stateTrackerTest = false;
    bool recordMatchTools = false;
    bool playbackPhysics = false;
    // Show the input viewer per mode.
    bool displayInputsNetwork = false;
    bool displayInputsVersus = false;
    bool displayInputsTraining = false;
    bool displayInputsStoryMode = false;
    bool displayInputsChallengeMode = false;
    // Two separate records, so the players can show different items at different places; both
    // start with the same upper-left alignment and zero position.
    CharacterDebugInfo p1DebugInfo;
    CharacterDebugInfo p2DebugInfo;

    DebugOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<DebugOptions>& f);
};

} // namespace Ovak3D
