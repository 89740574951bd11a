#pragma once
// MoveSetScript: the move library of one fighter, on its model object under the controller's root. It loads the
// character's move sets (one per combat stance), keeps the basic and attack moves of the current stance, records
// the recent button presses, decides which attack move a press executes, finds the follow-ups that frame links
// chain without input, and is the one front end through which the controller plays basic-move clips.
//
// The move definitions are shared, read-only editor data, except that FillMoves puts each stance's attack moves
// into search order once and CompareSequence keeps execution-button arrays sorted. Every move returned for
// execution is a private instance.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/BasicMoves.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Scene/Object.h"
#include <glm/vec3.hpp>

class PhysicsScript;

namespace Ovak3D {

class ControlsScript;
class HitBoxesScript;
class AnimatorControl;
class LegacyControl;

class MoveSetScript : public Platform::Component
{
    VELLMOR_COMPONENT(MoveSetScript)
public:
    using MovePtr = std::shared_ptr<MoveInfo>;

    std::vector<std::shared_ptr<MoveSetInfo>> loadedMoveSets; // in the order of the character's references
    BasicMoves basicMoves;                                    // of the current stance
    std::vector<MovePtr> attackMoves;                         // of the current stance, in search order
    std::vector<MovePtr> moves;                               // searched for input moves: always attackMoves
    int32_t totalAirMoves = 0;                                // moves executed since leaving the ground
    bool animationPaused = false;
    Fix64 overrideNextBlendingValue = -1; // one-time blend time of the next basic move; -1: none
    Fix64 lastTimePress;                  // seconds (frame / fps) of the last recorded press; 0 after clearing
    CombatStances currentCombatStance = CombatStances::Stance1;
    // Oldest first; kept short (TrimButtonHistory) without changing what the sequence and charge tests find.
    std::vector<ButtonSequenceRecord> lastButtonPresses;
    std::vector<std::pair<std::string, int64_t>> lastMovesPlayed; // guid to frame last executed, insertion order
    Platform::Ref<ControlsScript> controlsScript;
    Platform::Ref<HitBoxesScript> hitBoxesScript;
    // Baked hit-box maps per animation name, in loading order (characters that use animation maps).
    std::vector<std::pair<std::string, std::vector<AnimationMap>>> dicAnimationMap;
    Platform::Ref<AnimatorControl> animatorControl; // the player of state-machine characters
    Platform::Ref<LegacyControl> legacyControl;     // the player of legacy characters

    // ---- set-up -------------------------------------------------------------------------------------------------
    // Finds the controller above, adds the character's animation player and loads its move sets.
    void Awake() override;
    // Loads every move set of `character` (the controller's myInfo), orders its moves and takes stance 1's basic
    // moves.
    void LoadMoveSets(const CharacterInfo& character);
    void FillMoves(MoveSetInfo& moveSetData);
    // Makes the first loaded set of `newStance` current; an unknown stance is logged and changes nothing.
    void ChangeMoveStances(CombatStances newStance, bool forceChange = false);

    // ---- move lookup (called by the controller's input translation and the computer opponent) -------------------
    // The instance of the move that `buttonPress` executes, or null. Records the press unless `forceExecution`.
    MovePtr GetMove(std::vector<ButtonPress> buttonPress, Fix64 charge, const MovePtr& currentMove, bool inputUp,
                    bool forceExecution = false);
    MovePtr TestMoveExecution(const MovePtr& move, const MovePtr& currentMove, std::vector<ButtonPress>& buttonPress,
                              bool inputUp, bool fromSequence, bool forceExecution = false);
    bool CompareSequence(MoveInputs& moveInputs, std::vector<ButtonPress>& buttonPress, bool inputUp, bool fromSequence,
                         bool allowEmptyExecution) const;
    // Stores in `storedMove` the last follow-up that an open link chains without input.
    void GetNextMove(const MovePtr& currentMove, MovePtr& storedMove);
    bool CheckMoveLinkRequirements(const MovePtr& move, const FrameLink& frameLink) const;
    bool SearchMove(const std::string& uniqueId, const std::vector<FrameLink>& frameLinks,
                    bool ignoreConditions = false) const;
    bool SearchMoveBuffer(const std::string& uniqueId, const std::vector<FrameLink>& frameLinks,
                          int32_t currentFrame) const;
    static bool searchMove(const std::string& uniqueId, const std::vector<MovePtr>& moveList);
    bool HasMove(const std::string& uniqueId) const { return searchMove(uniqueId, moves); }
    bool ValidateMoveStances(const PlayerConditions& conditions, const ControlsScript& cScript,
                             bool bypassCrouchStance = false) const;
    bool ValidadeBasicMove(const PlayerConditions& conditions, const ControlsScript& cScript) const;
    bool CheckMeterRequirements(const std::vector<PlayerMeterCondition>& meterRequirements,
                                const ControlsScript& targetCharacter) const;
    // The computer opponent's test of whether it may execute `move` now.
    bool ValidateMoveExecution(const MovePtr& move) const;
    bool CanPlink(const MovePtr& currentMove, const MovePtr& tempMove) const;
    bool CompareBlockButtons(ButtonPress button) const;
    bool CompareParryButtons(ButtonPress button) const;
    void ClearLastButtonSequence();
    // A private copy of the definition with its own run-time fields; null for null.
    static MovePtr InstantiateMove(const MovePtr& move);
    // The baked maps of an animation name, or null.
    const std::vector<AnimationMap>* FindAnimationMaps(const std::string& animationName) const;
    // Frame at which the move was last executed, or none.
    const int64_t* LastPlayed(const std::string& uniqueId) const;
    void RecordPlayed(const std::string& uniqueId, int64_t frame);

