#pragma once
// The legacy clip player: named clip states, each with its own time, speed, weight and wrap mode, played, faded
// and blended by name. It steps its states by the frame's time unless told otherwise; a game that counts clip
// time itself sets the states' speeds to 0, writes their times and calls Sample. Like the Animator it marks its
// Skeleton stale instead of posing it (Skeleton.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Scene/Object.h"

namespace Platform {

// One named clip of a ClipPlayer.
class ClipState
{
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;  // seconds since the start of the clip; the wrap mode maps it onto the clip
    float speed = 1.0f; // negative plays backwards
    float weight = 0.0f;
    WrapMode wrapMode = WrapMode::Default; // Default: the clip's own mode, then the player's, then Once
    bool enabled = false;                  // whether it plays (and counts in the pose)
    int layer = 0;                         // higher layers take their weight first

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);

    // A fade in progress (Blend, CrossFade); set by the player, and put back by a game that restores a frame.
    bool fading = false;
    float fadeTarget = 0.0f;
    float fadeRate = 0.0f;      // weight per second
    bool stopWhenFaded = false; // a fade-out stops the state when it reaches 0
};

class ClipPlayer : public Component, public PoseSource
{
    VELLMOR_COMPONENT(ClipPlayer)
public:
    std::shared_ptr<AnimationClip> clip;               // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips; // added as states (under their own names) at Awake
    bool playAutomatically = true;                     // plays the default clip when it first becomes active
    WrapMode wrapMode = WrapMode::Default;
    bool animatePhysics = false; // stepped in FixedUpdate (by the fixed step) instead of Update
    // Stepped only by its owner through Advance (a game that counts clip time, and fades, in its own steps).
    bool steppedByOwner = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Adds a state for a clip under `name` (the clip's name when empty); a state of that name gets the new clip.
    // Returns the state, or null for a null clip.
    ClipState* AddClip(std::shared_ptr<AnimationClip> newClip, std::string name = {});
    void RemoveClip(std::string_view name);
    void RemoveClip(const AnimationClip* removed); // every state of that clip
    ClipState* State(std::string_view name);
    const ClipState* State(std::string_view name) const;
    size_t clipCount() const { return states.size(); }
    const std::vector<std::unique_ptr<ClipState>>& States() const { return states; }

    // Plays a state at full weight at once, stopping the others of its layer; a state already playing goes on
    // from its time. False when there is no such state (or no default clip for Play()).
    bool Play();
    bool Play(std::string_view name);
    // Fades a state in to weight 1 over `fadeLength` seconds and the others of its layer out (they stop at 0).
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Fades one state's weight towards `targetWeight` over `fadeLength` seconds, leaving the others alone.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // Stops a state (or all) and rewinds it to 0.
    void Stop(std::string_view name);
    void Stop();
    void Rewind(std::string_view name);
    void Rewind();
    // The pose of the states as they are now is shown at the next read of a bone.
    void Sample();

    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Steps every playing state by `seconds` times its speed, and every fade by `seconds`. Update (or FixedUpdate
    // with `animatePhysics`) calls it with the frame's time while the player is enabled.
    void Advance(float seconds);

    bool EvaluatePose(const Rig& rig, Pose& pose) override;

    static void Describe(Reflect::Fields<ClipPlayer>& f);

private:
    static void StartFade(ClipState& state, float target, float seconds, bool stopAtZero);
    WrapMode EffectiveWrap(const ClipState& state) const;
    float ClipTime(const ClipState& state) const;
    void Touch();
    Skeleton* FindSkeleton();

    std::vector<std::unique_ptr<ClipState>> states;
    Ref<Skeleton> skeleton;
    Pose scratch;
};

} // namespace Platform
