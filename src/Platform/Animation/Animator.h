#pragma once
// The state-machine animator: a controller asset lists states on layers, each playing the clip of a named slot
// (forwards or backwards, mirrored or not); an override table puts clips in those slots for one play. The game
// drives it: it plays or cross-fades to a state at a normalized time, sets its speed, and may step it by hand.
//
// Times: a state's normalized time is its progress in lengths of its clip (0 at its start, 1 at its end, more
// after loops); a state with a negative speed shows its clip backwards, so at normalized time 0 it shows the
// clip's last key. Past the end the clip's wrap mode decides: Loop and PingPong go on, every other mode holds the
// last pose. Poses are not computed when the animator steps: it marks its Skeleton stale (Skeleton.h).
//
// Root motion: the translation of the rig's root-motion bone (on x and z; on y too with `rootMotionVertical`) is
// measured at every step and reported by deltaPosition(), in world space. With `applyRootMotion` it is also kept
// out of the pose (the bone stays where the clip starts), so the owner moves the object by the delta, or calls
// ApplyBuiltinRootMotion. The animator never moves its object by itself.
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/Skeleton.h"
#include "Platform/Scene/Object.h"

namespace Platform {

struct AnimatorParameter
{
    VELLMOR_NESTED_ENUM(Type, uint8_t, Float, Int, Bool, Trigger)

    std::string name;
    Type type = Type::Bool;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;

    static void Describe(Reflect::Fields<AnimatorParameter>& f);
};

struct AnimatorState
{
    std::string name;
    std::string motion;                  // the clip slot it plays; the state's own name when empty
    std::shared_ptr<AnimationClip> clip; // the slot's clip unless the override table fills it; may be null
    float speed = 1.0f;                  // negative: the clip plays backwards
    bool mirror = false;
    std::string mirrorParameter; // a bool parameter that mirrors the state while set (then `mirror` is unused)

    const std::string& slot() const { return motion.empty() ? name : motion; }

    static void Describe(Reflect::Fields<AnimatorState>& f);
};

struct AnimatorLayer
{
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState; // entered when the animator starts; the first state when empty
    float weight = 1.0f;      // layers above the first override the ones below by this share

    static void Describe(Reflect::Fields<AnimatorLayer>& f);
};

// A controller asset (JSON): parameters and layers of states.
class AnimatorController
{
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // The fighters' controller: one layer with the states "Default", "State1" .. "State4", each the slot of its
    // name, and the bool parameter "Mirror". "State1" plays forwards, "State2" backwards, "State3" forwards
    // mirrored, "State4" backwards mirrored; "Default" plays forwards, mirrored while "Mirror" is set.
    static std::shared_ptr<AnimatorController> Fighter();

    // The index of a state of a layer, or -1.
    int FindState(size_t layer, std::string_view name) const;

    static void Describe(Reflect::Fields<AnimatorController>& f);
};

// Clips put into a controller's slots, by slot name (kept in the order set).
class AnimatorOverrideController
{
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> controller = nullptr)
        : controller(std::move(controller))
    {}

    std::shared_ptr<AnimatorController> controller;

    void Set(std::string_view slot, std::shared_ptr<AnimationClip> clip);
    // The clip put in that slot, or null.
    std::shared_ptr<AnimationClip> Get(std::string_view slot) const;
    const std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>>& Overrides() const { return slots; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> slots;
};

// What a layer plays now (or fades to).
struct AnimatorStateInfo
{
    std::string name; // empty when the layer plays nothing
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one play at speed 1 (the clip's length; 1 without a clip)
    float speed = 1.0f;  // the state's own speed
    bool mirrored = false;
    bool loop = false; // its clip loops or ping-pongs

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A clip that a layer plays with its blend weight.
struct AnimatorClipInfo
{
    std::shared_ptr<AnimationClip> clip;
    float weight = 0.0f;
    std::string state;
    float normalizedTime = 0.0f;
};

class Animator : public Component, public PoseSource
{
    VELLMOR_COMPONENT(Animator)
public:
    VELLMOR_NESTED_ENUM(UpdateMode, uint8_t, Normal, AnimatePhysics, Manual)

    // The controller; states restart at their layers' defaults when it is replaced through SetController.
    std::shared_ptr<AnimatorController> controller;
    // Normal: stepped by the frame's scaled time in Update; AnimatePhysics: by the fixed step in FixedUpdate;
    // Manual: only by Advance. A disabled animator is only stepped by Advance too.
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f; // multiplies every state's speed
    bool applyRootMotion = false;
    bool rootMotionVertical = false;
    bool logWarnings = true; // unknown states and parameters are logged at warning level

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void SetController(std::shared_ptr<AnimatorController> newController);
    // Takes an override table (and its controller, when it names another one); the states being played go on,
    // now with the clips of the table.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> table);
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const { return overrides; }

    // Jumps to a state at a normalized time, ending any cross-fade of the layer. An unknown state is logged and
    // ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Fades from what the layer plays to a state over `normalizedDuration` lengths of the state faded from (of the
    // state being faded to, when a fade is interrupted), the new state starting at `normalizedTimeOffset`. A
    // duration of 0, or a layer playing nothing, plays at once.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0.0f);
    // The same with the duration in seconds.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0, float normalizedTimeOffset = 0.0f);

    // Steps every layer by `seconds` of game time (times speed); 0 only refreshes the root-motion delta to zero.
    void Advance(float seconds);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The state being faded to; an empty name when the layer is not fading.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The clips the layer plays with their weights: the current state's, then the next one's while fading.
    std::vector<AnimatorClipInfo> GetCurrentClips(int layer = 0) const;
    size_t layerCount() const;

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    // The root motion of the last Advance, in world space.
    glm::vec3 deltaPosition() const { return lastDelta; }
    // Moves the object by deltaPosition().
    void ApplyBuiltinRootMotion();

    bool EvaluatePose(const Rig& rig, Pose& pose) override;

    static void Describe(Reflect::Fields<Animator>& f);

private:
    struct Playing
    {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerPlayback
    {
        Playing current;
        Playing next;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f; // seconds; the layer is fading while next.state >= 0
    };
    struct ParameterValue
    {
        std::string name;
        AnimatorParameter::Type type;
        float value = 0.0f; // bools and triggers as 0/1, integers exactly
    };

    const AnimatorState* StateOf(size_t layer, const Playing& playing) const;
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const;
    float LengthOf(const AnimatorState& state) const;
    bool Mirrored(const AnimatorState& state) const;
    float ClipTime(const AnimatorState& state, float normalizedTime) const;
    float FadeWeight(const LayerPlayback& layer) const;
    AnimatorStateInfo Info(size_t layer, const Playing& playing) const;
    bool ValidLayer(int layer) const;
    int StateIndex(int layer, std::string_view state) const;
    ParameterValue* Parameter(std::string_view name, AnimatorParameter::Type type);
    const ParameterValue* Parameter(std::string_view name, AnimatorParameter::Type type) const;
    void ResetPlayback();
    void Touch();
    // Root translation of a state at a normalized time, counting whole loops, relative to the rig's root parent.
    glm::vec3 RootPosition(const Rig& rig, const AnimatorState& state, float normalizedTime) const;
    void SamplePlaying(const Rig& rig, size_t layer, const Playing& playing, Pose& pose) const;
    Skeleton* FindSkeleton();

    std::shared_ptr<AnimatorOverrideController> overrides;
    std::vector<LayerPlayback> layers;
    std::vector<ParameterValue> parameters;
    glm::vec3 lastDelta{0.0f};
    Ref<Skeleton> skeleton;
    Pose layerPose, statePose;
};

} // namespace Platform
