/*
 * Turns a frame's pointer and navigation input into handler calls on scene objects. Enabled
 * systems register in a shared list, and Update hands the current input to Process once per frame
 * number. Process lays out the canvases first, so that hit tests see current rectangles, then
 * takes the pointers through press, drag, release and hover, lets go of those missing from the
 * input, and ends with navigation for the selected object. What a pointer is doing persists
 * between frames in a PointerState found by its id. Handlers run in the middle of all this and may
 * change the selection or switch the system off.
 */
#include "Platform/Ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/RectLayout.h"

namespace Platform {

namespace {

// Holds the enabled systems without owning them, the most recently enabled last. Being a
// function-local static, the list exists by the first call, whatever the order of static
// initialisation.
std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

// The object itself and its ancestors up to the root, deepest first. Null gives an empty chain,
// which UpdateHover treats as being over nothing.
std::vector<SceneObject*> Chain(SceneObject* deepest)
{
    std::vector<SceneObject*> out;
    for (Transform* t = deepest ? &deepest->transform() : nullptr; t; t = t->parent())
        out.push_back(&t->gameObject());
    return out;
}

} // namespace

EventSystem* EventSystem::current()
{
    auto& systems = Systems();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if ((*it)->isActiveAndEnabled())
            return *it;
    return nullptr;
}

void EventSystem::OnEnable()
{
    // Erasing first keeps a single entry per system and moves a re-enabled one to the end, where
    // current() looks first.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable()
{
    // Leaves the list before the handlers below run, so current() no longer finds this system from
    // inside them.
    std::erase(Systems(), this);
    // Pointers held now are let go, so nothing stays pressed while the system is off.
    for (PointerState& s : pointers) {
        // With null as the object under the pointer, the pressed object gets OnPointerUp but no
        // click or drop can follow. A running drag still gets OnEndDrag.
        if (s.down)
            Release(s, nullptr);
        UpdateHover(s, nullptr);
    }
    pointers.clear();
    // A stick still held when the system comes back counts as a new move: it fires at once and
    // then waits for repeatDelay.
    moveHeld = false;
}

void EventSystem::Start()
{
    // A selection made before Start takes precedence over the configured one.
    if (!selected && firstSelectedGameObject)
        SetSelectedGameObject(firstSelectedGameObject.Get());
}

void EventSystem::Update()
{
    if (processedFrame == UiFrameInput::frameNumber)
        return;
    // Recorded before Process runs, so a second Update with the same frame number cannot act on
    // the same press or submit again.
    processedFrame = UiFrameInput::frameNumber;
    Process(UiFrameInput::current);
}

void EventSystem::SetSelectedGameObject(SceneObject* object)
{
    if (selecting)
        return;
    if (object == selected.Get())
        return;
    selecting = true;
    BaseEventData data;
    data.eventSystem = this;
    SceneObject* old = selected.Get();
    // Stored before either handler runs, so currentSelectedGameObject() already returns the new
    // object inside OnDeselect.
    selected = Ref<SceneObject>(object);
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 point) const
{
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<GraphicPlacement> placed;
        // Placements arrive in drawing order. They are collected so that the loop below can walk
        // them backwards and meet the top-most graphic first.
        ForEachGraphic(**it, [&](const GraphicPlacement& p) { placed.push_back(p); });
        for (auto g = placed.rbegin(); g != placed.rend(); ++g) {
            Graphic& graphic = *g->graphic;
            if (!graphic.raycastTarget || !g->blocksRaycasts || !graphic.isActiveAndEnabled())
                continue;
            // A negative clip width means there is no mask to test. A width of 0 still goes
            // through the test.
            if (g->clip.width >= 0 && !g->clip.Contains(point))
                continue;
            RectTransform* rt = graphic.rectTransform();
            if (!rt || !RectLayout::Contains(*rt, point))
                continue;
            hits.push_back({&graphic, &graphic.gameObject(), (*it)->sortingOrder});
        }
    }
    return hits;
}

// The returned reference points into the vector, and adding a state for a new id may move them
// all, so don't keep it across calls that can add or clear pointers.
EventSystem::PointerState& EventSystem::StateOf(int id)
{
    for (PointerState& s : pointers)
        if (s.data.pointerId == id)
            return s;
    PointerState made;
    made.data.pointerId = id;
    made.data.eventSystem = this;
    pointers.push_back(made);
    return pointers.back();
}

void EventSystem::Process(const UiFrameInput& input)
{
    if (!isActiveAndEnabled())
        return;
    // The system's own time, which stands still while it is disabled. Move repeats are measured on
    // it.
    clock += input.unscaledDeltaTime;
    Canvas::UpdateAllLayouts();
    // ProcessPointer sets the flag again for each pointer in the input; those still unset after
    // the loop are gone.
    for (PointerState& s : pointers)
        s.seen = false;
    for (const UiPointer& p : input.pointers) {
        ProcessPointer(p, clock);
        if (!isActiveAndEnabled())
            return; // a handler switched the system off
    }
    // Pointers that are gone (a touch that ended unseen, the mouse that left the window) are released.
    for (PointerState& s : pointers)
        if (!s.seen) {
            if (s.down)
                Release(s, nullptr);
            UpdateHover(s, nullptr);
        }
    // Erased only after the loop, since removing states inside it would shift the elements being
    // iterated.
    std::erase_if(pointers, [](const PointerState& s) { return !s.seen; });
    ProcessNavigation(input);
}

void EventSystem::ProcessPointer(const UiPointer& p, float now)
{
    PointerState& s = StateOf(p.id);
    const int id = p.id;
    s.seen = true;
    // Must come before position is overwritten. A pointer that is up and still at (0, 0) counts as
    // new, so appearing at (300, 200) gives a delta of (0, 0) and not a jump; moving on to (310,
    // 200) gives (10, 0).
    s.data.delta = s.data.position == glm::vec2(0) && !s.down ? glm::vec2(0) : p.position - s.data.position;
    s.data.position = p.position;
    s.data.scrollDelta = p.scroll;
    // One raycast serves the whole step, so press, scroll, release and hover agree on the same
    // object.
    const auto hits = RaycastAll(p.position);
    SceneObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    s.data.pointerCurrentRaycast = over;
    // Down first (entering what was pressed), then the drag, then up, then what the pointer is over afterwards:
    // a touch is over something only while it touches.
    if (p.pressed) {
        UpdateHover(s, over);
        Press(StateOf(id), over, now);
    }
    // A pointer no longer held counts as let go even without the released flag. A tap that is
    // pressed and released within one frame was set down just above, so it gets its down, up and
    // click in this one call, with no drag update.
    const bool letGo = StateOf(id).down && (p.released || !p.held);
    if (!letGo)
        UpdateDrag(StateOf(id));
    if (p.scroll != glm::vec2(0)) {
        PointerState& st = StateOf(id);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(st.data); });
    }
    if (letGo)
        Release(StateOf(id), over);
    const bool touching = !p.IsTouch() || (p.held && !p.released);
    UpdateHover(StateOf(id), touching ? over : nullptr);
}

