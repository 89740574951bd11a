#pragma once
// LegacyControl: the clip player of a legacy character. It keeps a list of named clips, plays one current
// clip at a time and counts its play in Fix64 game time, one simulation step at a time; the platform's legacy clip
// player only shows the pose. The move set is its one front end.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class LegacyControl : public Platform::Component
{
    VELLMOR_COMPONENT(LegacyControl)
public:
    using Fix64 = FPLibrary::Fix64;

    bool overrideAnimatorUpdate = false; // the clips are stepped by the simulation instead of by the platform

    // Adds a clip under `newName` at `speed` (its sign is the play direction), lasting `length` seconds at speed 1.
    void AddClip(const std::shared_ptr<Platform::AnimationClip>& clip, const std::string& newName, Fix64 speed,
                 WrapMode wrapMode, Fix64 length);
    // Whether a clip of that name was added.
    bool HasClip(const std::string& clipName) const;
    void Play(const std::string& clipName, Fix64 blendingTime, Fix64 normalizedTime);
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
    void SetCurrentClipPosition(Fix64 normalizedTime, bool pause = false);
    glm::vec3 GetDeltaPosition();
    glm::vec3 GetDeltaDisplacement();
    std::string GetCurrentClipName() const;
    Fix64 GetCurrentClipLength() const;
    Fix64 GetCurrentClipPosition() const;
    Fix64 GetCurrentClipNormalizedTime() const;
    int32_t GetCurrentClipFrame(bool bakeSpeed) const;

    static void Describe(Reflect::Fields<LegacyControl>& f);
};

} // namespace Ovak3D
