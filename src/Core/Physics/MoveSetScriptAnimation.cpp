// The move set as the one front end of the character's animation player: clip names, registration and playing.
#include <cmath>
#include <filesystem>

#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/HitBoxesScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {

// Emulation makes an offline game obey the same two network overrides as a connected one: the
// forced animation flow in SetUpAnimationPlayer and the zero blending in PlayAnimation.
bool NetworkEmulated()
{
    return Ovak::IsConnected() || Ovak::config->debugOptions.emulateNetwork;
}

// SetBasicMoveAnimation lets the later clips of these three reactions loop or keep the basic
// move's own wrap mode, while later clips of other basic moves play once.
bool IsFallDown(BasicMoveReference reference)
{
    return reference == BasicMoveReference::FallDownDefault || reference == BasicMoveReference::FallDownFromAirJuggle ||
           reference == BasicMoveReference::FallDownFromGroundBounce;
}

} // namespace

// Decides by the character's animation type, not by which player component exists. Without a
// controller or character info it answers false, which sends callers down the legacy path, where a
// null legacyControl gives them their fallback value.
bool MoveSetScript::UsesAnimator() const
{
    return controlsScript && controlsScript->myInfo && controlsScript->myInfo->animationType != AnimationType::Legacy;
}

// Calls `call` with the player in use; `fallback` without one.
#define VELLMOR_WITH_PLAYER(fallback, call)                                                                            \
    do {                                                                                                               \
        if (UsesAnimator()) {                                                                                          \
            if (!animatorControl)                                                                                      \
                return fallback;                                                                                       \
            auto& player = *animatorControl;                                                                           \
            return call;                                                                                               \
        }                                                                                                              \
        if (!legacyControl)                                                                                            \
            return fallback;                                                                                           \
        auto& player = *legacyControl;                                                                                 \
        return call;                                                                                                   \
    } while (false)

void MoveSetScript::Awake()
{
    controlsScript = Platform::Ref<ControlsScript>(gameObject().GetComponentInParent<ControlsScript>());
    hitBoxesScript = Platform::Ref<HitBoxesScript>(gameObject().GetComponent<HitBoxesScript>());
    // Leaving here means neither player is created, so the forwarding methods below return their
    // fallbacks and nothing can be registered.
    if (!controlsScript || !controlsScript->myInfo)
        return;
    // The player has to exist before the move sets load, because AttachAnimation silently drops a
    // clip while there is no player to hold it.
    SetUpAnimationPlayer(*controlsScript->myInfo);
    LoadMoveSets(*controlsScript->myInfo);
}

void MoveSetScript::SetUpAnimationPlayer(CharacterInfo& character)
{
    // This writes into the character info itself and must come before both branches, since each
    // derives overrideAnimatorUpdate from animationFlow.
    if (NetworkEmulated() && Ovak::config->networkOptions.forceAnimationControl)
        character.animationFlow = AnimationFlow::OvakEngine;
    if (character.animationType != AnimationType::Legacy) {
        animatorControl = Platform::Ref<AnimatorControl>(gameObject().GetComponent<AnimatorControl>());
        // A component already on the object is reused, and one is added only when none is found,
        // so a second set-up does not stack players.
        if (!animatorControl)
            animatorControl = Platform::Ref<AnimatorControl>(&gameObject().AddComponent<AnimatorControl>());
        // The animator's own root motion is kept; the clips start from the character's blending time.
        animatorControl->overrideRootMotion = false;
        animatorControl->defaultTransitionDuration = character._blendingTime;
        animatorControl->overrideAnimatorUpdate = character.animationFlow == AnimationFlow::OvakEngine;
        animatorControl->normalizeFrames = character.normalizeAnimationFrames;
    } else {
        legacyControl = Platform::Ref<LegacyControl>(gameObject().GetComponent<LegacyControl>());
        if (!legacyControl)
            legacyControl = Platform::Ref<LegacyControl>(&gameObject().AddComponent<LegacyControl>());
        legacyControl->overrideAnimatorUpdate = character.animationFlow == AnimationFlow::OvakEngine;
    }
}

// ---- clip registration -------------------------------------------------------------------------------------------

