/*
 * Moves a content rectangle behind a view by changing its anchoredPosition, from drags, the wheel,
 * direct calls and motion over time. Both rectangles are compared in the view's local space, and
 * CalculateOffset turns that comparison into the correction that the limiting modes use. A drag
 * works from the start points stored in OnBeginDrag, while LateUpdate measures its speed; after
 * release the same velocity drives the coasting and the spring. Change events are sent from
 * LateUpdate alone, by comparing positions between frames.
 */
#include <algorithm>
#include <cmath>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Widgets.h"

namespace Platform {

namespace {

// How far a rubber band gives when pulled `over` past its end in a view of `viewSize`.
float RubberDelta(float over, float viewSize)
{
    if (viewSize <= 0)
        return over;
    // The give flattens out and stays below viewSize: a pull of 100 in a view of 200 gives about
    // 43. The sign of the pull is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `current` to `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt)
{
    // The floor avoids a division by zero when the time is 0. The polynomial for e stands in for
    // exp(-x).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Both sides agree when the result has reached or passed the target, from either direction; it
    // then stops there instead of swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

} // namespace

RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewport.Get())
        return v;
    return gameObject().rectTransform();
}

UiRect ScrollRect::ViewBounds()
{
    RectTransform* v = View();
    return v ? RectLayout::LocalRect(*v) : UiRect{};
}

UiRect ScrollRect::ContentBounds()
{
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return {};
    // Placing first brings localPosition up to date with anchoredPosition, so the corners below
    // are not those of an earlier position.
    RectLayout::Place(*c);
    const auto corners = RectLayout::WorldCorners(*c);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p = RectLayout::WorldToLocal(*v, glm::vec2(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const UiRect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as exactly view-sized, with the extra split by
        // its pivot. A height of 200 in a view of 300 with pivot 1 grows by 100 at the bottom,
        // which holds the content at the top.
        const float excess = view.size()[axis] - (hi[axis] - lo[axis]);
        if (excess > 0) {
            lo[axis] -= excess * c->pivot[axis];
            hi[axis] += excess * (1 - c->pivot[axis]);
        }
    }
    return UiRect::MinMax(lo, hi);
}

// Returns the correction needed if the content were moved by delta, without moving it. With a view
// from 0 to 100 and bounds from 10 to 210 there is a gap of 10 at the low end, so the offset is
// -10. The bounds are at least as large as the view, so both ends cannot show a gap together.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta)
{
    glm::vec2 offset(0, 0);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        const float lo = bounds.min()[axis] + delta[axis];
        const float hi = bounds.max()[axis] + delta[axis];
        const float minOffset = view.min()[axis] - lo;
        const float maxOffset = view.max()[axis] - hi;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    // An axis that is switched off keeps its present value, so callers may pass a full position.
    if (!horizontal)
        position.x = c->anchoredPosition.x;
    if (!vertical)
        position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition)
        return;
    c->anchoredPosition = position;
    RectLayout::PlaceTree(*c);
}

float ScrollRect::NormalizedPosition(int axis)
{
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const float room = bounds.size()[axis] - view.size()[axis];
    if (room <= 0)
        return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    // 0 shows the left or bottom end and 1 the right or top. A view from 0 to 100 over bounds from
    // -50 to 250 gives 50 / 200 = 0.25.
    return (view.min()[axis] - bounds.min()[axis]) / room;
}

void ScrollRect::SetNormalizedPosition(int axis, float value)
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const float room = bounds.size()[axis] - view.size()[axis];
    // The inverse of NormalizedPosition: 0.25 with a room of 200 puts the low edge 50 below the
    // view's. The value is not limited to 0..1, and without room it has no effect on where the
    // content belongs.
    const float wantedMin = view.min()[axis] - value * room;
    glm::vec2 position = c->anchoredPosition;
    position[axis] += wantedMin - bounds.min()[axis];
    if (std::abs(position[axis] - c->anchoredPosition[axis]) > 0.01f) {
        c->anchoredPosition[axis] = position[axis];
        RectLayout::PlaceTree(*c);
        // Otherwise leftover speed would carry the content away from the position just set.
        velocity[axis] = 0;
    }
}

