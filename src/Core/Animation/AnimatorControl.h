#pragma once
// AnimatorControl: the clip player of a state-machine character (Mecanim3D, and Mecanim2D sprite characters). It
// keeps a list of named clips, plays one current clip at a time and counts its play in Fix64 game time, one
// simulation step at a time (seconds += step x |speed|, frames = whole part of seconds x fps), so frame numbers,
// loop and end events and clip positions are the same on every peer and after a rollback. The platform's animator
// (with a copy of the "FighterController" state machine) only shows the pose: it is never read back, except for
// the root-motion delta, a presentation value in floats.
//
// The move set is the one front end; the match step calls DoFixedUpdate once per simulated frame, before the
// characters' own steps. Looking up a name or clip that was not added gives null, and playing null does nothing.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/Animation/ClipRecords.h"
#include "Core/Animation/MecanimAnimationData.h"
#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Animator;
class AnimatorController;
class AnimatorOverrideController;
} // namespace Platform

namespace Ovak3D {

class AnimatorControl : public Platform::Component, public ClipRecords<AnimatorControl, MecanimAnimationData>
{
    VELLMOR_COMPONENT(AnimatorControl)
    using Records = ClipRecords<AnimatorControl, MecanimAnimationData>;

public:
    using Records::AddClip;
    using Records::GetNormalizedSpeed;
    using Records::GetSpeed;
    using Records::IsPlaying;
    using Records::SetNormalizedSpeed;
    using Records::SetSpeed;
    using Records::SetWrapMode;
    using Fix64 = FPLibrary::Fix64;
    using Data = std::shared_ptr<MecanimAnimationData>;
    using Clip = std::shared_ptr<Platform::AnimationClip>;

    Data defaultAnimation = std::make_shared<MecanimAnimationData>(); // played at start and by Stop
    std::vector<Data> animations;                                     // every added clip, in order
    bool debugMode = false;
    bool normalizeFrames = true;                   // re-seeks the animator to the whole frame every step
    bool overrideAnimatorUpdate = false;           // the simulation steps the animator instead of the platform
    Fix64 defaultTransitionDuration = Fix64(0.15); // seconds
    WrapMode defaultWrapMode = WrapMode::Loop;
    Platform::Ref<Platform::Animator> animator;
    std::shared_ptr<Platform::AnimatorOverrideController> overrideController; // made for the current play
    Data currentAnimationData;
    bool currentMirror = false;
    std::string currentState;
    Fix64 currentSpeed;
    glm::vec3 deltaDisplacement{0.0f}; // root motion summed since the current play began
    glm::vec3 lastPosition{0.0f};
    bool alwaysPlay = false;         // a non-looping clip that ends goes back to the default clip
    bool overrideRootMotion = false; // each clip's applyRootMotion reaches the animator
    std::shared_ptr<Platform::AnimatorController> controller; // a copy of "FighterController"

    // Raised for every player, synchronously, with the record concerned.
    static inline Platform::Event<MecanimAnimationData*> OnAnimationBegin;
    static inline Platform::Event<MecanimAnimationData*> OnAnimationEnd;
    static inline Platform::Event<MecanimAnimationData*> OnAnimationLoop;

    void Awake() override;
    void Start() override;
    void OnGUI() override; // the debug overlay, with debugMode

    // One simulated frame: steps the animator (with overrideAnimatorUpdate), counts the current clip's time and
    // raises its loop or end event.
    void DoFixedUpdate();

    // ---- clips -------------------------------------------------------------------------------------------------
    // Adds a record for a copy of `clip` (wrap mode set on the copy) named `newName`, at `speed` (its sign is the
    // play direction), lasting `length` seconds at speed 1. A name already present is logged and added again
    // (look-ups find the first).
    void AddClip(const Clip& clip, const std::string& newName, Fix64 speed, WrapMode wrapMode, Fix64 length);
    void RemoveClip(const std::string& name);
    void RemoveClip(const Clip& clip);
    void Clear();
    void CopyAnimationData(const Data& from, const Data& to) const;
    void SetDefaultClip(const Clip& clip, const std::string& name, Fix64 speed, WrapMode wrapMode, bool mirror);

    // ---- playing -----------------------------------------------------------------------------------------------
    // `blendingTime` in seconds (-1: the playing clip's transitionDuration, then defaultTransitionDuration; 0
    // cuts), `normalizedTime` the starting position in [0, 1].
    void Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void Play(const Clip& clip, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void Play(const Data& animationData, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void Play(const std::string& clipName);
    void Play(const std::string& clipName, bool mirror);
    void Play(const Clip& clip);
    void Play(const Clip& clip, bool mirror);
    void Play(const Data& animationData);
    void Play(const Data& animationData, bool mirror);
    void CrossFade(const std::string& clipName, Fix64 blendingTime);
    void CrossFade(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void CrossFade(const Data& animationData, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void Play(); // resumes at the current record's speed
    // Plays the default clip (through its record when it was added, else itself).
    void Stop();
    void Pause();
    void Rewind();
    // Re-shows the current state after a state restore.
    void Refresh();

    // ---- speed, wrap mode, mirror ------------------------------------------------------------------------------
    void SetSpeed(Fix64 speed);
    void SetSpeed(const Clip& clip, Fix64 speed);
    void SetNormalizedSpeed(const Data& animData, Fix64 normalizedSpeed);
    void SetNormalizedSpeed(const Clip& clip, Fix64 normalizedSpeed);
    void RestoreSpeed();
    Fix64 GetSpeed() const; // currentSpeed
    Fix64 GetSpeed(const Clip& clip) const;
    Fix64 GetNormalizedSpeed(const Clip& clip) const;
    void SetWrapMode(const Data& animationData, WrapMode wrapMode);
    void SetWrapMode(const Clip& clip, WrapMode wrapMode);
    // Replays the current clip at its position, mirrored or not; nothing when already so unless forced.
    // `blendingTime` 0 means defaultTransitionDuration.
    void SetMirror(bool toggle, Fix64 blendingTime, bool forceMirror);
    void SetMirror(bool toggle, Fix64 blendingTime);
    void SetMirror(bool toggle);
    bool GetMirror() const { return currentMirror; }

    // ---- position and counters ---------------------------------------------------------------------------------
    void SetCurrentClipPosition(Fix64 normalizedTime, bool pause = false);
    Fix64 GetCurrentClipPosition() const; // secondsPlayed / length; 0 without a current clip
    // The current record: unless a Once clip has ended. Another record: the animator plays its clip on layer 0
    // with at least that weight.
    bool IsPlaying(const Data& animData, float weight = 1.0f) const;
    bool IsPlaying(const Clip& clip, float weight = 1.0f) const;

    // ---- root motion (presentation floats) ---------------------------------------------------------------------
    // The animator's root-motion delta of its last update; zero in a network game with disableRootMotion.
    glm::vec3 GetDeltaPosition() const;
    glm::vec3 GetDeltaDisplacement() const { return deltaDisplacement; }
    void ApplyBuiltinRootMotion();

    static void Describe(Reflect::Fields<AnimatorControl>& f);

private:
    void _playAnimation(const Data& target, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void OffSetNormalizedFrame();
    void EndOfClip();
    Platform::Animator* Animator() const;
    bool IsCurrent(const MecanimAnimationData& data) const;
};

} // namespace Ovak3D