void MoveSetScript::SetBasicMoveAnimation(BasicMoveInfo& basicMove, CombatStances combatStance)
{
    // Such a move registers one clip under the move's guid, the same name AnimationName returns
    // under the same condition. If the flag is set but moveInfo is null, the basic move's own
    // clips are registered instead.
    if (basicMove.useMoveFile && basicMove.moveInfo) {
        const MoveInfo& move = *basicMove.moveInfo;
        AttachAnimation(move.animData, move.guid, move._animationSpeed, move.wrapMode, move.animData.length);
        return;
    }
    for (size_t n = 0; n < basicMove.animData.size(); ++n) {
        const SerializedAnimationData& data = basicMove.animData[n];
        // An empty slot is skipped but still counts: with slots 0 and 2 filled, the names end in
        // _0 and _2, so a clip number remains the index into animData.
        if (!data.clip)
            continue;
        WrapMode wrap = basicMove.wrapMode;
        // Clip 0 keeps the basic move's wrap mode. Later clips play once, except in a fall-down,
        // where loopDownClip makes them loop and otherwise the basic move's wrap mode applies.
        if (n >= 1)
            wrap = IsFallDown(basicMove.reference) ? (basicMove.loopDownClip ? WrapMode::Loop : basicMove.wrapMode)
                                                   : WrapMode::Once;
        // This format must stay identical to the one in AnimationName, or registered clips can no
        // longer be found. Stance 0 and clip 1 give "0_", the reference's enum name, then "_1".
        const std::string name = std::to_string(static_cast<int32_t>(combatStance)) + "_" +
                                 Reflect::EnumName(basicMove.reference) + "_" + std::to_string(n);
        AttachAnimation(data, name, basicMove._animationSpeed, wrap, data.length);
    }
}

// The first registration of a name wins. A second call with the same name returns early, so a
// changed speed, wrap mode or length has no effect on a clip that is already registered.
void MoveSetScript::AttachAnimation(const SerializedAnimationData& clip, const std::string& animName, Fix64 speed,
                                    WrapMode wrapMode, Fix64 length)
{
    if (!clip.clip || AnimationExists(animName))
        return;
    // A length of zero or less means none was given, and the clip's own length is used in its
    // place.
    if (length <= 0)
        length = Fix64(clip.clip->length);
    if (UsesAnimator()) {
        if (animatorControl)
            animatorControl->AddClip(clip.clip, animName, speed, wrapMode, length);
    } else if (legacyControl) {
        legacyControl->AddClip(clip.clip, animName, speed, wrapMode, length);
    }
}

// ---- names -------------------------------------------------------------------------------------------------------

bool MoveSetScript::HasClip(const BasicMoveInfo& basicMove, int32_t clip)
{
    // The sign test must come before the cast: -1 converted to size_t would be a huge index. A
    // slot inside the range that holds no clip also counts as absent.
    return clip >= 0 && static_cast<size_t>(clip) < basicMove.animData.size() &&
           basicMove.animData[static_cast<size_t>(clip)].clip != nullptr;
}

// The name depends on currentCombatStance, so the same basic move has another name after a stance
// change. Questions about whether it exists or plays therefore concern the clip registered for the
// present stance.
const std::string& MoveSetScript::AnimationName(const BasicMoveInfo& basicMove, int32_t clip) const
{
    if (basicMove.useMoveFile && basicMove.moveInfo)
        return basicMove.moveInfo->guid;
    // A missing clip falls back to 0 before the key is built, so both requests share one cache
    // entry. Clip 0 itself is not checked here, and its name may belong to a clip that was never
    // registered.
    if (!HasClip(basicMove, clip))
        clip = 0;
    // Stance sits from bit 48, the reference from bit 32 and the clip in the low 32 bits. Stance
    // 1, reference 3 and clip 2 give 1<<48 | 3<<32 | 2. The reference must stay below 65536 or it
    // would run into the stance bits, and the step through uint32_t stops a negative value from
    // spreading its sign over the upper fields.
    const uint64_t key = (uint64_t(uint32_t(currentCombatStance)) << 48) |
                         (uint64_t(uint32_t(basicMove.reference)) << 32) | uint64_t(uint32_t(clip));
    auto found = animationNames.find(key);
    // The string is built only on the first request for a key; later calls, including those made
    // while a clip is already playing, just look it up.
    if (found == animationNames.end())
        found = animationNames
                    .emplace(key, std::to_string(static_cast<int32_t>(currentCombatStance)) + "_" +
                                      Reflect::EnumName(basicMove.reference) + "_" + std::to_string(clip))
                    .first;
    return found->second;
}

