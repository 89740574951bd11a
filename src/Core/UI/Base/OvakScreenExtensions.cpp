/*
 * Turns one simulated step of player input into menu actions on the event system's current
 * selection, which is the state the functions share. Each player's pass first checks whether a
 * text field is selected; if not, it compares the previous and current inputs to find fresh
 * presses, then runs the move callback before confirm or cancel. Cursor moves go through the
 * FindSelectable overloads, which choose a neighbour by the current element's navigation mode and
 * fall back to the screen's first selectable. HighlightOption is where the selection is finally
 * written, so searches can run without side effects on it.
 */
#include "Core/UI/Base/OvakScreenExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/Input/InputEvents.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Input/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectLayout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"

using FPLibrary::Fix64;
using Platform::SceneObject;
using Platform::Selectable;

namespace Ovak3D {

namespace {

// What one player pressed in one step.
struct NavigationInput
{
    Fix64 horizontal, vertical;
    bool horizontalPressed = false, verticalPressed = false, confirmPressed = false, cancelPressed = false;
};

NavigationInput Read(const InputDictionary* inputs)
{
    // Without a dictionary the pressed flags all stay false, so a missing previous step makes a
    // button that is held now count as freshly pressed.
    NavigationInput in;
    if (!inputs)
        return in;
    const InputOptions& options = Ovak::config->inputOptions;
    for (const auto& [reference, value] : *inputs) {
        if (!reference)
            continue;
        if (reference->inputType == InputType::HorizontalAxis) {
            in.horizontal = value.axisRaw;
            in.horizontalPressed = value.button;
        } else if (reference->inputType == InputType::VerticalAxis) {
            in.vertical = value.axisRaw;
            in.verticalPressed = value.button;
        } else if (reference->inputType == InputType::Button) {
            // Two separate tests rather than an else, so one engine button set as both confirm and
            // cancel raises both flags; SpecialNavigationSystem then lets confirm win.
            if (reference->engineRelatedButton == options.confirmButton)
                in.confirmPressed = value.button;
            if (reference->engineRelatedButton == options.cancelButton)
                in.cancelPressed = value.button;
        }
    }
    return in;
}

Platform::SceneObject* CurrentSelection()
{
    return Ovak::eventSystem ? Ovak::eventSystem->currentSelectedGameObject() : nullptr;
}

glm::vec3 WorldPosition(const Selectable& s)
{
    return s.transform().position();
}

// Reading order: higher first, then further left; stable for equal places.
bool ReadsBefore(const Selectable* a, const Selectable* b)
{
    // Heights are compared exactly, without a tolerance: treating nearly equal heights as equal
    // would not be transitive, and the sort in LineCandidates needs a consistent order.
    const glm::vec3 pa = WorldPosition(*a), pb = WorldPosition(*b);
    if (pa.y != pb.y)
        return pa.y > pb.y;
    return pa.x < pb.x;
}

bool Listed(const OvakScreenExtensions::WhiteList& list, const Selectable* s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The candidates of a vertical or horizontal navigation, in the order the cursor walks them.
std::vector<Selectable*> LineCandidates(const OvakScreenExtensions::WhiteList& whiteList, bool horizontal)
{
    std::vector<Selectable*> candidates;
    // An empty white list means no restriction, not that nothing is allowed. The stable sorts
    // below keep elements at equal places in the order of allSelectables, so the cursor walks them
    // the same way each time that order is the same.
    for (Selectable* s : Selectable::allSelectables()) {
        if (!s || !s->gameObject().activeInHierarchy())
            continue;
        if (!whiteList.empty() && !Listed(whiteList, s))
            continue;
        candidates.push_back(s);
    }
    if (horizontal)
        std::stable_sort(candidates.begin(), candidates.end(), [](const Selectable* a, const Selectable* b) {
            return WorldPosition(*a).x < WorldPosition(*b).x;
        });
    else
        std::stable_sort(candidates.begin(), candidates.end(), ReadsBefore);
    return candidates;
}

// The neighbour along a line: `step` +1 follows, −1 precedes; the far end on wrap, else the element itself.
Selectable* AlongLine(Selectable* current, int step, bool wrap, const OvakScreenExtensions::WhiteList& whiteList,
                      bool horizontal)
{
    if (step == 0)
        return current;
    const std::vector<Selectable*> line = LineCandidates(whiteList, horizontal);
    const auto it = std::find(line.begin(), line.end(), current);
    if (it != line.end()) {
        // The index is signed so that stepping back from the first element gives −1 and fails the
        // range test instead of becoming a huge number. In a line of four, index 3 with step +1
        // gives 4, which is out of range, so wrap decides.
        const ptrdiff_t index = (it - line.begin()) + step;
        if (index >= 0 && index < static_cast<ptrdiff_t>(line.size()))
            return line[static_cast<size_t>(index)];
    }
    // Reached past either end, and also when `current` is not in the line, for instance because
    // the white list leaves it out. With wrap the cursor then enters at the front going forward or
    // at the back going backward; without it, it stays.
    if (wrap && !line.empty())
        return step > 0 ? line.front() : line.back();
    return current;
}

int Sign(float v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int Sign(Fix64 v)
{
    return v > Fix64(0) ? 1 : (v < Fix64(0) ? -1 : 0);
}

glm::vec3 CentreInWorld(const Selectable& s)
{
    if (const Platform::RectTransform* rt = s.gameObject().rectTransform()) {
        // Corners 0 and 2 lie on a diagonal, so their mean is the centre even when the rectangle
        // is rotated or its pivot is off centre: (0, 0) and (4, 2) give (2, 1).
        const auto corners = Platform::RectLayout::WorldCorners(*rt);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return WorldPosition(s);
}

} // namespace

bool OvakScreenExtensions::DefaultNavigationSystem(OvakScreen& screen, const InputDictionary* p1Previous,
                                                   const InputDictionary* p1Current, const InputDictionary* p2Previous,
                                                   const InputDictionary* p2Current, const Clip& moveCursorSound,
                                                   const Clip& confirmSound, const Clip& cancelSound,
                                                   const std::function<void()>& cancelAction)
{
    // A true result ends the step. A selected text field makes player 1's pass return true, so the
    // keyboard input of this step reaches the field once and not a second time through player 2.
    if (DefaultNavigationSystem(screen, p1Previous, p1Current, moveCursorSound, confirmSound, cancelSound,
                                cancelAction))
        return true;
    return DefaultNavigationSystem(screen, p2Previous, p2Current, moveCursorSound, confirmSound, cancelSound,
                                   cancelAction);
}

bool OvakScreenExtensions::DefaultNavigationSystem(OvakScreen& screen, const InputDictionary* previous,
                                                   const InputDictionary* current, const Clip& moveCursorSound,
                                                   const Clip& confirmSound, const Clip& cancelSound,
                                                   const std::function<void()>& cancelAction)
{
    Platform::EventSystem* events = Ovak::eventSystem.Get();
    if (!events || !events->isActiveAndEnabled())
        return false;

    // Taken before any callback runs. The confirm callback below captures this object, so confirm
    // acts on what was selected when the pass began, even if the move callback changes the
    // selection first.
    SceneObject* selected = events->currentSelectedGameObject();
    // While a text field is selected, the keyboard is read directly and the players' dictionaries
    // are ignored, so letters bound to game buttons can be typed without confirming or cancelling.
    if (auto* field = selected ? selected->GetComponent<Platform::InputField>() : nullptr) {
        glm::vec3 direction{0, 0, 0};
        if (Platform::Input::GetKeyDown(Platform::KeyCode::UpArrow))
            direction.y = 1;
        // Added rather than assigned, so up and down pressed together cancel to zero and count as
        // no arrow at all.
        if (Platform::Input::GetKeyDown(Platform::KeyCode::DownArrow))
            direction.y += -1;
        const bool leaves = Platform::Input::GetKeyDown(Platform::KeyCode::Tab) ||
                            Platform::Input::GetKeyDown(Platform::KeyCode::Return) ||
                            Platform::Input::GetKeyDown(Platform::KeyCode::KeypadEnter);
        // With no arrow and no leaving key, the step belongs to the field, which gets this frame's
        // input for typing.
        if (direction == glm::vec3(0, 0, 0) && !leaves) {
            field->ProcessFrameInput(Platform::UiFrameInput::current);
            return true;
        }
        Selectable* next = nullptr;
        if (direction != glm::vec3(0, 0, 0))
            next = FindSelectable(selected, direction, false, {});
        // Tab and the enter keys give no direction, so neighbours are tried to the right, below,
        // to the left and above, in that order. The same list serves an arrow press that led
        // nowhere.
        const glm::vec3 fallbacks[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
        for (const glm::vec3& d : fallbacks) {
            // Without wrap, a search that finds nothing can return the current element itself, so
            // getting the field back counts as a miss and the next direction is tried. If every
            // direction misses that way, the field ends up highlighted again.
            if (next && &next->gameObject() != selected)
                break;
            next = FindSelectable(selected, d, false, {});
        }
        HighlightOption(screen, next);
        return true;
    }

    // The lambda holds a plain pointer to the screen. That is enough because the callbacks are
    // locals that live only for the SpecialNavigationSystem call below.
    OvakScreen* target = &screen;
    const MoveCursorCallback move(
        [target](Fix64 h, Fix64 v, bool hDown, bool vDown, bool confirm, bool cancel, const Clip& sound) {
            DefaultMoveCursorAction(*target, h, v, hDown, vDown, confirm, cancel, sound);
        },
        moveCursorSound);
    const ActionCallback confirm([selected](const Clip& sound) { DefaultConfirmAction(selected, sound); },
                                 confirmSound);
    const ActionCallback cancel([cancelAction](const Clip& sound) { DefaultCancelAction(cancelAction, sound); },
                                cancelSound);
    return SpecialNavigationSystem(screen, previous, current, move, confirm, cancel);
}

bool OvakScreenExtensions::SpecialNavigationSystem(OvakScreen& screen, const InputDictionary* previous,
                                                   const InputDictionary* current,
                                                   const MoveCursorCallback& moveCursorCallback,
                                                   const ActionCallback& confirmCallback,
                                                   const ActionCallback& cancelCallback)
{
    (void)screen;
    const NavigationInput now = Read(current);
    const NavigationInput before = Read(previous);
    // A press counts only on the step where it goes from up to down. For a button held over three
    // steps the flag is true on the first and false on the next two, so holding confirm doesn't
    // click repeatedly.
    const bool horizontalDown = now.horizontalPressed && !before.horizontalPressed;
    const bool verticalDown = now.verticalPressed && !before.verticalPressed;
    const bool confirmDown = now.confirmPressed && !before.confirmPressed;
    const bool cancelDown = now.cancelPressed && !before.cancelPressed;

    // Runs on every step, even with nothing pressed, and before confirm and cancel. The callback
    // gets the raw axes together with the fresh-press flags and has to filter out idle steps
    // itself.
    if (moveCursorCallback.Action)
        moveCursorCallback.Action(now.horizontal, now.vertical, horizontalDown, verticalDown, confirmDown, cancelDown,
                                  moveCursorCallback.Sound);
    // Confirm is tested first, so when both buttons go down in one step cancel is not run. The
    // step counts as taken even when no action is set, which also keeps player 2's pass from
    // running.
    if (confirmDown) {
        if (confirmCallback.Action)
            confirmCallback.Action(confirmCallback.Sound);
        return true;
    }
    if (cancelDown) {
        if (cancelCallback.Action)
            cancelCallback.Action(cancelCallback.Sound);
        return true;
    }
    return false;
}

bool OvakScreenExtensions::SpecialNavigationSystem(OvakScreen& screen, const InputDictionary* p1Previous,
                                                   const InputDictionary* p1Current, const InputDictionary* p2Previous,
                                                   const InputDictionary* p2Current,
                                                   const MoveCursorCallback& moveCursorCallback,
                                                   const ActionCallback& confirmCallback,
                                                   const ActionCallback& cancelCallback)
{
    if (SpecialNavigationSystem(screen, p1Previous, p1Current, moveCursorCallback, confirmCallback, cancelCallback))
        return true;
    return SpecialNavigationSystem(screen, p2Previous, p2Current, moveCursorCallback, confirmCallback, cancelCallback);
}

void OvakScreenExtensions::DefaultMoveCursorAction(OvakScreen& screen, Fix64 horizontalAxis, Fix64 verticalAxis,
                                                   bool horizontalAxisDown, bool verticalAxisDown,
                                                   bool confirmButtonDown, bool cancelButtonDown, const Clip& sound)
{
    SceneObject* object = CurrentSelection();
    if (((horizontalAxisDown || verticalAxisDown) && !object) || confirmButtonDown || cancelButtonDown)
        object = FindFirstSelectableGameObject(screen);

    if (auto* slider = object ? object->GetComponent<Platform::Slider>() : nullptr) {
        int step = 0;
        bool onItsAxis = false;
        using Direction = Platform::Slider::Direction;
        // Only a fresh press along the slider's own axis steps it; a press across it falls through
        // to MoveCursor, so the player can leave the slider. The sign is turned for reversed
        // sliders so the handle follows the key: pressing right on a right-to-left slider gives
        // step −1, lowering the value.
        if (horizontalAxisDown && slider->Axis() == 0) {
            onItsAxis = true;
            step = slider->direction == Direction::LeftToRight ? Sign(horizontalAxis) : -Sign(horizontalAxis);
        } else if (verticalAxisDown && slider->Axis() == 1) {
            onItsAxis = true;
            step = slider->direction == Direction::BottomToTop ? Sign(verticalAxis) : -Sign(verticalAxis);
        }
        if (onItsAxis) {
            // A whole-number slider moves by one unit, any other by a share of its range. With a
            // range of 0 to 50, a value of 20 and a speed of 0.1, the normalized value goes from
            // 0.4 to 0.5, which is 25.
            if (slider->wholeNumbers)
                slider->SetValue(slider->value + static_cast<float>(step));
            else
                slider->SetNormalizedValue(slider->normalizedValue() +
                                           NormalizedSliderSpeed * static_cast<float>(step));
            return;
        }
    }

    // This function is called every step, so without this return a held axis would move the cursor
    // again on each one.
    if (!horizontalAxisDown && !verticalAxisDown && !confirmButtonDown && !cancelButtonDown)
        return;
    // Both axes are passed on, including one that is merely held, so the direction can be
    // diagonal.
    MoveCursor(screen, glm::vec3(static_cast<float>(horizontalAxis), static_cast<float>(verticalAxis), 0.0f), sound);
}

void OvakScreenExtensions::DefaultConfirmAction(SceneObject* selectedObject, const Clip& sound)
{
    // The object was picked up before the move callback ran, so it may have been destroyed by now.
    if (!selectedObject || selectedObject->IsDestroyed())
        return;
    // The button is looked for first, so an object carrying both components is clicked and its
    // toggle is left alone. The sound starts before the handlers run, as they can do anything,
    // including changing the selection.
    if (auto* button = selectedObject->GetComponent<Platform::Button>()) {
        if (sound)
            Ovak::PlaySound(sound);
        button->onClick.Invoke();
    } else if (auto* toggle = selectedObject->GetComponent<Platform::Toggle>()) {
        if (sound)
            Ovak::PlaySound(sound);
        toggle->SetIsOn(!toggle->isOn);
    }
}

void OvakScreenExtensions::DefaultCancelAction(const std::function<void()>& cancelAction, const Clip& sound)
{
    // The sound plays even when there is no cancel action.
    if (sound)
        Ovak::PlaySound(sound);
    if (cancelAction)
        cancelAction();
}

void OvakScreenExtensions::MoveCursor(OvakScreen& screen, glm::vec3 direction, const Clip& sound)
{
    SceneObject* next = FindSelectableGameObject(screen, direction);
    // The search can return null or the current element when there is nowhere to go; in both cases
    // the selection stays as it is and no sound is played.
    if (!next || next == CurrentSelection())
        return;
    if (sound)
        Ovak::PlaySound(sound);
    HighlightOption(screen, next);
}

Selectable* OvakScreenExtensions::FindFirstSelectable(OvakScreen& screen)
{
    Platform::Canvas::UpdateAllLayouts(); // positions of a screen copied this step
    Selectable* first = nullptr;
    for (Selectable* s : Selectable::allSelectables()) {
        if (!s || !s->gameObject().activeInHierarchy() || !s->IsInteractable() || !HasSelectable(screen, s))
            continue;
        // With a preset element the loop only looks for that one and `first` stays null, so there
        // is no fallback to reading order. The element must still pass the filter above: active,
        // interactable and part of this screen.
        if (screen.firstSelectableGameObject) {
            if (&s->gameObject() == screen.firstSelectableGameObject.Get())
                return s;
            continue;
        }
        // Only a strictly earlier place replaces the candidate, so of two elements at the same
        // position the first in allSelectables stays.
        if (!first || ReadsBefore(s, first))
            first = s;
    }
    return first;
}

SceneObject* OvakScreenExtensions::FindFirstSelectableGameObject(OvakScreen& screen)
{
    Selectable* s = FindFirstSelectable(screen);
    return s ? &s->gameObject() : nullptr;
}

Selectable* OvakScreenExtensions::FindSelectable(OvakScreen& screen, glm::vec3 direction)
{
    SceneObject* selected = CurrentSelection();
    if (!selected)
        return FindFirstSelectable(screen);
    // Null comes back when the selection is destroyed, inactive, not interactable or no
    // selectable, or when its explicit link gives null. The cursor then returns to the first
    // element rather than getting stuck.
    if (Selectable* next = FindSelectable(selected, direction, screen.wrapInput, {}))
        return next;
    return FindFirstSelectable(screen);
}

Selectable* OvakScreenExtensions::FindSelectable(SceneObject* currentObject, glm::vec3 direction, bool wrap,
                                                 const WhiteList& whiteList)
{
    if (!currentObject || currentObject->IsDestroyed() || !currentObject->activeInHierarchy())
        return nullptr;
    Selectable* current = currentObject->GetComponent<Selectable>();
    if (!current || !current->IsInteractable())
        return nullptr;

    using Mode = Platform::Navigation::Mode;
    switch (current->navigation.mode) {
    case Mode::Explicit:
        // The horizontal part takes precedence: (1, 1) follows the right link, and up or down is
        // used only when x is exactly 0. A zero direction stays on the element.
        if (direction.x == 0) {
            if (direction.y > 0)
                return current->navigation.selectOnUp.Get();
            if (direction.y < 0)
                return current->navigation.selectOnDown.Get();
            return current;
        }
        return direction.x < 0 ? current->navigation.selectOnLeft.Get() : current->navigation.selectOnRight.Get();
    case Mode::Automatic: {
        if (Selectable* found = FindSelectable(current, direction, whiteList))
            return found;
        // Staying put is reported as the current element, not null, so callers can tell "nowhere
        // to go" from "can't navigate".
        if (!wrap)
            return current;
        // Wrapping: walk the other way until nothing lies further, and take the last element reached.
        Selectable* last = current;
        // For A, B and C from top to bottom with the cursor on C, pressing down finds nothing, so
        // the walk goes up through B to A and returns A. Neighbour searches can lead in a circle,
        // so meeting a seen element ends the walk; otherwise the loop might not end.
        std::vector<Selectable*> seen{current};
        while (Selectable* back = FindSelectable(last, -direction, whiteList)) {
            if (std::find(seen.begin(), seen.end(), back) != seen.end())
                break;
            seen.push_back(back);
            last = back;
        }
        return last;
    }
    case Mode::Vertical:
        // World y grows upwards while the line runs from top to bottom, so down (negative y) is a
        // step of +1. The horizontal line is sorted by rising x, so there the sign of x is the
        // step as it is.
        return AlongLine(current, direction.y < 0 ? 1 : (direction.y > 0 ? -1 : 0), wrap, whiteList, false);
    case Mode::Horizontal:
        return AlongLine(current, Sign(direction.x), wrap, whiteList, true);
    case Mode::None:
        break;
    }
    return current;
}

Selectable* OvakScreenExtensions::FindSelectable(Selectable* currentSelectable, glm::vec3 direction,
                                                 const WhiteList& whiteList)
{
    if (!currentSelectable)
        return nullptr;
    if (whiteList.empty())
        return currentSelectable->FindSelectable(direction);

    // A direction of almost no length becomes zero instead of being divided by nearly zero. Each
    // dot product below is then 0, so no element qualifies and the result is null.
    const float length = glm::length(direction);
    direction = length <= 0.00001f ? glm::vec3(0) : direction / length;
    const Platform::Transform& t = currentSelectable->transform();
    // The rectangle is given in the element's own axes, so the world direction is turned back by
    // its rotation to find the edge point, which TransformPoint then brings into world space.
    // Starting at the edge keeps a wide element's size from distorting distances.
    const glm::vec3 local = glm::inverse(t.rotation()) * direction;
    glm::vec3 start = t.position();
    if (const Platform::RectTransform* rt = currentSelectable->gameObject().rectTransform()) {
        const Platform::UiRect r = Platform::RectLayout::LocalRect(*rt);
        start = t.TransformPoint(GetPointOnRectEdge(&r, glm::vec2(local)));
    }

    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : Selectable::allSelectables()) {
        if (!s || s == currentSelectable || !Listed(whiteList, s) || !s->IsInteractable() ||
            s->navigation.mode == Platform::Navigation::Mode::None)
            continue;
        const glm::vec3 toward = CentreInWorld(*s) - start;
        // Elements behind the start or exactly abreast of it are dropped. One lying right on the
        // start has a dot product of 0 too, so the division below has no zero divisor.
        const float dot = glm::dot(direction, toward);
        if (dot <= 0)
            continue;
        // This equals the cosine of the angle divided by the distance, so both straightness and
        // nearness count. An element 200 straight ahead scores 200 / 40000 = 0.005; one 50 ahead
        // and 50 to the side scores 50 / 5000 = 0.01 and wins.
        const float score = dot / glm::dot(toward, toward);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

SceneObject* OvakScreenExtensions::FindSelectableGameObject(OvakScreen& screen, glm::vec3 direction)
{
    Selectable* s = FindSelectable(screen, direction);
    return s ? &s->gameObject() : nullptr;
}

SceneObject* OvakScreenExtensions::FindSelectableGameObject(SceneObject* currentObject, glm::vec3 direction, bool wrap,
                                                            const WhiteList& whiteList)
{
    Selectable* s = FindSelectable(currentObject, direction, wrap, whiteList);
    return s ? &s->gameObject() : nullptr;
}

bool OvakScreenExtensions::HasSelectable(const OvakScreen& screen, const Selectable* selectable)
{
    if (!selectable)
        return false;
    // The walk starts at the element's own object and climbs to the root. Components are compared
    // by address, so another screen of the same class doesn't match, while an element inside
    // nested screens belongs to each of them.
    for (const Platform::Transform* t = &selectable->transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().Components())
            if (component.get() == &screen)
                return true;
    return false;
}

void OvakScreenExtensions::HighlightOption(OvakScreen& screen, Selectable* option)
{
    HighlightOption(screen, option ? &option->gameObject() : nullptr);
}

void OvakScreenExtensions::HighlightOption(OvakScreen& screen, SceneObject* option)
{
    (void)screen;
    // Null is passed on as well, which clears the selection; the field lookup below then finds
    // nothing and the function ends.
    if (Ovak::eventSystem)
        Ovak::eventSystem->SetSelectedGameObject(option);
    auto* field = option ? option->GetComponent<Platform::InputField>() : nullptr;
    if (!field)
        return;
    // A made-up pointer click puts the field through the same handler a real click would use.
    // Anchor and focus both at 0 then leave the caret before the first character with no text
    // marked.
    Platform::PointerEventData click;
    click.eventSystem = Ovak::eventSystem.Get();
    field->OnPointerClick(click);
    field->SetSelectionAnchorPosition(0);
    field->SetSelectionFocusPosition(0);
    field->ActivateInputField();
}

// The direction need not have unit length. For half sizes (50, 10) and direction (1, 0.5) the
// sides are reached after 50 and 20 lengths; the smaller, 20, gives the offset (20, 10) on the top
// or bottom side.
glm::vec3 OvakScreenExtensions::GetPointOnRectEdge(const Platform::UiRect* rect, glm::vec2 direction)
{
    if (!rect)
        return glm::vec3(0);
    // The ray leaves through the side it reaches first: the smaller of the distances to the two sides it heads for,
    // counted in lengths of the direction.
    const glm::vec2 half = rect->size() * 0.5f;
    float reach = std::numeric_limits<float>::infinity();
    // An axis with no movement reaches neither of its sides and is skipped, which avoids dividing
    // by zero. If both are zero, `reach` stays infinite and the centre is returned.
    if (direction.x != 0)
        reach = std::min(reach, half.x / std::abs(direction.x));
    if (direction.y != 0)
        reach = std::min(reach, half.y / std::abs(direction.y));
    if (std::isinf(reach))
        return glm::vec3(rect->center(), 0);
    return glm::vec3(rect->center() + direction * reach, 0);
}

} // namespace Ovak3D