float ScrollRect::horizontalNormalizedPosition()
{
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition()
{
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    SetNormalizedPosition(1, value);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Drops the speed of an earlier throw, so inertia adds nothing more to the movement.
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!isActiveAndEnabled() || !c || !v)
        return;
    // OnDrag works from these two start points rather than from the last event, so rounding does
    // not build up and the grabbed point stays under the pointer.
    pointerStart = RectLayout::WorldToLocal(*v, e.position);
    contentStart = c->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!dragging || !isActiveAndEnabled() || !c || !v)
        return;
    const glm::vec2 delta = RectLayout::WorldToLocal(*v, e.position) - pointerStart;
    glm::vec2 position = contentStart + delta;
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition);
    // Adding the whole offset puts the content at its limit; Elastic then gives part of it back.
    // Pulled 100 too far in a view of 200, it ends up about 43 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const UiRect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], view.size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c)
        return;
    glm::vec2 delta = e.scrollDelta;
    // A wheel that turns up shows what lies above; a view that only scrolls sideways uses the wheel for that.
    delta.y = -delta.y;
    if (!vertical && horizontal && std::abs(delta.y) > std::abs(delta.x))
        delta.x = delta.y;
    delta *= scrollSensitivity;
    glm::vec2 position = c->anchoredPosition + glm::vec2(horizontal ? -delta.x : 0, vertical ? delta.y : 0);
    // Only Clamped is limited at once. In Elastic mode the wheel may pass the end, and the spring
    // in LateUpdate brings the content back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - c->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    if (!c)
        return;
    const float dt = UiFrameInput::current.unscaledDeltaTime;
    if (dt > 0 && !dragging) {
        const glm::vec2 offset = CalculateOffset({0, 0});
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // The spring starts with the speed left from coasting or the drag, so the motion
                // has no jump where the content crosses its end. Speeds below 1 become 0 so that
                // it comes to rest.
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, and the power
                // makes that independent of the frame rate: 0.25 over half a second keeps 0.5.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < 1)
                    velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        // Checked after the movement, because coasting in this frame may have crossed the end.
        if (movementType == MovementType::Clamped) {
            const glm::vec2 clamp = CalculateOffset(position - c->anchoredPosition);
            position += clamp;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0 && hasPrevious) {
        const glm::vec2 measured = (c->anchoredPosition - previousPosition) / dt;
        // Blends towards the measured speed, by 20% at a dt of 0.02 and fully from 0.1 on, so one
        // uneven frame does not decide the throw.
        velocity += (measured - velocity) * std::min(1.0f, dt * 10);
    }
    // One comparison covers every way of moving, at most one event per frame. The first frame has
    // nothing to compare with and sends none.
    if (hasPrevious && c->anchoredPosition != previousPosition)
        onValueChanged.Invoke();
    // Read after the event, so a move made by a listener is part of the new baseline and does not
    // trigger another event in the next frame.
    previousPosition = c->anchoredPosition;
    hasPrevious = true;
}

void ScrollRect::Describe(Reflect::Fields<ScrollRect>& f)
{
    f.Base<Component>()("content", &ScrollRect::content)("viewport", &ScrollRect::viewport)(
        "horizontal", &ScrollRect::horizontal)("vertical", &ScrollRect::vertical)(
        "movementType", &ScrollRect::movementType)("elasticity", &ScrollRect::elasticity)(
        "inertia", &ScrollRect::inertia)("decelerationRate", &ScrollRect::decelerationRate)(
        "scrollSensitivity", &ScrollRect::scrollSensitivity)("onValueChanged", &ScrollRect::onValueChanged);
}

} // namespace Platform