std::string MoveSetScript::GetAnimationString(const BasicMoveInfo& basicMove, int32_t clip) const
{
    return AnimationName(basicMove, clip);
}

std::string MoveSetScript::GetAnimationString(BasicMoveReference reference, int32_t clip) const
{
    const BasicMoveInfo* basicMove = basicMoves.GetBasicMoveInfo(reference);
    // A reference without a basic move yields an empty name, which the overloads taking a
    // reference pass on to the player like any other.
    return basicMove ? GetAnimationString(*basicMove, clip) : std::string();
}

BasicMoveInfo* MoveSetScript::GetBasicAnimationInfo(BasicMoveReference reference)
{
    return basicMoves.GetBasicMoveInfo(reference);
}

Fix64 MoveSetScript::GetAnimationNormalizedTime(int32_t animFrame, const MovePtr& move) const
{
    if (!move)
        return 0;
    if (move->_animationSpeed < 0)
        return Fix64(animFrame) / Fix64(move->totalFrames) + Fix64(1);
    // Both operands become Fix64 before dividing, since integer division would drop the fraction:
    // frame 10 of 40 gives 0.25.
    return Fix64(animFrame) / Fix64(move->totalFrames);
}

// ---- playing basic moves -----------------------------------------------------------------------------------------

void MoveSetScript::PlayBasicMove(BasicMoveReference reference, bool replay)
{
    if (BasicMoveInfo* basicMove = GetBasicAnimationInfo(reference))
        PlayBasicMove(*basicMove, 0, replay);
}

void MoveSetScript::PlayBasicMove(BasicMoveInfo& basicMove, bool replay)
{
    PlayBasicMove(basicMove, 0, replay);
}

void MoveSetScript::PlayBasicMove(BasicMoveReference reference, int32_t clip, bool replay)
{
    if (BasicMoveInfo* basicMove = GetBasicAnimationInfo(reference))
        PlayBasicMove(*basicMove, clip, replay);
}

// Chooses the blending time in order of priority: a value left by the previous basic move, then
// this move's own blend-in, then the character's default. The overloads that take an explicit
// blending time neither read nor set the leftover value.
void MoveSetScript::PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, bool replay)
{
    Fix64 blendingTime;
    // -1 means no value is waiting, so a stored 0 still counts as an override. It is used up here
    // and forces a replay, even if the caller asked for none.
    if (overrideNextBlendingValue > -1) {
        blendingTime = overrideNextBlendingValue;
        overrideNextBlendingValue = -1;
        replay = true;
    } else if (basicMove.overrideBlendingIn) {
        blendingTime = basicMove._blendingIn;
    } else {
        blendingTime = Controls().myInfo ? Controls().myInfo->_blendingTime : Fix64(0);
    }
    PlayBasicMove(basicMove, clip, blendingTime, replay);
    // Set only after playing, because the lines above would otherwise consume it for this same
    // move. If this move has a blend-out of 0.2 and the next one a blend-in of 0.1, the next one
    // blends over 0.2.
    if (basicMove.overrideBlendingOut)
        overrideNextBlendingValue = basicMove._blendingOut;
}

void MoveSetScript::PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, Fix64 blendingTime, bool replay)
{
    // Without an explicit choice, an invincible basic move is the one that hides the hit boxes.
    PlayBasicMove(basicMove, clip, blendingTime, replay, basicMove.invincible);
}

