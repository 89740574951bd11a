/*
 * Plays an animator controller: keeps one LayerPlayback per controller layer, moves it on with
 * time and turns it into a pose and a root displacement. Play and the cross-fades choose the
 * states, and Advance moves their normalized times and the fades and stores the root's
 * displacement in lastDelta. EvaluatePose later samples the same playback into a pose without
 * changing it. What alters the pose calls Touch, which marks the skeleton dirty. Normalized time
 * counts clip lengths and isn't wrapped when stored; ClipTime and RootPosition apply wrap mode and
 * direction when it is read.
 */
#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Time.h"

namespace Platform {

// ---- the controller asset -----------------------------------------------------------------------------------------

void AnimatorParameter::Describe(Reflect::Fields<AnimatorParameter>& f)
{
    // The type decides which default ResetPlayback reads: defaultInt for Int, defaultBool for
    // Bool, none for Trigger and defaultFloat otherwise.
    f("name", &AnimatorParameter::name)("type", &AnimatorParameter::type)("defaultFloat",
                                                                          &AnimatorParameter::defaultFloat)(
        "defaultInt", &AnimatorParameter::defaultInt)("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorState::Describe(Reflect::Fields<AnimatorState>& f)
{
    f("name", &AnimatorState::name)("motion", &AnimatorState::motion)("clip", &AnimatorState::clip)(
        "speed", &AnimatorState::speed)("mirror", &AnimatorState::mirror)("mirrorParameter",
                                                                          &AnimatorState::mirrorParameter);
}

void AnimatorLayer::Describe(Reflect::Fields<AnimatorLayer>& f)
{
    f("name", &AnimatorLayer::name)("states", &AnimatorLayer::states)("defaultState", &AnimatorLayer::defaultState)(
        "weight", &AnimatorLayer::weight);
}

void AnimatorController::Describe(Reflect::Fields<AnimatorController>& f)
{
    f("parameters", &AnimatorController::parameters)("layers", &AnimatorController::layers);
}

// Builds a controller with one layer and a Bool parameter. State1 to State4 are the four pairings
// of forward or backward with plain or mirrored, while Default plays forward and takes its
// mirroring from the "Mirror" parameter. No state gets a clip here, so ClipOf finds one only
// through an override table or a clip set afterwards.
std::shared_ptr<AnimatorController> AnimatorController::Fighter()
{
    auto controller = std::make_shared<AnimatorController>();
    AnimatorParameter mirror;
    mirror.name = "Mirror";
    mirror.type = AnimatorParameter::Type::Bool;
    controller->parameters.push_back(mirror);
    AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Default";
    auto state = [](const char* name, float speed, bool mirrored, const char* parameter) {
        AnimatorState s;
        s.name = name;
        s.speed = speed;
        s.mirror = mirrored;
        s.mirrorParameter = parameter;
        return s;
    };
    layer.states = {state("Default", 1, false, "Mirror"), state("State1", 1, false, ""), state("State2", -1, false, ""),
                    state("State3", 1, true, ""), state("State4", -1, true, "")};
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Gives -1 for a layer out of range as well as for an unknown name; of states with the same name
// the first is found.
int AnimatorController::FindState(size_t layer, std::string_view name) const
{
    if (layer >= layers.size())
        return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void AnimatorOverrideController::Set(std::string_view slot, std::shared_ptr<AnimationClip> clip)
{
    // Replaces the clip of a known slot, so this method never makes a second entry for a name. A
    // null clip may be stored: Get then returns null, and ClipOf falls back to the state's own
    // clip.
    for (auto& [name, existing] : slots)
        if (name == slot) {
            existing = std::move(clip);
            return;
        }
    slots.emplace_back(std::string(slot), std::move(clip));
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(std::string_view slot) const
{
    for (const auto& [name, clip] : slots)
        if (name == slot)
            return clip;
    return nullptr;
}

// ---- set-up -----------------------------------------------------------------------------------------------------

void Animator::Describe(Reflect::Fields<Animator>& f)
{
    f.Base<Component>()("controller", &Animator::controller)("updateMode", &Animator::updateMode)(
        "speed", &Animator::speed)("applyRootMotion", &Animator::applyRootMotion)(
        "rootMotionVertical", &Animator::rootMotionVertical)("logWarnings", &Animator::logWarnings);
}

void Animator::Awake()
{
    // Until this has run there are no layers, and ValidLayer refuses every index.
    ResetPlayback();
    FindSkeleton();
}

void Animator::Update()
{
    // Update and FixedUpdate test for different modes, so the animator is advanced by at most one
    // of them and its time never counts twice.
    if (updateMode == UpdateMode::Normal)
        Advance(static_cast<float>(Time::deltaTime()));
}

void Animator::FixedUpdate()
{
    if (updateMode == UpdateMode::AnimatePhysics)
        Advance(static_cast<float>(Time::deltaTime()));
}

// Starts playback over, even when given the controller it already has. An override table made for
// another controller is dropped, as its slots belong to that one's states.
void Animator::SetController(std::shared_ptr<AnimatorController> newController)
{
    controller = std::move(newController);
    if (overrides && overrides->controller != controller)
        overrides.reset();
    ResetPlayback();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> table)
{
    // A table that names another controller brings it along and restarts playback. Otherwise
    // states, fades and normalized times go on with the new clips, so a state at 0.5 continues in
    // the middle of a clip of any length. A null table takes the overrides away.
    if (table && table->controller && table->controller != controller) {
        controller = table->controller;
        ResetPlayback();
    }
    overrides = std::move(table);
    Touch();
}

// Rebuilds parameters and layers from the controller, and clears the last displacement so that the
// old playback can't move the object any more.
void Animator::ResetPlayback()
{
    layers.clear();
    parameters.clear();
    lastDelta = glm::vec3(0.0f);
    if (controller) {
        for (const AnimatorParameter& p : controller->parameters) {
            // Every type is held as one float: Bool as 1 or 0, Int converted.
            float value = p.defaultFloat;
            if (p.type == AnimatorParameter::Type::Int)
                value = static_cast<float>(p.defaultInt);
            else if (p.type == AnimatorParameter::Type::Bool)
                value = p.defaultBool ? 1.0f : 0.0f;
            else if (p.type == AnimatorParameter::Type::Trigger)
                value = 0.0f;
            parameters.push_back({p.name, p.type, value});
        }
        for (size_t l = 0; l < controller->layers.size(); ++l) {
            LayerPlayback playback;
            const AnimatorLayer& layer = controller->layers[l];
            // An empty or unknown default name starts the first state. A layer without states
            // still gets its entry below, because the playback layers and the controller's share
            // their indices.
            if (!layer.states.empty()) {
                const int start = layer.defaultState.empty() ? 0 : controller->FindState(l, layer.defaultState);
                playback.current.state = std::max(start, 0);
            }
            layers.push_back(playback);
        }
    }
    Touch();
}

Skeleton* Animator::FindSkeleton()
{
    return Skeleton::BindTo(*this, skeleton, *this);
}

void Animator::Touch()
{
    // Without a skeleton there is no pose to refresh, and the call does nothing.
    if (Skeleton* found = FindSkeleton())
        found->MarkDirty();
}

// ---- states -------------------------------------------------------------------------------------------------------

bool Animator::ValidLayer(int layer) const
{
    return controller && layer >= 0 && static_cast<size_t>(layer) < layers.size();
}

int Animator::StateIndex(int layer, std::string_view state) const
{
    // An invalid layer gives -1 and the same warning as an unknown state, so callers need only
    // test for a negative index before they use it on `layers`.
    const int index = ValidLayer(layer) ? controller->FindState(static_cast<size_t>(layer), state) : -1;
    if (index < 0 && logWarnings)
        Log::Warning("{}: the animator has no state '{}' on layer {}", gameObject().name, state, layer);
    return index;
}

// Null when there is no controller, the layer is out of range or the state is negative or too
// large; callers treat that as nothing playing. The pointer leads into the controller's own list
// and must not outlive a change to it.
const AnimatorState* Animator::StateOf(size_t layer, const Playing& playing) const
{
    if (!controller || layer >= controller->layers.size() || playing.state < 0)
        return nullptr;
    const auto& states = controller->layers[layer].states;
    return static_cast<size_t>(playing.state) < states.size() ? &states[static_cast<size_t>(playing.state)] : nullptr;
}

std::shared_ptr<AnimationClip> Animator::ClipOf(const AnimatorState& state) const
{
    // The override table comes first. An empty or missing slot falls through to the clip of the
    // state.
    if (overrides)
        if (auto clip = overrides->Get(state.slot()))
            return clip;
    return state.clip;
}

float Animator::LengthOf(const AnimatorState& state) const
{
    const auto clip = ClipOf(state);
    // A state without a clip, or with one of no length, counts as one second long. This keeps the
    // divisions by the length defined and lets the state's time run on.
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

// A named parameter replaces the state's own flag altogether. If no Bool of that name exists the
// state isn't mirrored, and since the const lookup is used, nothing is logged.
bool Animator::Mirrored(const AnimatorState& state) const
{
    if (state.mirrorParameter.empty())
        return state.mirror;
    const ParameterValue* p = Parameter(state.mirrorParameter, AnimatorParameter::Type::Bool);
    return p && p->value != 0.0f;
}

namespace {

WrapMode Wrap(const AnimationClip* clip)
{
    // A clip that leaves the mode open, or no clip, plays once and holds its end.
    return clip && clip->wrapMode != WrapMode::Default ? clip->wrapMode : WrapMode::Once;
}

bool Loops(WrapMode mode)
{
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

} // namespace

// Wraps first and turns the direction round afterwards. For a looping clip of 2 seconds, a
// normalized time of 1.25 is 2.5 seconds, wrapped to 0.5; at a negative state speed that is shown
// as 2 - 0.5 = 1.5. A backward state that plays once therefore ends at clip time 0.
float Animator::ClipTime(const AnimatorState& state, float normalizedTime) const
{
    const auto clip = ClipOf(state);
    const float length = LengthOf(state);
    const float wrapped = WrapClipTime(normalizedTime * length, length, Wrap(clip.get()));
    return state.speed >= 0.0f ? wrapped : length - wrapped;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    const int index = StateIndex(layer, state);
    if (index < 0)
        return;
    LayerPlayback& playback = layers[static_cast<size_t>(layer)];
    // Takes effect at once and drops a fade under way. Playing the current state again restarts it
    // at the given time.
    playback.current = {index, normalizedTime};
    playback.next = {};
    playback.fadeElapsed = playback.fadeDuration = 0.0f;
    Touch();
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedTimeOffset)
{
    const int index = StateIndex(layer, state);
    if (index < 0)
        return;
    LayerPlayback& playback = layers[static_cast<size_t>(layer)];
    // A fade needs a duration above 0 and a state to fade from; without either, the new state
    // starts directly.
    if (!(seconds > 0.0f) || playback.current.state < 0) {
        Play(state, layer, normalizedTimeOffset);
        return;
    }
    // An interrupted fade goes on from the state it was fading to.
    if (playback.next.state >= 0)
        playback.current = playback.next;
    playback.next = {index, normalizedTimeOffset};
    playback.fadeElapsed = 0.0f;
    playback.fadeDuration = seconds;
    Touch();
}

// The duration is a fraction of the state being left, and is turned into seconds for
// CrossFadeInFixedTime.
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset)
{
    if (!ValidLayer(layer)) {
        // Called only for its warning; `layers` must not be indexed with this layer.
        StateIndex(layer, state);
        return;
    }
    const LayerPlayback& playback = layers[static_cast<size_t>(layer)];
    // During a fade the state left is the one being faded to, the same choice that
    // CrossFadeInFixedTime makes.
    const Playing& from = playback.next.state >= 0 ? playback.next : playback.current;
    const AnimatorState* source = StateOf(static_cast<size_t>(layer), from);
    float seconds = 0.0f;
    if (source) {
        // A faster state is over sooner: 0.25 of a 2 second clip at speed -2 gives 0.25 * 2 / 2 =
        // 0.25 seconds. Speed 0 counts as 1. Without a source state the 0 seconds make it a plain
        // Play.
        const float stateSpeed = std::fabs(source->speed);
        seconds = normalizedDuration * LengthOf(*source) / (stateSpeed > 0.0f ? stateSpeed : 1.0f);
    }
    CrossFadeInFixedTime(state, seconds, layer, normalizedTimeOffset);
}

// The share of the incoming state: 0 without a fade, otherwise elapsed over duration, so 0.1 of
// 0.4 seconds gives 0.25. The outgoing state has the rest.
float Animator::FadeWeight(const LayerPlayback& layer) const
{
    if (layer.next.state < 0)
        return 0.0f;
    return layer.fadeDuration > 0.0f ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f) : 1.0f;
}

size_t Animator::layerCount() const
{
    return layers.size();
}

bool Animator::IsInTransition(int layer) const
{
    return ValidLayer(layer) && layers[static_cast<size_t>(layer)].next.state >= 0;
}

AnimatorStateInfo Animator::Info(size_t layer, const Playing& playing) const
{
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layer, playing);
    // With no such state, as for the next state outside a transition, the info keeps its default
    // values.
    if (!state)
        return info;
    const auto clip = ClipOf(*state);
    info.name = state->name;
    // Passed on unwrapped: for a looping clip 2.5 means halfway through the third round.
    info.normalizedTime = playing.normalizedTime;
    info.length = LengthOf(*state);
    info.speed = state->speed;
    info.mirrored = Mirrored(*state);
    info.loop = Loops(Wrap(clip.get()));
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const
{
    return ValidLayer(layer) ? Info(static_cast<size_t>(layer), layers[static_cast<size_t>(layer)].current)
                             : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const
{
    return ValidLayer(layer) ? Info(static_cast<size_t>(layer), layers[static_cast<size_t>(layer)].next)
                             : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentClips(int layer) const
{
    std::vector<AnimatorClipInfo> out;
    if (!ValidLayer(layer))
        return out;
    const LayerPlayback& playback = layers[static_cast<size_t>(layer)];
    const float fade = FadeWeight(playback);
    // States without a clip are left out, so the weights may add up to less than 1. They are
    // shares within this layer; the layer's own weight isn't included.
    auto add = [&](const Playing& playing, float weight) {
        if (const AnimatorState* state = StateOf(static_cast<size_t>(layer), playing))
            if (auto clip = ClipOf(*state))
                out.push_back({clip, weight, state->name, playing.normalizedTime});
    };
    add(playback.current, 1.0f - fade);
    if (playback.next.state >= 0)
        add(playback.next, fade);
    return out;
}

// ---- parameters -------------------------------------------------------------------------------------------------

const Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameter::Type type) const
{
    // Name and type must both match, so a Float asked for as a Bool counts as missing. This const
    // version stays silent; the other one, used by the setters, logs a warning.
    for (const ParameterValue& p : parameters)
        if (p.name == name && p.type == type)
            return &p;
    return nullptr;
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameter::Type type)
{
    for (ParameterValue& p : parameters)
        if (p.name == name && p.type == type)
            return &p;
    if (logWarnings)
        Log::Warning("{}: the animator has no {} parameter '{}'", gameObject().name, Reflect::EnumName(type), name);
    return nullptr;
}

bool Animator::GetBool(std::string_view name) const
{
    const ParameterValue* p = Parameter(name, AnimatorParameter::Type::Bool);
    return p && p->value != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (ParameterValue* p = Parameter(name, AnimatorParameter::Type::Bool)) {
        p->value = value ? 1.0f : 0.0f;
        Touch(); // a mirror may follow it
    }
}

float Animator::GetFloat(std::string_view name) const
{
    const ParameterValue* p = Parameter(name, AnimatorParameter::Type::Float);
    return p ? p->value : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value)
{
    // No Touch here, unlike SetBool: the pose reads only Bool parameters, for mirroring.
    if (ParameterValue* p = Parameter(name, AnimatorParameter::Type::Float))
        p->value = value;
}

// ---- time and root motion -------------------------------------------------------------------------------------------

glm::vec3 Animator::RootPosition(const Rig& rig, const AnimatorState& state, float normalizedTime) const
{
    // Without a clip the root stays at its rest position, so the difference of two calls is zero.
    // Advance uses only such differences.
    const auto clip = ClipOf(state);
    if (!clip)
        return rig.rest[static_cast<size_t>(rig.rootMotionBone)].translation;
    const float length = LengthOf(state);
    const bool forward = state.speed >= 0.0f;
    const WrapMode mode = Wrap(clip.get());
    auto at = [&](float clipTime) { return SampleRootTranslation(rig, *clip, clipTime); };
    if (mode == WrapMode::Loop) {
        // Every whole loop carries the clip's displacement on, so a walk keeps walking.
        const float loops = std::floor(normalizedTime);
        // With a length of 2 and 3 units moved per loop, a normalized time of 2.25 gives the
        // position at 0.5 seconds plus 6 units. At the seam the end of one loop equals the start
        // of the next plus perLoop, so the root doesn't jump back. Because floor rounds down,
        // negative times work too: -0.25 is loop -1, 0.75 within it.
        const float within = (normalizedTime - loops) * length;
        const glm::vec3 perLoop = at(length) - at(0.0f);
        return forward ? at(within) + perLoop * loops : at(length - within) - perLoop * loops;
    }
    // The other modes stay inside the clip: a clip played once stops moving the root at its end,
    // and a ping-pong clip brings it back.
    return at(ClipTime(state, normalizedTime));
}

void Animator::Advance(float seconds)
{
    // A negative animator speed makes the normalized times run down, and 0 holds both times and
    // fades still.
    const float dt = seconds * speed;
    Skeleton* found = FindSkeleton();
    // `rig` is null when there is no skeleton, an empty rig or no root bone. Times and fades still
    // move on then; only the displacement stays zero.
    const Rig* rig = found && found->rig().size() > 0 && found->rig().rootMotionBone >= 0 ? &found->rig() : nullptr;
    // Root motion is measured in the root bone's parent space and compared in the model's.
    glm::mat3 toModel(1.0f);
    if (rig) {
        const int parent = rig->parents[static_cast<size_t>(rig->rootMotionBone)];
        // Only the 3x3 part is used, because a displacement is turned and scaled but not shifted.
        if (parent >= 0)
            toModel = glm::mat3(rig->restModel[static_cast<size_t>(parent)]);
    }
    glm::vec3 delta(0.0f);
    for (size_t l = 0; l < layers.size(); ++l) {
        LayerPlayback& playback = layers[l];
        // Read before the fade moves on, so the whole step uses the weights from its start.
        const float fade = FadeWeight(playback);
        glm::vec3 layerDelta(0.0f);
        bool moved = false;
        auto step = [&](Playing& playing, float weight) {
            const AnimatorState* state = StateOf(l, playing);
            if (!state)
                return;
            const float before = playing.normalizedTime;
            // The sign of the state's speed is left out, since ClipTime and RootPosition already
            // turn the direction round. At speed 2, half a second in a 4 second clip adds 0.5 * 2
            // / 4 = 0.25.
            playing.normalizedTime += dt * std::fabs(state->speed) / LengthOf(*state);
            if (!rig || !(weight > 0.0f))
                return;
            glm::vec3 d =
                toModel * (RootPosition(*rig, *state, playing.normalizedTime) - RootPosition(*rig, *state, before));
            // A mirrored state moves the root to the other side along the model's x axis.
            if (Mirrored(*state))
                d.x = -d.x;
            layerDelta += d * weight;
            moved = true;
        };
        step(playback.current, 1.0f - fade);
        if (playback.next.state >= 0) {
            step(playback.next, fade);
            // The absolute value lets a fade finish even when the animator runs backward.
            playback.fadeElapsed += std::fabs(dt);
            if (playback.fadeElapsed >= playback.fadeDuration) {
                // The incoming state takes over with the time it has reached, so it doesn't start
                // again when the fade ends.
                playback.current = playback.next;
                playback.next = {};
                playback.fadeElapsed = playback.fadeDuration = 0.0f;
            }
        }
        // A layer that measured no root motion leaves the result of the layers below untouched,
        // whatever its weight.
        if (!moved)
            continue;
        // The base layer counts fully; each higher one pulls the sum towards its own displacement.
        // From 2 towards 4 at weight 0.25 gives 2.5.
        const float weight = l == 0 ? 1.0f : std::clamp(controller->layers[l].weight, 0.0f, 1.0f);
        delta += (layerDelta - delta) * weight;
    }
    if (rig) {
        // Removed while still in the model's space, where y is the model's own height, and before
        // the object's rotation and scale are applied.
        if (!rootMotionVertical)
            delta.y = 0.0f;
        delta = glm::mat3(transform().localToWorldMatrix()) * delta;
    }
    // Overwritten on each call and not summed up, and measured whether or not applyRootMotion is
    // set.
    lastDelta = delta;
    Touch();
}

void Animator::ApplyBuiltinRootMotion()
{
    // Adds the displacement of the last Advance without clearing it; a second call before the next
    // Advance would move the object twice.
    transform().SetPosition(transform().position() + lastDelta);
}

// ---- the pose -------------------------------------------------------------------------------------------------------

void Animator::SamplePlaying(const Rig& rig, size_t layer, const Playing& playing, Pose& pose) const
{
    // Writes over the pose it is given. EvaluatePose passes the rest pose, so a state without a
    // clip shows that, mirrored if the state is.
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return;
    const auto clip = ClipOf(*state);
    if (clip) {
        SampleClip(rig, *clip, ClipTime(*state, playing.normalizedTime), pose);
        if (applyRootMotion && rig.rootMotionBone >= 0) {
            // The root stays on the chosen axes where the play starts; compared in the model's space.
            const size_t root = static_cast<size_t>(rig.rootMotionBone);
            const int parent = rig.parents[root];
            const glm::mat4 toModel = parent >= 0 ? rig.restModel[static_cast<size_t>(parent)] : glm::mat4(1.0f);
            // A backward state starts at the end of its clip, so its root is held where that end
            // puts it.
            const float start = state->speed >= 0.0f ? 0.0f : LengthOf(*state);
            const glm::vec3 now = glm::vec3(toModel * glm::vec4(pose[root].translation, 1.0f));
            const glm::vec3 origin = glm::vec3(toModel * glm::vec4(SampleRootTranslation(rig, *clip, start), 1.0f));
            // Holds back in the pose just what Advance reports as displacement, so no movement
            // shows twice. With the root now at (3, 1, 5) and (0, 0.9, 0) at the start, it is kept
            // at (0, 1, 0), or at (0, 0.9, 0) when vertical motion is reported too.
            const glm::vec3 kept(origin.x, rootMotionVertical ? origin.y : now.y, origin.z);
            pose[root].translation = glm::vec3(glm::inverse(toModel) * glm::vec4(kept, 1.0f));
        }
    }
    // Mirrored last, as the start position above comes from the unmirrored clip.
    if (Mirrored(*state))
        MirrorPose(rig, pose);
}

// Returns false and leaves `pose` alone when no layer has a state to show.
bool Animator::EvaluatePose(const Rig& rig, Pose& pose)
{
    bool any = false;
    for (size_t l = 0; l < layers.size(); ++l) {
        const LayerPlayback& playback = layers[l];
        if (playback.current.state < 0)
            continue;
        // layerPose and statePose are members used as scratch space. Each is reset to the rest
        // pose first, so that nothing from another state, layer or call shows through.
        layerPose = rig.rest;
        SamplePlaying(rig, l, playback.current, layerPose);
        if (playback.next.state >= 0) {
            statePose = rig.rest;
            SamplePlaying(rig, l, playback.next, statePose);
            BlendInto(layerPose, statePose, FadeWeight(playback));
        }
        // The first layer with a state fills the pose completely and its weight isn't read; later
        // ones are blended over it by theirs, clamped to 0 to 1.
        if (!any)
            pose = layerPose;
        else
            BlendInto(pose, layerPose, std::clamp(controller->layers[l].weight, 0.0f, 1.0f));
        any = true;
    }
    return any;
}

} // namespace Platform