// Compares the old chain with the new one, so ancestors common to both hear nothing. Moving from a
// button's label to its icon exits the label and enters the icon, while the button stays entered.
void EventSystem::UpdateHover(PointerState& s, SceneObject* over)
{
    const std::vector<SceneObject*> chain = Chain(over);
    std::vector<Ref<SceneObject>> old = s.hovered;
    s.hovered.clear();
    for (SceneObject* o : chain)
        s.hovered.emplace_back(o);
    s.data.pointerEnter = over;
    // Exits go out before enters, each from the deepest object upwards. Objects whose Ref no
    // longer resolves are skipped.
    for (const Ref<SceneObject>& o : old)
        if (SceneObject* obj = o.Get(); obj && std::find(chain.begin(), chain.end(), obj) == chain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(obj, [&](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
    for (SceneObject* obj : chain) {
        const bool was = std::any_of(old.begin(), old.end(), [&](const Ref<SceneObject>& o) { return o.Get() == obj; });
        if (!was)
            ExecuteEvents::Execute<IPointerEnterHandler>(obj,
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(s.data); });
    }
}

void EventSystem::Press(PointerState& s, SceneObject* over, float now)
{
    PointerEventData& d = s.data;
    d.pressPosition = d.position;
    d.delta = {0, 0};
    d.eligibleForClick = true;
    // Reset on each press, ahead of OnInitializePotentialDrag, so a handler that clears it does so
    // for this press only.
    d.useDragThreshold = true;
    d.dragging = false;
    s.down = true;
    // Pressing anywhere but on the selected element (or something else that can be selected) clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected.Get())
        SetSelectedGameObject(nullptr);
    // Sent after the selection was cleared, so a handler that selects its own object here is not
    // undone. Press itself selects nothing.
    SceneObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still takes the press, otherwise Release would
    // have nothing to click.
    if (!press)
        press = clickTarget;
    if (press && press == s.press.Get() && now - d.clickTime < multiClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    s.press = Ref<SceneObject>(press);
    s.clickTarget = Ref<SceneObject>(clickTarget);
    d.pointerPress = press;
    // The drag target is fixed at the press and may be an ancestor of the pressed object, such as
    // a scrolling area around a button.
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    s.drag = Ref<SceneObject>(drag);
    d.pointerDrag = drag;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Runs in each frame the pointer stays down, including the frame of the press. Once a drag has
// begun, OnDrag is sent even when the pointer did not move.
void EventSystem::UpdateDrag(PointerState& s)
{
    SceneObject* drag = s.drag.Get();
    if (!s.down || !drag)
        return;
    PointerEventData& d = s.data;
    if (!d.dragging) {
        // Measured from the press position, so slow movement adds up. With a threshold of 10, a
        // move of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag.
        const glm::vec2 moved = d.position - d.pressPosition;
        if (d.useDragThreshold &&
            std::sqrt(moved.x * moved.x + moved.y * moved.y) < static_cast<float>(pixelDragThreshold))
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, so that handler still sees dragging as false.
        d.dragging = true;
        // Dragging something else than what was pressed lets the press go without a click.
        if (SceneObject* press = s.press.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Forgetting the press keeps Release from sending this object a second OnPointerUp.
            s.press.Reset();
            d.pointerPress = nullptr;
        }
        d.eligibleForClick = false;
    }
    // Read again because the handlers above may have destroyed the object or ended the drag.
    if (SceneObject* target = s.drag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, SceneObject* over)
{
    PointerEventData& d = s.data;
    SceneObject* press = s.press.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs press and release to lead to the same handler: pressing a button's label and
    // releasing on its icon counts, releasing outside the button does not.
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickTarget && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    // Comes after OnDrop, so the drop target hears of the drop before the dragged object learns
    // that the drag is over.
    if (d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the handlers, which can still read dragging, pointerPress and
    // pointerDrag. Hover is left to the caller.
    s.down = false;
    d.dragging = false;
    d.eligibleForClick = false;
    s.press.Reset();
    s.drag.Reset();
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::ProcessNavigation(const UiFrameInput& input)
{
    // The selection as it stands now (a handler may have changed it), if it is active.
    auto Target = [this]() -> SceneObject* {
        SceneObject* s = selected.Get();
        return s && s->activeInHierarchy() ? s : nullptr;
    };
    SceneObject* target = Target();
    BaseEventData base;
    base.eventSystem = this;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(target,
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(base); });
    // Only move, submit and cancel are switched off; OnUpdateSelected has already been sent.
    if (!sendNavigationEvents)
        return;

    // A move fires when the stick crosses the dead zone, then again after the delay, then at the repeat rate.
    constexpr float deadZone = 0.5f;
    const glm::vec2 m = input.move;
    // Tests the larger axis and not the length: (0.4, 0.4) is about 0.57 long but stays inside the
    // dead zone.
    const bool active = std::max(std::abs(m.x), std::abs(m.y)) >= deadZone;
    if (active) {
        AxisEventData axis;
        axis.eventSystem = this;
        axis.moveVector = m;
        // A tie goes to the vertical axis, so (0.7, 0.7) is Up.
        axis.moveDir = std::abs(m.x) > std::abs(m.y) ? (m.x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                                     : (m.y > 0 ? MoveDirection::Up : MoveDirection::Down);
        // A turn of 90 degrees or more since the last frame counts as a new move: (1, 0) to (0, 1)
        // has a dot product of 0 and fires at once, while (1, 0) to (0.8, 0.6) waits for the
        // repeat.
        const bool turned = moveHeld && glm::dot(m, lastMove) <= 0;
        if (!moveHeld || turned || clock >= nextRepeat) {
            // With a delay of 0.5 and a rate of 0.1, a move held from clock 2.0 fires at 2.0, 2.5,
            // 2.6 and so on, each in the first frame that reaches the time. Counting from the
            // current clock means a slow frame sends one move, not a burst.
            nextRepeat = clock + (!moveHeld || turned ? repeatDelay : repeatRate);
            ExecuteEvents::Execute<IMoveHandler>(Target(), [&](IMoveHandler& h) { h.OnMove(axis); });
        }
        moveHeld = true;
        lastMove = m;
    } else {
        moveHeld = false;
    }
    // Submit and cancel share base with OnUpdateSelected, so a used flag set by one handler is
    // still set for the next.
    if (input.submit)
        ExecuteEvents::Execute<ISubmitHandler>(Target(), [&](ISubmitHandler& h) { h.OnSubmit(base); });
    if (input.cancel)
        ExecuteEvents::Execute<ICancelHandler>(Target(), [&](ICancelHandler& h) { h.OnCancel(base); });
}

void EventSystem::Describe(Reflect::Fields<EventSystem>& f)
{
    // Lists the settings only; selection, pointers and timers are runtime state and stay out.
    f.Base<Component>()("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)(
        "sendNavigationEvents", &EventSystem::sendNavigationEvents)(
        "pixelDragThreshold", &EventSystem::pixelDragThreshold)("repeatDelay", &EventSystem::repeatDelay)(
        "repeatRate", &EventSystem::repeatRate)("multiClickTime", &EventSystem::multiClickTime);
}

// ---- trigger -------------------------------------------------------------------------------------------------

void EventTrigger::Fire(EventTriggerType type)
{
    // By position, checked each time: a handler may change the list (copies of an event would lose its listeners).
    std::vector<size_t> due;
    // Indices are gathered before anything is called, so entries a callback appends wait for the
    // next event.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type)
            due.push_back(i);
    // An index fails this check when a callback has shortened the list or given the entry another
    // type.
    for (size_t i : due)
        if (i < triggers.size() && triggers[i].eventID == type)
            triggers[i].callback.Invoke();
}

void EventTrigger::Entry::Describe(Reflect::Fields<Entry>& f)
{
    f("eventID", &Entry::eventID)("callback", &Entry::callback);
}

void EventTrigger::Describe(Reflect::Fields<EventTrigger>& f)
{
    f.Base<Component>()("triggers", &EventTrigger::triggers);
}

} // namespace Platform