void MoveSetScript::PlayBasicMove(BasicMoveInfo& basicMove, int32_t clip, Fix64 blendingTime, bool replay,
                                  bool hideHitBoxes)
{
    ControlsScript& c = Controls();
    // Recorded before any early return, so the reference changes even when the clip is already
    // playing or no clip can be played.
    c.currentBasicMoveReference = basicMove.reference;
    // CastMove takes over completely here; the motion locks, sounds, hit box data and basic-move
    // event below are not applied by this method.
    if (basicMove.useMoveFile) {
        c.CastMove(basicMove.moveInfo, true, false, false);
        return;
    }
    // Falls back before the name is made, so that the name, the played clip and the animData entry
    // read further down all refer to the same slot.
    if (clip >= 1 && !HasClip(basicMove, clip))
        clip = 0;
    if (!HasClip(basicMove, 0))
        return;
    const std::string& name = AnimationName(basicMove, clip);
    // A basic move may be requested again while it plays. Returning here keeps its sound,
    // particles and event from being triggered a second time.
    if (IsAnimationPlaying(name) && !replay)
        return;
    PlayAnimation(name, blendingTime);
    c.applyRootMotion = basicMove.applyRootMotion;
    c.lockXMotion = basicMove.lockXMotion;
    c.lockYMotion = basicMove.lockYMotion;
    c.lockZMotion = basicMove.lockZMotion;
    c.ToggleHeadLook(!basicMove.disableHeadLook);
    Ovak::PlaySound(basicMove.soundEffects);
    RestoreHitBoxes(hideHitBoxes);
    SpawnParticleEffect(basicMove.particleEffect);
    TakeHitBoxData(basicMove, basicMove.animData[static_cast<size_t>(clip)], name);
    // Fired last, so whoever receives it finds the new clip, motion locks and hit box data already
    // in place.
    Ovak::FireBasicMove(basicMove.reference, &c);
}

void MoveSetScript::RestoreHitBoxes(bool hideHitBoxes)
{
    if (!hitBoxesScript)
        return;
    hitBoxesScript->HideHitBoxes(hideHitBoxes);
    // Puts each body part's object back to its default visibility, undoing a change left by an
    // earlier animation. Boxes without a transform or a body part have nothing to switch.
    for (const HitBox& box : hitBoxesScript->hitBoxes)
        if (box.position && box.bodyPart != BodyPart::none)
            box.position->gameObject().SetActive(box.defaultVisibility);
}

void MoveSetScript::SpawnParticleEffect(const ParticleInfo& particle)
{
    if (!particle.prefab)
        return;
    ControlsScript& c = Controls();
    glm::vec3 offset = particle.positionOffSet;
    // The sign is turned against mirror: an x offset of 0.5 stays 0.5 when mirror is -1 and
    // becomes -0.5 when it is 1.
    offset.x *= float(-c.mirror);
    const glm::vec3 at =
        (hitBoxesScript ? hitBoxesScript->GetPosition(particle.bodyPart).ToVector() : c.transform().position()) +
        offset;
    // Joins the prefab's file stem, the player number and the frame: a stem Dust for player 1 on
    // frame 300 gives Dust1300. The same prefab spawned twice by one player within a frame gets
    // the same id.
    const std::string id = std::filesystem::path(particle.prefab->path).stem().string() + std::to_string(c.playerNum) +
                           std::to_string(Ovak::currentFrame);
    // Seconds become whole simulation frames, rounded to the nearest: 1.5 seconds at 60 frames per
    // second is 90.
    const auto frames = static_cast<int64_t>(std::nearbyint(double(particle.duration) * Ovak::fps()));
    Platform::SceneObject* effect =
        Ovak::SpawnGameObject(*particle.prefab, at, glm::quat(1, 0, 0, 0), frames, true, id);
    if (!effect)
        return;
    // The half turn about the vertical axis is multiplied on the right, so it is applied in the
    // effect's own space on top of its existing rotation.
    if (particle.mirrorOn2PSide && c.mirror >= 1)
        effect->transform().localRotation =
            effect->transform().localRotation * Platform::QuaternionFromEuler(glm::vec3(0, 180, 0));
    if (particle.stick)
        effect->transform().SetParent(&c.transform());
}

void MoveSetScript::TakeHitBoxData(const BasicMoveInfo& basicMove, const SerializedAnimationData& clip,
                                   const std::string& animationName)
{
    if (!hitBoxesScript)
        return;
    const std::shared_ptr<CharacterInfo>& info = Controls().myInfo;
    // Assigned in both cases, so a clip without a custom definition clears the one left by the
    // previous clip.
    hitBoxesScript->customHitBoxes =
        clip.hitBoxDefinitionType != static_cast<HitBoxDefinitionType>(0) ? clip.customHitBoxDefinition : nullptr;
    // Cleared ahead of the early return, otherwise a character that does not use maps could keep
    // those of an earlier animation.
    hitBoxesScript->animationMaps = nullptr;
    hitBoxesScript->bakeSpeed = clip.bakeSpeed;
    if (!info || !info->useAnimationMaps)
        return;
    hitBoxesScript->animationMaps = FindAnimationMaps(animationName);
    if (!hitBoxesScript->animationMaps)
        Log::Warning("{} is set to use animation maps, but animation {} ({}) has no maps.", info->characterName,
                     Reflect::EnumName(basicMove.reference), Reflect::EnumName(currentCombatStance));
}

