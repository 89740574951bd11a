#pragma once
// LegacyControl: the clip player of a legacy character. It keeps a list of named clips, plays one current clip at
// a time and, with overrideAnimatorUpdate, counts its play in Fix64 game time one simulation step at a time and
// writes that time into the platform's legacy clip player, which only shows the pose (without it the legacy player
// runs on its own clock). The move set is its one front end; the match step calls DoFixedUpdate once per frame.
// Mirroring is done by the character (a flipped scale): currentMirror is kept and never applied.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/Animation/ClipRecords.h"
#include "Core/Animation/LegacyAnimationData.h"
#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class ClipPlayer;
class ClipState;
} // namespace Platform

namespace Ovak3D {

class LegacyControl : public Platform::Component, public ClipRecords<LegacyControl, LegacyAnimationData>
{
    VELLMOR_COMPONENT(LegacyControl)
    using Records = ClipRecords<LegacyControl, LegacyAnimationData>;

public:
    using Records::AddClip;
    using Records::GetSpeed;
    using Records::IsPlaying;
    using Records::SetNormalizedSpeed;
    using Records::SetSpeed;
    using Records::SetWrapMode;
    using Fix64 = FPLibrary::Fix64;
    using Data = std::shared_ptr<LegacyAnimationData>;
    using Clip = std::shared_ptr<Platform::AnimationClip>;

    std::vector<Data> animations;
    bool debugMode = false;
    bool overrideAnimatorUpdate = false; // the simulation moves the clips; the legacy player's speeds stay 0
    Platform::Ref<Platform::ClipPlayer> animator;
    Data currentAnimationData;
    bool currentMirror = false;
    Fix64 globalSpeed = 1;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 deltaDisplacement{0.0f};

    void Awake() override;
    void Start() override;
    void OnGUI() override; // the debug overlay, with debugMode

    // One simulated frame (only with overrideAnimatorUpdate): counts the current clip's time, shows it and
    // counts its loops. Raises no events.
    void DoFixedUpdate();

    // ---- clips -------------------------------------------------------------------------------------------------
    // Adds a copy of `clip` to the legacy player under `newName` at `speed`, lasting `length` seconds at speed 1;
    // a Default wrap mode becomes the legacy player's own. A name already present is logged and added again.
    void AddClip(const Clip& clip, const std::string& newName, Fix64 speed, WrapMode wrapMode, Fix64 length);
    void RemoveClip(const std::string& name);
    void RemoveClip(const Clip& clip);
    void Clear();

    // ---- playing -----------------------------------------------------------------------------------------------
    // `blendingTime` in seconds (0 cuts; a network game with disableBlending always cuts), `normalizedTime` the
    // starting position in [0, 1]. The record replaced has its counters reset.
    void Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime);
    void Play(const Data& animData, Fix64 blendingTime, Fix64 normalizedTime);
    void Play(const std::string& clipName);
    void Play(const Data& animData);
    void CrossFade(const std::string& clipName, Fix64 blendingTime);
    void CrossFade(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime);
    // Plays the first clip from 0; logs "No animation found." without one.
    void Play();
    // Stops the legacy player (every state rewound) and clears the current record's counters.
    void Stop();
    void Pause(); // globalSpeed = 0
    void Rewind();

    // ---- speed, wrap mode, mirror ------------------------------------------------------------------------------
    void SetSpeed(Fix64 speed);
    void SetNormalizedSpeed(const Data& animData, Fix64 normalizedSpeed);
    void RestoreSpeed();
    Fix64 GetSpeed() const; // globalSpeed
    void SetWrapMode(const Data& animData, WrapMode wrapMode);
    void SetMirror(bool toggle) { currentMirror = toggle; }
    bool GetMirror() const { return currentMirror; }

    // ---- position and counters ---------------------------------------------------------------------------------
    void SetCurrentClipPosition(Fix64 normalizedTime, bool pause = false);
    Fix64 GetCurrentClipPosition() const; // the legacy state's own normalized time
    bool IsPlaying(const Data& animData, float weight = 1.0f) const;

    // ---- root motion (presentation floats) ---------------------------------------------------------------------
    // How far the model moved since the last call.
    glm::vec3 GetDeltaPosition();
    // Adds GetDeltaPosition() to deltaDisplacement and returns the sum.
    glm::vec3 GetDeltaDisplacement();

    static void Describe(Reflect::Fields<LegacyControl>& f);

private:
    Platform::ClipState* StateOf(const LegacyAnimationData& data) const;
    void ResetCounters(LegacyAnimationData& data);
};

} // namespace Ovak3D
