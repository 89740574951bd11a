#pragma once
// An attack or special move: its clip, frame data (at the move's own frame rate), inputs, conditions,
// classification, frame-stamped events and hits. The move set and the character controller play a private copy
// of it frame by frame and write the run-time fields at the end.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Character/AnimationData.h"
#include "Core/Definitions/Global/OvakDataFile.h"
#include "Core/Definitions/Move/Hit.h"
#include "Core/Definitions/Move/MoveEvents.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Definitions/Move/Projectile.h"

namespace Ovak3D {

class MoveInfo : public OvakDataFile
{
public:
    GameplayType gameplayType = GameplayType::_2DFighter;
    SerializedAnimationData animData; // the move's clip
    Fix64 _animationSpeed = 1;
    WrapMode wrapMode = WrapMode::Default;
    PrefabStorageType characterPrefabStorage = PrefabStorageType::PrefabReference; // how the preview model is found
    std::shared_ptr<Platform::Template> characterPrefab;
    std::string prefabResourcePath;
    std::string moveName; // shop unlocks and character-specific lists refer to moves by it
    std::string description;
    int32_t fps = 60; // frame rate of the move's frame data
    bool ignoreGravity = false;
    bool ignoreFriction = false;
    bool cancelMoveWhenLanding = false;
    std::shared_ptr<MoveInfo> landingMoveLink; // played on landing
    bool forceMirrorLeft = false;
    bool forceMirrorRight = false;
    bool invertRotationLeft = false;
    bool invertRotationRight = false;
    bool autoCorrectRotation = false; // the character turns to the opponent during the move
    bool allowSideSwitch = false;
    int32_t frameWindowRotation = 0;
    bool cooldown = false;
    int32_t cooldownFrames = 0;
    bool disableHeadLook = true;
    bool fixedSpeed = true; // when false, animSpeedKeyFrame changes the speed
    std::vector<AnimSpeedKeyFrame> animSpeedKeyFrame;
    int32_t totalFrames = 15;
    int32_t startUpFrames = 0;
    int32_t activeFrames = 1;
    int32_t recoveryFrames = 2;
    bool applyRootMotion = false;
    bool lockXMotion = false;
    bool lockYMotion = false;
    bool lockZMotion = false;
    bool forceGrounded = false; // the character is put on the ground when the move starts
    BodyPart rootMotionNode = BodyPart::none;
    bool overrideBlendingIn = true;
    bool overrideBlendingOut = false;
    Fix64 _blendingIn = 0; // cross-fade into the move, seconds
    Fix64 _blendingOut = 0;
    MoveInputs defaultInputs;
    MoveInputs altInputs;
    std::vector<std::shared_ptr<MoveInfo>> previousMoves; // moves that must have been played just before
    PlayerConditions opponentConditions;
    PlayerConditions selfConditions;
    MoveClassification moveClassification;
    std::vector<std::vector<ButtonPress>> simulatedInputs; // input sequences the move stands for, one per frame
    std::vector<FrameLink> frameLinks;
    std::vector<MeterSettings> meterSettings;
    std::vector<MoveSortOrder> sortOrder;
    std::vector<MoveParticleEffect> particleEffects;
    std::vector<AppliedForce> appliedForces;
    std::vector<AppliedForce> opAppliedForces;
    std::vector<SlowMoEffect> slowMoEffects;
    std::vector<BodyPartVisibilityChange> bodyPartVisibilityChanges;
    std::vector<OpponentOverride> opponentOverride;
    std::vector<CharacterAssist> characterAssist;
    std::vector<SoundEffect> soundEffects;
    std::vector<InGameAlert> inGameAlert;
    std::vector<StanceChange> stanceChanges;
    std::vector<Teleport> teleports;
    std::vector<CinematicCamera> cameraMovements;
    std::vector<Hit> hits;
    BlockArea blockableArea;
    std::vector<MoveLockOnOptions> lockOnTargets;
    std::vector<SwitchCharacterOptions> switchCharacterOptions;
    std::vector<InvincibleBodyParts> invincibleBodyParts;
    std::vector<StateOverride> stateOverride;
    ArmorOptions armorOptions;
    std::vector<Projectile> projectiles;
    // Run-time, while a copy plays.
    bool cancelable = false;
    bool kill = false;
    int32_t currentFrame = 0;
    int32_t overrideStartupFrame = 0; // frame the move starts from (frame links' nextMoveStartupFrame)
    Fix64 currentTick;                // fractional frame position
    bool hitConfirmOnBlock = false;
    bool hitConfirmOnParry = false;
    bool hitConfirmOnStrike = false;
    bool Movelocked = false; // a shop move not yet bought
    bool hitAnimationOverride = false;
    StandUpOptions standUpOptions = StandUpOptions::None; // chosen by an opponent override
    CurrentFrameData currentFrameData = CurrentFrameData::Any;

    // Whether some hit is a throw whose techable equals the argument.
    bool IsThrow(bool techable) const;
    // The techMove of the first techable throw; null when there is none.
    std::shared_ptr<MoveInfo> GetTechMove() const;

    static void Describe(Reflect::Fields<MoveInfo>& f);
};

} // namespace Ovak3D
