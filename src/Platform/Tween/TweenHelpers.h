#pragma once
// Animations of transforms and interface elements. Each one targets the animated component (so Tweens::Kill,
// Rewind and Complete find it by that component) and stops by itself when the component is destroyed.
#include <glm/vec3.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Tween/Tween.h"

namespace Platform {

// How a rotation reaches its end angles: by the shortest way (each angle turns at most 180 degrees), or by the
// whole difference as given (turns beyond 360 degrees).
VELLMOR_ENUM(RotateMode, int32_t, Fast, FastBeyond360)

class TweenHelpers
{
public:
    // Local scale.
    static Tween Scale(Transform& transform, glm::vec3 end, float duration);
    static Tween Scale(Transform& transform, float uniformEnd, float duration);
    // World position / local position.
    static Tween Move(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
    // Local Euler angles in degrees.
    static Tween Rotate(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
    // The anchored position of an interface rectangle.
    static Tween AnchorPos(RectTransform& rect, glm::vec2 end, float duration);

    // The colour (red, green, blue, alpha) of any interface element with a `glm::vec4 color` field.
    template <class Graphic>
    static Tween Colour(Graphic& graphic, glm::vec4 end, float duration)
    {
        Ref<Graphic> ref(&graphic);
        return Tween::To([ref] { return ref->color; }, [ref](glm::vec4 v) { ref->color = v; }, end, duration)
            .SetTarget(&graphic)
            .SetAliveCheck([ref] { return static_cast<bool>(ref); });
    }
    // The alpha of such an element's colour; red, green and blue stay as they are during the animation.
    template <class Graphic>
    static Tween Fade(Graphic& graphic, float endAlpha, float duration)
    {
        Ref<Graphic> ref(&graphic);
        return Tween::To([ref] { return ref->color.a; }, [ref](float a) { ref->color.a = a; }, endAlpha, duration)
            .SetTarget(&graphic)
            .SetAliveCheck([ref] { return static_cast<bool>(ref); });
    }
    // The `float alpha` field of a group of elements (a canvas group).
    template <class Group>
    static Tween FadeGroup(Group& group, float endAlpha, float duration)
    {
        Ref<Group> ref(&group);
        return Tween::To([ref] { return ref->alpha; }, [ref](float a) { ref->alpha = a; }, endAlpha, duration)
            .SetTarget(&group)
            .SetAliveCheck([ref] { return static_cast<bool>(ref); });
    }

    // Rewinds / kills the animations of an object: those of its components and of the object itself.
    static int Rewind(SceneObject& object, bool includeDelay = true);
    static int Kill(SceneObject& object, bool complete = false);

    // The end angles actually animated to from `start` (degrees).
    static glm::vec3 RotationEnd(glm::vec3 start, glm::vec3 end, RotateMode mode);
};

} // namespace Platform
