#include "Platform/Tween/TweenHelpers.h"

#include <cmath>

namespace Platform {

namespace {

template <class T, class Get, class Set, class V>
Tween On(T& component, Get get, Set set, V end, float duration)
{
    Ref<T> ref(&component);
    return Tween::To(std::function<V()>([ref, get] { return get(*ref); }),
                     std::function<void(V)>([ref, set](V v) { set(*ref, v); }), end, duration)
        .SetTarget(&component)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}

float Shortest(float from, float to)
{
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return from + d;
}

} // namespace

Tween TweenHelpers::Scale(Transform& transform, glm::vec3 end, float duration)
{
    return On(
        transform, [](Transform& t) { return t.localScale; }, [](Transform& t, glm::vec3 v) { t.localScale = v; }, end,
        duration);
}

Tween TweenHelpers::Scale(Transform& transform, float uniformEnd, float duration)
{
    return Scale(transform, glm::vec3(uniformEnd), duration);
}

Tween TweenHelpers::Move(Transform& transform, glm::vec3 end, float duration)
{
    return On(
        transform, [](Transform& t) { return t.position(); }, [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, end,
        duration);
}

Tween TweenHelpers::LocalMove(Transform& transform, glm::vec3 end, float duration)
{
    return On(
        transform, [](Transform& t) { return t.localPosition; }, [](Transform& t, glm::vec3 v) { t.localPosition = v; },
        end, duration);
}

glm::vec3 TweenHelpers::RotationEnd(glm::vec3 start, glm::vec3 end, RotateMode mode)
{
    if (mode == RotateMode::FastBeyond360)
        return end;
    return {Shortest(start.x, end.x), Shortest(start.y, end.y), Shortest(start.z, end.z)};
}

Tween TweenHelpers::Rotate(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode)
{
    // The way round is chosen when the start angles are read: the animator runs from a start shifted so that
    // its change is the chosen turn, and the setter shifts it back.
    Ref<Transform> ref(&transform);
    auto shift = std::make_shared<glm::vec3>(0.0f);
    auto get = [ref, shift, endDegrees, mode] {
        const glm::vec3 start = ref->localEulerAngles();
        const glm::vec3 turn = RotationEnd(start, endDegrees, mode) - start;
        const glm::vec3 shiftedStart = endDegrees - turn;
        *shift = start - shiftedStart;
        return shiftedStart;
    };
    auto set = [ref, shift](glm::vec3 v) { ref->SetLocalEulerAngles(v + *shift); };
    return Tween::To(std::function<glm::vec3()>(get), std::function<void(glm::vec3)>(set), endDegrees, duration)
        .SetTarget(&transform)
        .SetAliveCheck([ref] { return static_cast<bool>(ref); });
}

int TweenHelpers::Rewind(SceneObject& object, bool includeDelay)
{
    int count = Tweens::Rewind(&object, includeDelay);
    for (const auto& component : object.Components())
        count += Tweens::Rewind(component.get(), includeDelay);
    return count;
}

int TweenHelpers::Kill(SceneObject& object, bool complete)
{
    int count = Tweens::Kill(&object, complete);
    for (const auto& component : object.Components())
        count += Tweens::Kill(component.get(), complete);
    return count;
}

Tween TweenHelpers::AnchorPos(RectTransform& rect, glm::vec2 end, float duration)
{
    return On(
        rect, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, glm::vec2 v) { r.anchoredPosition = v; }, end, duration);
}

} // namespace Platform