    // ---- animation front end: every operation forwards to the character's player ------------------------------
    // Plays clip 0 of a basic move.
    void PlayBasicMove(BasicMoveReference reference, bool replay = false);
    void PlayBasicMove(BasicMoveInfo& basicMove, bool replay = false);
    // Blend time: a pending one-time override (which also forces the replay), else the basic move's own blend-in
    // when it overrides it, else the character's.
    void PlayBasicMove(BasicMoveReference reference, int32_t clip, bool replay);
    void PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, bool replay);
    void PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, Fix64 blendingTime, bool replay = true);
    // The main form. A clip that does not exist falls back to clip 0; nothing plays when clip 0 does not exist.
    void PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, Fix64 blendingTime, bool replay, bool hideHitBoxes);
    void PlayAnimation(const std::string& id, Fix64 blendingTime, Fix64 normalizedTime = 0);
    void StopAnimation(const std::string& name);
    bool AnimationExists(const std::string& name) const;
    bool AnimationExists(const BasicMoveInfo& basicMove, int32_t clip) const;
    bool AnimationExists(BasicMoveReference reference, int32_t clip) const;
    bool IsAnimationPlaying(const std::string& name) const;
    // Clip -1: any clip of the basic move.
    bool IsBasicMovePlaying(const BasicMoveInfo& basicMove, int32_t clip) const;
    bool IsBasicMovePlaying(BasicMoveReference reference, int32_t clip) const;
    int32_t AnimationTimesPlayed(const std::string& name) const;
    int32_t AnimationTimesPlayed(BasicMoveReference reference, int32_t clip) const;
    // "stance_Reference_clip", clip 0 when `clip` has no clip; a move-file basic move gives its move's guid.
    std::string GetAnimationString(const BasicMoveInfo& basicMove, int32_t clip) const;
    std::string GetAnimationString(BasicMoveReference reference, int32_t clip) const;
    BasicMoveInfo* GetBasicAnimationInfo(BasicMoveReference reference);
    void OverrideWrapMode(WrapMode wrapMode);
    Fix64 GetAnimationLength(const std::string& name) const;
    Fix64 GetAnimationLength(BasicMoveReference reference, int32_t clip) const;
    Fix64 GetCurrentAnimationLength() const;
    // Below 1 also marks the animation as paused.
    void SetAnimationSpeed(Fix64 speed);
    void SetAnimationSpeed(const std::string& name, Fix64 speed);
    void SetAnimationNormalizedSpeed(const std::string& name, Fix64 speed);
    Fix64 GetAnimationSpeed() const;
    Fix64 GetAnimationSpeed(const std::string& name) const;
    Fix64 GetNormalizedSpeed() const;
    Fix64 GetOriginalAnimationSpeed(const std::string& name) const;
    void RestoreAnimationSpeed();
    void SetAnimationPosition(Fix64 normalizedTime);
    glm::vec3 GetDeltaPosition() const;
    glm::vec3 GetDeltaDisplacement() const;
    std::string GetCurrentClipName() const;
    Fix64 GetCurrentClipPosition() const;
    Fix64 GetCurrentClipNormalizedTime() const;
    int32_t GetCurrentClipFrame(bool bakeSpeed = false) const;
    void SetMecanimMirror(bool on);
    // 0 without a move; a reversed move counts one frame more.
    Fix64 GetAnimationNormalizedTime(int32_t animFrame, const MovePtr& move) const;
    static bool HasClip(const BasicMoveInfo& basicMove, int32_t clip);

    static void Describe(Reflect::Fields<MoveSetScript>& f);

private:
    ControlsScript& Controls() const;
    ControlsScript* Opponent() const;
    Fix64 PresentTime() const;
    void RecordPress(const std::vector<ButtonPress>& buttonPress, Fix64 charge, bool inputUp);
    void LogButtonSequence() const;
    void TrimButtonHistory();
    size_t LongestSequenceWindow() const;
    bool PassesProjectileLimit(const MoveInfo& move) const;
    bool PassesAssistLimit(const MoveInfo& move) const;
    bool LinkLists(const FrameLink& link, const std::string& uniqueId) const;
    std::vector<MovePtr> LinkCandidates(const FrameLink& link) const;
    bool UsesAnimator() const;
    void RestoreHitBoxes(bool hideHitBoxes);
    void SpawnParticleEffect(const ParticleInfo& particle);
    void TakeHitBoxData(const BasicMoveInfo& basicMove, const SerializedAnimationData& clip,
                        const std::string& animationName);
    void SetUpAnimationPlayer(CharacterInfo& character);
    void SetBasicMoveAnimation(BasicMoveInfo& basicMove, CombatStances combatStance);
    void AttachAnimation(const SerializedAnimationData& clip, const std::string& animName, Fix64 speed,
                         WrapMode wrapMode, Fix64 length);
    bool StatePasses(const PlayerStateCondition& state, const ControlsScript& cScript, bool bypassCrouchStance) const;
    // GetAnimationString's name, built once for each stance, basic move and clip: the fight asks every frame
    // whether a basic move is playing.
    const std::string& AnimationName(const BasicMoveInfo& basicMove, int32_t clip) const;

    mutable std::map<uint64_t, std::string> animationNames; // by stance, reference and clip; not fight state
};

} // namespace Ovak3D
