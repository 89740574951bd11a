#pragma once
// AnimatorControl: the clip player of a state-machine character. It keeps a list of named clips, plays one current
// clip at a time and counts its play in Fix64 game time, one simulation step at a time; the platform's animator
// only shows the pose. The move set is its one front end.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class AnimatorControl : public Platform::Component
{
    VELLMOR_COMPONENT(AnimatorControl)
public:
    using Fix64 = FPLibrary::Fix64;

    bool normalizeFrames = true;         // re-seeks the animator to the whole frame every step
    bool overrideAnimatorUpdate = false; // the animator is stepped by the simulation instead of by the platform
    Fix64 defaultTransitionDuration = Fix64(0.15); // blending time when none is given
    bool overrideRootMotion = false;               // apply each clip's root-motion flag to the animator

    // Adds a clip under `newName` at `speed` (its sign is the play direction), lasting `length` seconds at speed 1.
    void AddClip(const std::shared_ptr<Platform::AnimationClip>& clip, const std::string& newName, Fix64 speed,
                 WrapMode wrapMode, Fix64 length);
    // Whether a clip of that name was added.
    bool HasClip(const std::string& clipName) const;
    void Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime, bool mirror);
    void Stop();
    bool IsPlaying(const std::string& clipName) const;
    int32_t GetTimesPlayed(const std::string& clipName) const;
    Fix64 GetLength(const std::string& clipName) const;
    void OverrideCurrentWrapMode(WrapMode wrapMode);
    void SetSpeed(Fix64 speed);
    void SetSpeed(const std::string& clipName, Fix64 speed);
    void SetNormalizedSpeed(const std::string& clipName, Fix64 normalizedSpeed);
    Fix64 GetSpeed() const;
    Fix64 GetSpeed(const std::string& clipName) const;
    Fix64 GetNormalizedSpeed() const;
    Fix64 GetOriginalSpeed(const std::string& clipName) const;
    void RestoreSpeed();
    void SetMirror(bool toggle, Fix64 blendingTime, bool forceMirror);
    void SetCurrentClipPosition(Fix64 normalizedTime, bool pause = false);
    glm::vec3 GetDeltaPosition();
    glm::vec3 GetDeltaDisplacement();
    std::string GetCurrentClipName() const;
    Fix64 GetCurrentClipLength() const;
    Fix64 GetCurrentClipPosition() const;
    Fix64 GetCurrentClipNormalizedTime() const;
    int32_t GetCurrentClipFrame(bool bakeSpeed) const;

    static void Describe(Reflect::Fields<AnimatorControl>& f);
};

} // namespace Ovak3D
