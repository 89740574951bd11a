// Player operations whose bodies are not written yet. Each one moves
// to its player's own file when it is; none may stay.
#include <stdexcept>

#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"

namespace Ovak3D {

// The parameters are unnamed because the body reads none of them. The exception leaves before any
// member changes, so a caller that catches it finds the player as it was.
void AnimatorControl::AddClip(const std::shared_ptr<Platform::AnimationClip>&, const std::string&, FPLibrary::Fix64,
                              WrapMode, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

bool AnimatorControl::HasClip(const std::string&) const
{
    throw std::logic_error("not yet");
}

// Takes one more flag than the LegacyControl version, so the two Play signatures are not
// interchangeable.
void AnimatorControl::Play(const std::string&, FPLibrary::Fix64, FPLibrary::Fix64, bool)
{
    throw std::logic_error("not yet");
}

void AnimatorControl::Stop()
{
    throw std::logic_error("not yet");
}

// The debug overlay calls a different overload, which takes an animation record and a second
// argument, so it does not come through here.
bool AnimatorControl::IsPlaying(const std::string&) const
{
    throw std::logic_error("not yet");
}

// The overlay reads timesPlayed straight from the current record and does not depend on this
// lookup by name.
int32_t AnimatorControl::GetTimesPlayed(const std::string&) const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetLength(const std::string&) const
{
    throw std::logic_error("not yet");
}

void AnimatorControl::OverrideCurrentWrapMode(WrapMode)
{
    throw std::logic_error("not yet");
}

void AnimatorControl::SetSpeed(FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

// Overload for one named clip; the version without a name takes only the speed.
void AnimatorControl::SetSpeed(const std::string&, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

void AnimatorControl::SetNormalizedSpeed(const std::string&, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetSpeed() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetSpeed(const std::string&) const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetNormalizedSpeed() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetOriginalSpeed(const std::string&) const
{
    throw std::logic_error("not yet");
}

void AnimatorControl::RestoreSpeed()
{
    throw std::logic_error("not yet");
}

void AnimatorControl::SetMirror(bool, FPLibrary::Fix64, bool)
{
    throw std::logic_error("not yet");
}

void AnimatorControl::SetCurrentClipPosition(FPLibrary::Fix64, bool)
{
    throw std::logic_error("not yet");
}

glm::vec3 AnimatorControl::GetDeltaPosition()
{
    throw std::logic_error("not yet");
}

glm::vec3 AnimatorControl::GetDeltaDisplacement()
{
    throw std::logic_error("not yet");
}

std::string AnimatorControl::GetCurrentClipName() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetCurrentClipLength() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetCurrentClipPosition() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 AnimatorControl::GetCurrentClipNormalizedTime() const
{
    throw std::logic_error("not yet");
}

int32_t AnimatorControl::GetCurrentClipFrame(bool) const
{
    throw std::logic_error("not yet");
}

// Unlike the operations above, this returns normally. It lists only the Component base, so none of
// the player's own fields appear in the description.
void AnimatorControl::Describe(Reflect::Fields<AnimatorControl>& f)
{
    f.template Base<Platform::Component>();
}

void LegacyControl::AddClip(const std::shared_ptr<Platform::AnimationClip>&, const std::string&, FPLibrary::Fix64,
                            WrapMode, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

bool LegacyControl::HasClip(const std::string&) const
{
    throw std::logic_error("not yet");
}

void LegacyControl::Play(const std::string&, FPLibrary::Fix64, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

void LegacyControl::Stop()
{
    throw std::logic_error("not yet");
}

bool LegacyControl::IsPlaying(const std::string&) const
{
    throw std::logic_error("not yet");
}

int32_t LegacyControl::GetTimesPlayed(const std::string&) const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetLength(const std::string&) const
{
    throw std::logic_error("not yet");
}

void LegacyControl::OverrideCurrentWrapMode(WrapMode)
{
    throw std::logic_error("not yet");
}

void LegacyControl::SetSpeed(FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

void LegacyControl::SetSpeed(const std::string&, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

void LegacyControl::SetNormalizedSpeed(const std::string&, FPLibrary::Fix64)
{
    throw std::logic_error("not yet");
}

// The legacy overlay prints the globalSpeed member directly and does not call this getter.
FPLibrary::Fix64 LegacyControl::GetSpeed() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetSpeed(const std::string&) const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetNormalizedSpeed() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetOriginalSpeed(const std::string&) const
{
    throw std::logic_error("not yet");
}

void LegacyControl::RestoreSpeed()
{
    throw std::logic_error("not yet");
}

void LegacyControl::SetCurrentClipPosition(FPLibrary::Fix64, bool)
{
    throw std::logic_error("not yet");
}

glm::vec3 LegacyControl::GetDeltaPosition()
{
    throw std::logic_error("not yet");
}

glm::vec3 LegacyControl::GetDeltaDisplacement()
{
    throw std::logic_error("not yet");
}

std::string LegacyControl::GetCurrentClipName() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetCurrentClipLength() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetCurrentClipPosition() const
{
    throw std::logic_error("not yet");
}

FPLibrary::Fix64 LegacyControl::GetCurrentClipNormalizedTime() const
{
    throw std::logic_error("not yet");
}

int32_t LegacyControl::GetCurrentClipFrame(bool) const
{
    throw std::logic_error("not yet");
}

// Lists just the Component base, as the AnimatorControl version does; a field of this player would
// have to be added here to show up in reflection.
void LegacyControl::Describe(Reflect::Fields<LegacyControl>& f)
{
    f.template Base<Platform::Component>();
}

} // namespace Ovak3D
