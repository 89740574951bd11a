#pragma once
// The global configuration asset: frame rate and speed of the simulation, screen templates, languages, stages,
// characters, both players' inputs and one option record per topic. The hub keeps it; screens and the hub also
// write the run-time selections into it (chosen characters and stage, challenge, network input delay, rollback).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/Definitions/Global/AIOptions.h"
#include "Core/Definitions/Global/DebugOptions.h"
#include "Core/Definitions/Global/FightOptions.h"
#include "Core/Definitions/Global/GameGUI.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Definitions/Global/InputOptions.h"
#include "Core/Definitions/Global/LanguageOptions.h"
#include "Core/Definitions/Global/ModeOptions.h"
#include "Core/Definitions/Global/NetworkOptions.h"
#include "Core/Definitions/Global/OvakDataFile.h"
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/Definitions/Global/StoryMode.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

class CharacterInfo;

class GlobalInfo : public OvakDataFile
{
public:
    GlobalInfo();

    // Selections: characters and the stage (one of `stages`, the same object) chosen for the next battle.
    std::shared_ptr<CharacterInfo> player1Character;
    std::shared_ptr<CharacterInfo> player2Character;
    std::vector<std::shared_ptr<CharacterInfo>> player1Team;
    std::vector<std::shared_ptr<CharacterInfo>> player2Team;
    std::shared_ptr<StageOptions> selectedStage;
    std::string gameName; // name given to the network back ends ("Ovak" when empty)
    GameplayType gameplayType = GameplayType::_2DFighter;
    std::shared_ptr<LanguageOptions> selectedLanguage; // one of `languages`
    GameGUI gameGUI;
    StoryMode storyMode;
    int32_t fps = 60;                 // simulated frames per second
    Fix64 _gameSpeed = 1;             // normal value of the hub's time scale
    int32_t executionBufferTime = 10; // frames a move input is buffered
    ExecutionBufferType executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    int32_t plinkingDelay = 1; // frames between two button presses that still count as one
    Fix64 _preloadingTime = 1; // seconds of the battle preload
    bool preloadStage = true;
    bool preloadHitEffects = true;
    bool warmAllShaders = false;
    Fix64 _gravity = 0.37; // gravity factor of the physics
    bool detect3D_Hits = false;
    bool lockZAxis = true; // keep characters on the fight plane
    bool runInBackground = false;
    bool sortCharacterOnHit = false; // change the drawing order of a character that hits
    int32_t foregroundSortLayer = 0;
    int32_t backgroundSortLayer = 0;
    std::vector<std::shared_ptr<LanguageOptions>> languages; // one English record to begin with
    DeploymentOptions deploymentOptions;
    CameraOptions cameraOptions;
    GlobalLockOnOptions lockOnOptions;
    CharacterRotationOptions characterRotationOptions;
    RoundOptions roundOptions;
    BounceOptions groundBounceOptions;
    BounceOptions wallBounceOptions;
    CounterHitOptions counterHitOptions;
    ComboOptions comboOptions;
    BlockOptions blockOptions;
    KnockDownOptions knockDownOptions;
    HitOptions hitOptions;
    // Each player's inputs; input dictionaries are keyed by these records.
    std::vector<std::shared_ptr<InputReferences>> player1_Inputs;
    std::vector<std::shared_ptr<InputReferences>> player2_Inputs;
    InputOptions inputOptions;
    std::vector<std::shared_ptr<StageOptions>> stages;
    std::vector<std::shared_ptr<CharacterInfo>> characters;
    std::vector<TeamModeOptions> teamModes;
    DebugOptions debugOptions;
    TrainingModeOptions trainingModeOptions;
    std::vector<ChallengeModeOptions> challengeModeOptions;
    AIOptions aiOptions;
    NetworkOptions networkOptions;
    bool music = true;
    float musicVolume = 1.0f;
    bool soundfx = true;
    float soundfxVolume = 1.0f;
    // Colours of the hit-box drawing, and whether each shape is filled.
    glm::vec4 colorStateOne{1, 1, 1, 1};
    glm::vec4 colorIsHit{1, 0, 0, 1};
    glm::vec4 colorBodyCollider{1, 1, 0, 1};
    glm::vec4 colorNoCollider{0.5f, 0.5f, 0.5f, 1};
    glm::vec4 colorThrowCollider{1, 0, 1, 1};
    glm::vec4 colorPhysicalInvincibleCollider{0, 1, 1, 1};
    glm::vec4 colorProjectileInvincibleCollider{0, 0.5f, 1, 1};
    glm::vec4 colorHitCollider{1, 0.5f, 0, 1};
    glm::vec4 colorLowHitBoxType{0, 1, 0, 1};
    glm::vec4 colorHighHitBoxType{0, 0, 1, 1};
    glm::vec4 colorCollisionBox{1, 1, 1, 0.5f};
    glm::vec4 colorHurtBoxThrow{0.5f, 0, 0.5f, 1};
    glm::vec4 colorHurtBoxNotThrow{1, 0, 0, 1};
    glm::vec4 colorBlockBox{0, 0, 1, 0.5f};
    bool colorStateOneFill = false;
    bool colorIsHitFill = false;
    bool colorBodyColliderFill = false;
    bool colorNoColliderFill = false;
    bool colorThrowColliderFill = false;
    bool colorPhysicalInvincibleColliderFill = false;
    bool colorProjectileInvincibleColliderFill = false;
    bool colorHitColliderFill = false;
    bool colorLowHitBoxTypeFill = false;
    bool colorHighHitBoxTypeFill = false;
    bool colorCollisionBoxFill = false;
    bool colorHurtBoxThrowFill = false;
    bool colorHurtBoxNotThrowFill = false;
    bool colorBlockBoxFill = false;
    MatchType SelectedMatchType = MatchType::Singles;
    int32_t SelectedTeamMode = 0;  // index into teamModes
    int32_t networkInputDelay = 0; // frames (set at start-up and by the network options screen)
    bool rollbackEnabled = false;
    int32_t selectedChallenge = 0; // index of the challenge to start

    // Do nothing here; story-mode checks of another configuration may hook in.
    virtual void ValidateStoryModeInformation() {}
    virtual void ValidateCharacterStory(CharacterStory& story) { (void)story; }

    static void Describe(Reflect::Fields<GlobalInfo>& f);
};

} // namespace Ovak3D
