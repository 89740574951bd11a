#pragma once
// What the two animation players (AnimatorControl, LegacyControl) share: their list of clip records, looked up by
// name or clip, and the readers of the current record's counters. Each player keeps its own `animations` and
// `currentAnimationData`; this base only reads and seeks them, so the players differ only where their platform
// players do.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/FPMath.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Animation/AnimationClip.h"

namespace Ovak3D {

namespace AnimationPlayers {

// x / y, or x when y is 0 (a record added at speed 0 or with length 0 keeps its counters finite).
FPLibrary::Fix64 SafeDivide(FPLibrary::Fix64 x, FPLibrary::Fix64 y);

// A network game, or one that emulates the network: blending and root motion may be off there.
bool NetworkGame();

// The hub's frame rate as a fixed-point number.
FPLibrary::Fix64 FramesPerSecond();

} // namespace AnimationPlayers

template <class Player, class Record>
class ClipRecords
{
public:
    using Fix64 = FPLibrary::Fix64;
    using Data = std::shared_ptr<Record>;
    using Clip = std::shared_ptr<Platform::AnimationClip>;

    // The first record added under `clipName`, or of `clip`; null when none.
    Data GetAnimationData(const std::string& clipName) const
    {
        for (const Data& d : self().animations)
            if (d && d->clipName == clipName)
                return d;
        return nullptr;
    }
    Data GetAnimationData(const Clip& clip) const
    {
        if (!clip)
            return nullptr;
        for (const Data& d : self().animations)
            if (d && d->clip == clip)
                return d;
        return nullptr;
    }
    bool HasClip(const std::string& clipName) const { return GetAnimationData(clipName) != nullptr; }
    Data GetCurrentAnimationData() const { return self().currentAnimationData; }

    // The current record's counters; zero (or empty) without a current record.
    Fix64 GetCurrentClipTime() const { return OfCurrent(&Record::secondsPlayed); }
    Fix64 GetCurrentClipLength() const { return OfCurrent(&Record::length); }
    Fix64 GetCurrentClipNormalizedTime() const { return OfCurrent(&Record::normalizedTime); }
    std::string GetCurrentClipName() const { return OfCurrent(&Record::clipName); }
    int32_t GetCurrentClipPlayCount() const { return OfCurrent(&Record::timesPlayed); }
    Fix64 GetNormalizedSpeed() const { return OfCurrent(&Record::normalizedSpeed); }
    // realFramesPlayed with bakeSpeed, else framesPlayed, in whole frames.
    int32_t GetCurrentClipFrame(bool bakeSpeed) const
    {
        return FPLibrary::FPMath::Floor(OfCurrent(bakeSpeed ? &Record::realFramesPlayed : &Record::framesPlayed))
            .AsInt();
    }

    // A named record's values; zero without such a record.
    int32_t GetTimesPlayed(const std::string& clipName) const { return OfNamed(clipName, &Record::timesPlayed); }
    Fix64 GetLength(const std::string& clipName) const { return OfNamed(clipName, &Record::length); }
    Fix64 GetSpeed(const std::string& clipName) const { return OfNamed(clipName, &Record::speed); }
    Fix64 GetOriginalSpeed(const std::string& clipName) const { return OfNamed(clipName, &Record::originalSpeed); }
    Fix64 GetNormalizedSpeed(const std::string& clipName) const { return OfNamed(clipName, &Record::normalizedSpeed); }

    // The short forms of the player's AddClip: the clip's own length, and speed 1 with its own wrap mode.
    void AddClip(const Clip& clip, const std::string& newName, Fix64 speed, WrapMode wrapMode)
    {
        if (clip)
            player().AddClip(clip, newName, speed, wrapMode, Fix64(clip->length));
    }
    void AddClip(const Clip& clip, const std::string& newName)
    {
        if (clip)
            player().AddClip(clip, newName, Fix64(1), static_cast<WrapMode>(static_cast<int32_t>(clip->wrapMode)),
                             Fix64(clip->length));
    }

    // Sets a record's speed (its normalized speed follows); the player's own speed too while it plays fully.
    void SetSpeed(const Data& animData, Fix64 speed)
    {
        if (!animData)
            return;
        animData->normalizedSpeed = AnimationPlayers::SafeDivide(speed, animData->originalSpeed);
        animData->speed = speed;
        if (player().IsPlaying(animData, 1.0f))
            player().SetSpeed(speed);
    }
    void SetSpeed(const std::string& clipName, Fix64 speed) { SetSpeed(GetAnimationData(clipName), speed); }

    // The named and current forms of the player's own operations on a record.
    void SetNormalizedSpeed(const std::string& clipName, Fix64 normalizedSpeed)
    {
        player().SetNormalizedSpeed(GetAnimationData(clipName), normalizedSpeed);
    }
    void SetWrapMode(WrapMode wrapMode) { player().SetWrapMode(self().currentAnimationData, wrapMode); }
    void SetWrapMode(const std::string& clipName, WrapMode wrapMode)
    {
        player().SetWrapMode(GetAnimationData(clipName), wrapMode);
    }
    bool IsPlaying(const std::string& clipName, float weight = 1.0f) const
    {
        return self().IsPlaying(GetAnimationData(clipName), weight);
    }

    // The current record's wrap mode only; the clip's own, which the step tests, is unchanged.
    void OverrideCurrentWrapMode(WrapMode wrapMode)
    {
        if (const Data& current = player().currentAnimationData)
            current->wrapMode = wrapMode;
    }

protected:
    // Puts a record's counters at normalized position `t` (clamped to [0, 1]) of its length; returns the clamped t.
    static Fix64 SeekCounters(Record& record, Fix64 t)
    {
        t = FPLibrary::FPMath::Clamp(t, 0, 1);
        const Fix64 fps = AnimationPlayers::FramesPerSecond();
        record.secondsPlayed = t * record.length;
        record.ticksPlayed = record.secondsPlayed * fps;
        record.framesPlayed = FPLibrary::FPMath::Floor(record.ticksPlayed);
        record.realFramesPlayed = t * record.length * fps;
        record.normalizedTime = t;
        return t;
    }

    // One simulation step of `dt` seconds at `speed` on a record's counters; its real frames count at the record's
    // normalized speed.
    static void CountStep(Record& record, Fix64 dt, Fix64 speed)
    {
        const Fix64 fps = AnimationPlayers::FramesPerSecond();
        record.secondsPlayed += FPLibrary::FPMath::Abs(dt * speed);
        record.ticksPlayed += FPLibrary::FPMath::Abs(dt * fps * speed);
        record.framesPlayed = FPLibrary::FPMath::Floor(record.ticksPlayed);
        record.realFramesPlayed += FPLibrary::FPMath::Abs(dt * fps * record.normalizedSpeed);
    }
    // Holds the seconds played at the record's length and gives its normalized time.
    static void ClampToLength(Record& record)
    {
        if (record.secondsPlayed > record.length)
            record.secondsPlayed = record.length;
        record.normalizedTime = AnimationPlayers::SafeDivide(record.secondsPlayed, record.length);
    }

private:
    const Player& self() const { return static_cast<const Player&>(*this); }
    Player& player() { return static_cast<Player&>(*this); }

    template <class T>
    T OfCurrent(T Record::*field) const
    {
        const Data& current = self().currentAnimationData;
        return current ? (*current).*field : T{};
    }
    template <class T>
    T OfNamed(const std::string& clipName, T Record::*field) const
    {
        const Data d = GetAnimationData(clipName);
        return d ? (*d).*field : T{};
    }
};

} // namespace Ovak3D
