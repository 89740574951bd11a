/*
 * Shakes a camera by adding a noise offset to its local placement in LateUpdate and taking it off
 * once the frame is drawn. Each running shake contributes a fading envelope times smooth noise;
 * the sums go onto the transform together with the feedback players' offset. Remove() undoes the
 * offset and is reached from LateUpdate, StopAll, disabling, destruction and the shared
 * end-of-frame listener, whose pending list holds the cameras shifted at the moment.
 */
#include "Platform/Effects/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/MathFields.h"
#include "Platform/Scene/Time.h"

namespace Platform {

namespace {

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// -1..1 at each whole x, eased between.
float Noise(uint32_t seed, uint32_t axis, float x)
{
    const float cell = std::floor(x);
    const float u = x - cell;
    auto at = [&](float c) {
        const uint64_t bits = Mix((static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(axis) << 56) ^
                                  static_cast<uint64_t>(static_cast<int64_t>(c)));
        // The top 24 bits fit a float exactly, so the result runs from -1 up to just below 1;
        // 8388608 gives 0.
        return static_cast<float>(bits >> 40) * (2.0f / 16777216.0f) - 1.0f;
    };
    // Smoothstep: the slope is 0 at whole x, so the cells join without a kink. u = 0.25 gives s =
    // 0.15625.
    const float s = u * u * (3.0f - 2.0f * u);
    return at(cell) + (at(cell + 1.0f) - at(cell)) * s;
}

// Takes the offsets of every shake away once the frame has been drawn.
class ShakeRemover : public FrameListener
{
public:
    std::vector<CameraShake*> pending;
    void EndFrame() override
    {
        // Remove() calls Forget(), which erases from pending, so the loop walks a list of its own.
        std::vector<CameraShake*> now;
        now.swap(pending);
        for (CameraShake* shake : now)
            shake->Remove();
    }
    void Forget(CameraShake* shake) { std::erase(pending, shake); }
};

ShakeRemover& Remover()
{
    static ShakeRemover remover;
    return remover;
}

} // namespace

void ShakeSettings::Describe(Reflect::Fields<ShakeSettings>& f)
{
    f("duration", &ShakeSettings::duration)("amplitude", &ShakeSettings::amplitude)("rotationAmplitude",
                                                                                    &ShakeSettings::rotationAmplitude)(
        "frequency", &ShakeSettings::frequency)("decay", &ShakeSettings::decay);
}

void CameraShake::Describe(Reflect::Fields<CameraShake>& f)
{
    f.Base<Component>()("unscaledTime", &CameraShake::unscaledTime)("seed", &CameraShake::seed)(
        "withFeedbackPlayers", &CameraShake::withFeedbackPlayers);
}

CameraShake::~CameraShake()
{
    // Leaves no dangling pointer for the next EndFrame.
    Remover().Forget(this);
}

void CameraShake::Shake(const ShakeSettings& settings)
{
    // Written this way it refuses NaN too; the envelope divides by the duration.
    if (!(settings.duration > 0.0f))
        return;
    // The counter gives each shake its own wobble, while the same seed and order of calls repeat
    // the same ones.
    shakes.push_back({settings, 0.0f, static_cast<uint32_t>(Mix(seed + ++shakesStarted))});
}

void CameraShake::Shake(float amplitude, float duration, float frequency)
{
    ShakeSettings settings;
    // rotationAmplitude stays 0, so such a shake only shifts the camera.
    settings.amplitude = glm::vec3(amplitude);
    settings.duration = duration;
    settings.frequency = frequency;
    Shake(settings);
}

void CameraShake::StopAll()
{
    shakes.clear();
    Remove();
}

glm::vec3 CameraShake::PositionOffset() const
{
    glm::vec3 sum(0.0f);
    for (const Running& r : shakes) {
        // 0.15 s into a shake of 0.3 s leaves 0.5 with decay 1 and 0.25 with decay 2; the max
        // keeps pow off a negative base.
        const float envelope = std::pow(std::max(0.0f, 1.0f - r.elapsed / r.settings.duration), r.settings.decay);
        const float x = r.elapsed * r.settings.frequency;
        sum +=
            envelope * r.settings.amplitude * glm::vec3(Noise(r.seed, 0, x), Noise(r.seed, 1, x), Noise(r.seed, 2, x));
    }
    return sum;
}

glm::quat CameraShake::RotationOffset() const
{
    glm::vec3 degrees(0.0f);
    for (const Running& r : shakes) {
        const float envelope = std::pow(std::max(0.0f, 1.0f - r.elapsed / r.settings.duration), r.settings.decay);
        const float x = r.elapsed * r.settings.frequency;
        // Noise axes 3 to 5 keep the turn independent of the shift, which uses 0 to 2. Angles are
        // summed first and converted once.
        degrees += envelope * r.settings.rotationAmplitude *
                   glm::vec3(Noise(r.seed, 3, x), Noise(r.seed, 4, x), Noise(r.seed, 5, x));
    }
    return QuaternionFromEuler(degrees);
}

void CameraShake::LateUpdate()
{
    // The base saved below must be free of the last offset, or shakes would pile up in it.
    Remove();
    const float dt = static_cast<float>(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (Running& r : shakes)
        r.elapsed += dt;
    std::erase_if(shakes, [](const Running& r) { return r.elapsed >= r.settings.duration; });
    const glm::vec3 feedback = withFeedbackPlayers ? FeedbackPlayer::CameraShakeOffset() : glm::vec3(0.0f);
    if (shakes.empty() && feedback == glm::vec3(0.0f))
        return;
    Transform& t = transform();
    appliedPosition = PositionOffset() + feedback;
    appliedRotation = RotationOffset();
    basePosition = t.localPosition;
    baseRotation = t.localRotation;
    t.localPosition = basePosition + appliedPosition;
    t.localRotation = baseRotation * appliedRotation;
    shiftedPosition = t.localPosition;
    shiftedRotation = t.localRotation;
    applied = true;
    // Re-registered every frame: the engine forgets listeners when it is reset.
    Engine::RemoveListener(&Remover());
    Engine::AddListener(&Remover());
    if (std::find(Remover().pending.begin(), Remover().pending.end(), this) == Remover().pending.end())
        Remover().pending.push_back(this);
}

void CameraShake::Remove()
{
    if (!applied)
        return;
    applied = false;
    Remover().Forget(this);
    Transform& t = transform();
    // Untouched since the offset went on: back to the very values it had. Moved meanwhile: keep that move.
    if (t.localPosition == shiftedPosition)
        t.localPosition = basePosition;
    else
        t.localPosition -= appliedPosition;
    // The offset was multiplied on the right, so its inverse goes there too: a turn M put in
    // front, M * base * applied, leaves M * base.
    if (t.localRotation == shiftedRotation)
        t.localRotation = baseRotation;
    else
        t.localRotation = t.localRotation * glm::inverse(appliedRotation);
}

void CameraShake::OnDisable()
{
    Remove();
}

void CameraShake::OnDestroy()
{
    Remove();
}

} // namespace Platform