void MoveSetScript::PlayAnimation(const std::string& id, Fix64 blendingTime, Fix64 normalizedTime)
{
    // Overrides whatever blending time was worked out by the PlayBasicMove overloads, including an
    // explicit one.
    if (NetworkEmulated() && Ovak::config->networkOptions.disableBlending)
        blendingTime = 0;
    if (!UsesAnimator()) {
        if (legacyControl)
            legacyControl->Play(id, blendingTime, normalizedTime);
        return;
    }
    if (!animatorControl)
        return;
    // 2D clips switch at once and are never mirrored here, whatever blending time was asked for.
    // Other types mirror only when the character's mirror is 1 or more and autoMirror is on.
    if (Controls().myInfo->animationType == AnimationType::Mecanim2D)
        animatorControl->Play(id, 0, normalizedTime, false);
    else
        animatorControl->Play(id, blendingTime, normalizedTime,
                              Controls().mirror >= 1 && Ovak::config->characterRotationOptions.autoMirror);
}

// ---- forwarding ----------------------------------------------------------------------------------------------------

void MoveSetScript::StopAnimation(const std::string& name)
{
    // The players keep one current clip: stopping the named one returns to the default clip.
    if (IsAnimationPlaying(name))
        VELLMOR_WITH_PLAYER(, player.Stop());
}

bool MoveSetScript::AnimationExists(const std::string& name) const
{
    // False can also mean that there is no player yet, which is why AttachAnimation checks for the
    // player again after this test.
    VELLMOR_WITH_PLAYER(false, player.HasClip(name));
}

bool MoveSetScript::AnimationExists(const BasicMoveInfo& basicMove, int32_t clip) const
{
    return AnimationExists(AnimationName(basicMove, clip));
}

bool MoveSetScript::AnimationExists(BasicMoveReference reference, int32_t clip) const
{
    return AnimationExists(GetAnimationString(reference, clip));
}

bool MoveSetScript::IsAnimationPlaying(const std::string& name) const
{
    VELLMOR_WITH_PLAYER(false, player.IsPlaying(name));
}

// A clip of 0 or more asks about that slot alone; a negative one asks whether any filled slot is
// playing. For a move taken from a file the clip number is ignored, as it has a single clip.
bool MoveSetScript::IsBasicMovePlaying(const BasicMoveInfo& basicMove, int32_t clip) const
{
    if (basicMove.useMoveFile && basicMove.moveInfo)
        return IsAnimationPlaying(basicMove.moveInfo->guid);
    // HasClip must be asked first because AnimationName replaces a missing clip with 0: without
    // the check, asking for an absent clip 3 would answer true while clip 0 plays.
    if (clip >= 0)
        return HasClip(basicMove, clip) && IsAnimationPlaying(AnimationName(basicMove, clip));
    for (size_t n = 0; n < basicMove.animData.size(); ++n)
        if (HasClip(basicMove, static_cast<int32_t>(n)) &&
            IsAnimationPlaying(AnimationName(basicMove, static_cast<int32_t>(n))))
            return true;
    return false;
}

bool MoveSetScript::IsBasicMovePlaying(BasicMoveReference reference, int32_t clip) const
{
    const BasicMoveInfo* basicMove = basicMoves.GetBasicMoveInfo(reference);
    return basicMove && IsBasicMovePlaying(*basicMove, clip);
}

int32_t MoveSetScript::AnimationTimesPlayed(const std::string& name) const
{
    VELLMOR_WITH_PLAYER(0, player.GetTimesPlayed(name));
}

int32_t MoveSetScript::AnimationTimesPlayed(BasicMoveReference reference, int32_t clip) const
{
    return AnimationTimesPlayed(GetAnimationString(reference, clip));
}

void MoveSetScript::OverrideWrapMode(WrapMode wrapMode)
{
    VELLMOR_WITH_PLAYER(, player.OverrideCurrentWrapMode(wrapMode));
}

Fix64 MoveSetScript::GetAnimationLength(const std::string& name) const
{
    // A length of 0 may simply mean that no player exists, so check it before dividing by it.
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetLength(name));
}

