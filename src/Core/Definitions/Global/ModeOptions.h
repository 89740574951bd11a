/*
 * Holds plain settings that other code fills in and reads; apart from constructors, the methods
 * here are Clone() and Describe(). The records nest by value: TeamModeOptions holds teams, which
 * hold CharacterTeamController entries, and the training and challenge records each hold one
 * PlayerStateSettings per side. Clone() hands the whole record to CloneObject for a deep copy, and
 * Describe() gives reflection the fields by name. The single shared pointers to characters, AI and
 * screen templates start out null, so a reader has to check them first.
 */
#pragma once
// How the game starts and the set-ups of team matches, training and challenges.
#include <memory>
#include <string>
#include <vector>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Core/AI/Simple/SimpleAIBehaviour.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Character/MeterInfo.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/FPLibrary/FPVector.h"
#include "Core/Manager/ActionSequence.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

using FPLibrary::FPVector;

// The forward declaration is enough because the records hold CharacterInfo through shared_ptr;
// code that looks inside a character has to include its header.
class CharacterInfo;

// How the game starts: the full interface, or straight into a versus, training or challenge battle.
struct DeploymentOptions
{
    DeploymentType deploymentType = DeploymentType::FullInterface;
    int32_t selectedStageIndex = 0;
    // This list and the two below start empty and are sized independently, so check each size
    // before indexing. DeploymentOptions has no Clone(), unlike the other records here: a plain
    // copy points at the same behaviours and characters as the original.
    std::vector<CharacterInputSource> controllers;
    std::vector<std::shared_ptr<SimpleAIBehaviour>> simpleAIBehaviours;
    std::vector<std::shared_ptr<CharacterInfo>> activeCharacters;
    int32_t selectedTeamMode = 0;
    bool skipLoadingScreen = false;

    static void Describe(Reflect::Fields<DeploymentOptions>& f);
};

struct CharacterTeamController
{
    PlayerController player = PlayerController::Player1;
    bool endWhenDies = false;
    FPVector spawnPosition;

    CharacterTeamController Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CharacterTeamController>& f);
};

struct Team
{
    Team();

    std::vector<CharacterTeamController> characters; // one to begin with
    std::string teamName;
    TeamType teamType = TeamType::Tag;

    Team Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<Team>& f);
};

struct TeamModeOptions
{
    TeamModeOptions();

    std::string modeName;
    std::vector<Team> teams; // two to begin with

    TeamModeOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<TeamModeOptions>& f);
};

// A player's set-up in training and challenges.
struct PlayerStateSettings
{
    std::shared_ptr<CharacterInfo> character;
    // spawnPosition holds some value whether or not one was chosen, so this flag has to be read to
    // know if that position is meant.
    bool overrideSpawnPosition = false;
    FPVector spawnPosition;
    MeterInfo lifeInfo;
    bool gaugeSettingsToggle = false;
    std::vector<GaugeInfo> gaugeInfos;
    CharacterInputSource playerController = CharacterInputSource::Player;
    std::shared_ptr<SimpleAIBehaviour> simpleAI;
    std::shared_ptr<AIInfo> fuzzyAI;

    PlayerStateSettings Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PlayerStateSettings>& f);
};

struct TrainingModeOptions
{
    bool freezeTime = false; // the round clock stands still in training
    PlayerStateSettings p1Settings;
    PlayerStateSettings p2Settings;

    TrainingModeOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<TrainingModeOptions>& f);
};

// One challenge.
struct ChallengeModeOptions
{
    bool enableFadeIn = false;
    FPLibrary::Fix64 fadeInDuration = 0.5;
    FPLibrary::Fix64 startDelay = 0.5;
    std::string challengeName;
    std::string description;
    int32_t stageIndex = 0;
    PlayerStateSettings p1Settings;
    PlayerStateSettings p2Settings;
    bool enableTimer = false;
    FPLibrary::Fix64 timer = 5;
    bool changeGameSpeed = false;
    // The default window from 0 to 5 is as long as the default timer of 5, but the fields are not
    // linked: raising the timer to 10 leaves the window ending at 5.
    FPLibrary::Fix64 gameSpeedBegins = 0;
    FPLibrary::Fix64 gameSpeedEnds = 5;
    FPLibrary::Fix64 windowGameSpeed = 100; // percent
    std::vector<ActionSequence> actionSequence;
    std::vector<ActionSequence> nonSequentialActions;
    // Time-out and success each have their own instruction, custom screen and challenge index, so
    // changing one outcome leaves the other as it was. An index left at 0 looks the same as a
    // deliberate choice of 0.
    EndChallengeInstructions onTimeOut = EndChallengeInstructions::DisplayMenu;
    std::shared_ptr<Platform::Template> timeOutCustomScreen;
    int32_t timeOutChallengeIndex = 0;
    EndChallengeInstructions onSuccess = EndChallengeInstructions::DisplayMenu;
    bool skipOutro = false;
    bool skipFinisher = false;
    std::shared_ptr<Platform::Template> successCustomScreen;
    int32_t successChallengeIndex = 0;
    FPLibrary::Fix64 endDelay = 0.5;
    bool enableFadeOut = false;
    FPLibrary::Fix64 fadeOutDuration = 0.5;

    ChallengeModeOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<ChallengeModeOptions>& f);
};

} // namespace Ovak3D