Fix64 MoveSetScript::GetAnimationLength(BasicMoveReference reference, int32_t clip) const
{
    return GetAnimationLength(GetAnimationString(reference, clip));
}

Fix64 MoveSetScript::GetCurrentAnimationLength() const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetCurrentClipLength());
}

void MoveSetScript::SetAnimationSpeed(Fix64 speed)
{
    // Any speed below 1 raises the flag, so 0.5 counts as paused just as 0 does. A later call with
    // 1 or more does not lower it; RestoreAnimationSpeed does.
    if (speed < 1)
        animationPaused = true;
    VELLMOR_WITH_PLAYER(, player.SetSpeed(speed));
}

void MoveSetScript::SetAnimationSpeed(const std::string& name, Fix64 speed)
{
    // Changes one named clip and leaves animationPaused alone, unlike the overload without a name.
    VELLMOR_WITH_PLAYER(, player.SetSpeed(name, speed));
}

void MoveSetScript::SetAnimationNormalizedSpeed(const std::string& name, Fix64 speed)
{
    VELLMOR_WITH_PLAYER(, player.SetNormalizedSpeed(name, speed));
}

Fix64 MoveSetScript::GetAnimationSpeed() const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetSpeed());
}

Fix64 MoveSetScript::GetAnimationSpeed(const std::string& name) const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetSpeed(name));
}

Fix64 MoveSetScript::GetNormalizedSpeed() const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetNormalizedSpeed());
}

Fix64 MoveSetScript::GetOriginalAnimationSpeed(const std::string& name) const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetOriginalSpeed(name));
}

void MoveSetScript::RestoreAnimationSpeed()
{
    // Must precede the macro, which returns from the method on each of its paths; a statement
    // placed after it would not run.
    animationPaused = false;
    VELLMOR_WITH_PLAYER(, player.RestoreSpeed());
}

void MoveSetScript::SetAnimationPosition(Fix64 normalizedTime)
{
    VELLMOR_WITH_PLAYER(, player.SetCurrentClipPosition(normalizedTime));
}

glm::vec3 MoveSetScript::GetDeltaPosition() const
{
    // Without a player the motion is zero, so adding the result to a position leaves it unchanged.
    VELLMOR_WITH_PLAYER(glm::vec3(0), player.GetDeltaPosition());
}

glm::vec3 MoveSetScript::GetDeltaDisplacement() const
{
    VELLMOR_WITH_PLAYER(glm::vec3(0), player.GetDeltaDisplacement());
}

std::string MoveSetScript::GetCurrentClipName() const
{
    VELLMOR_WITH_PLAYER(std::string(), player.GetCurrentClipName());
}

Fix64 MoveSetScript::GetCurrentClipPosition() const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetCurrentClipPosition());
}

Fix64 MoveSetScript::GetCurrentClipNormalizedTime() const
{
    VELLMOR_WITH_PLAYER(Fix64(0), player.GetCurrentClipNormalizedTime());
}

int32_t MoveSetScript::GetCurrentClipFrame(bool bakeSpeed) const
{
    VELLMOR_WITH_PLAYER(0, player.GetCurrentClipFrame(bakeSpeed));
}

void MoveSetScript::SetMecanimMirror(bool on)
{
    // Does nothing for a legacy character, whose Play call above takes no mirror argument either.
    if (UsesAnimator() && animatorControl)
        animatorControl->SetMirror(on, Fix64(Ovak::config->characterRotationOptions._mirrorBlending), false);
}

#undef VELLMOR_WITH_PLAYER

void MoveSetScript::Describe(Reflect::Fields<MoveSetScript>& f)
{
    using R = MoveSetScript;
    // Marks the listed fields as run-time state. The name cache is not among them and needs no
    // storing, since AnimationName rebuilds an entry whenever its key is absent.
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.template Base<Platform::Component>();
    f("totalAirMoves", &R::totalAirMoves, runTime)("animationPaused", &R::animationPaused, runTime);
    f("overrideNextBlendingValue", &R::overrideNextBlendingValue, runTime)("lastTimePress", &R::lastTimePress, runTime);
    f("currentCombatStance", &R::currentCombatStance, runTime)("lastButtonPresses", &R::lastButtonPresses, runTime);
}

} // namespace Ovak3D
