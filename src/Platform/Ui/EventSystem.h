#pragma once
// The interface's event handling: one EventSystem holds the current selection, turns the frame's pointers into
// enter, exit, down, up, click and drag events on what the pointer is over (canvases in reverse drawing order,
// graphics from the top, respecting canvas groups and masks), and sends navigation (move, submit, cancel) to the
// selected element. Components receive events by deriving from the handler interfaces below; an event goes to the
// first object up the tree from the hit graphic that handles it.
#include <glm/vec2.hpp>

#include <vector>

#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/UiInput.h"

namespace Platform {

class EventSystem;
class Graphic;

VELLMOR_ENUM(MoveDirection, int32_t, Left, Up, Right, Down, None)

struct BaseEventData
{
    EventSystem* eventSystem = nullptr;
    bool used = false;
};

struct PointerEventData : BaseEventData
{
    int pointerId = UiPointer::mouseId;
    glm::vec2 position{0, 0};      // screen pixels, y up
    glm::vec2 delta{0, 0};         // since the last frame
    glm::vec2 pressPosition{0, 0}; // where the pointer went down
    glm::vec2 scrollDelta{0, 0};
    SceneObject* pointerEnter = nullptr;          // the deepest object entered
    SceneObject* pointerPress = nullptr;          // the object that took the press
    SceneObject* pointerDrag = nullptr;           // the object being dragged
    SceneObject* pointerCurrentRaycast = nullptr; // what the pointer is over now
    bool eligibleForClick = false;
    bool useDragThreshold = true; // a potential-drag handler may clear it to drag from the first pixel
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;
};

struct AxisEventData : BaseEventData
{
    glm::vec2 moveVector{0, 0};
    MoveDirection moveDir = MoveDirection::None;
};

// Handler interfaces: a component that derives from one receives that event.
struct IPointerEnterHandler
{
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler
{
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler
{
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler
{
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler
{
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler
{
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler
{
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler
{
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler
{
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler
{
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler
{
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler
{
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
struct IDeselectHandler
{
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};
struct IUpdateSelectedHandler
{
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
struct IMoveHandler
{
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& e) = 0;
};
struct ISubmitHandler
{
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& e) = 0;
};
struct ICancelHandler
{
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& e) = 0;
};

namespace ExecuteEvents {

// Calls `call` on every enabled component of `target` that derives from H; returns whether there was one.
template <class H, class F>
bool Execute(SceneObject* target, F&& call)
{
    if (!target || target->IsDestroyed())
        return false;
    bool any = false;
    for (const auto& component : target->Components()) {
        auto* c = component.get();
        if (c->IsDestroyed() || !c->isActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            any = true;
            call(*h);
        }
    }
    return any;
}

// The first object from `start` up the tree that handles H, or null.
template <class H>
SceneObject* GetEventHandler(SceneObject* start)
{
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject().Components()) {
            Component* c = component.get();
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c))
                return &t->gameObject();
        }
    }
    return nullptr;
}

// Sends to the first handler up the tree; returns the object that handled it, or null.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& call)
{
    SceneObject* handler = GetEventHandler<H>(start);
    if (handler)
        Execute<H>(handler, call);
    return handler;
}

} // namespace ExecuteEvents

// One raycast hit: the graphic and its object, front-most first.
struct RaycastResult
{
    Graphic* graphic = nullptr;
    SceneObject* gameObject = nullptr;
    int sortingOrder = 0;
};

class EventSystem : public Component
{
    VELLMOR_COMPONENT(EventSystem)
public:
    Ref<SceneObject> firstSelectedGameObject; // selected when the system starts
    bool sendNavigationEvents = true;         // act on move, submit and cancel
    int32_t pixelDragThreshold = 10;
    float repeatDelay = 0.5f; // seconds before a held move repeats
    float repeatRate = 0.1f;  // seconds between repeats
    float multiClickTime = 0.3f;

    // The active system (the most recently enabled one that is still enabled), or null.
    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return selected.Get(); }
    // Selects an object (null clears): the old one gets OnDeselect, the new one OnSelect. Ignored while a selection
    // change is already being sent.
    void SetSelectedGameObject(SceneObject* object);
    bool alreadySelecting() const { return selecting; }

    // Every graphic under a screen point, front-most first (canvas order, then reverse tree order), that is a
    // raycast target inside its masks, under groups that block raycasts.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;

    // Handles one frame of input: layout, pointers, then navigation. Update calls it with UiFrameInput::current, once
    // for each input given with UiFrameInput::NextFrame; an EventSystem that is disabled (as during screen fades)
    // does nothing, and pointers held when it is switched off are let go.
    void Process(const UiFrameInput& input);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void Describe(Reflect::Fields<EventSystem>& f);

private:
    struct PointerState
    {
        PointerEventData data;
        std::vector<Ref<SceneObject>> hovered; // the objects entered, deepest first
        Ref<SceneObject> press, drag, clickTarget;
        bool down = false;
        bool seen = false;
    };
    PointerState& StateOf(int id);
    void ProcessPointer(const UiPointer& pointer, float now);
    void UpdateHover(PointerState& s, SceneObject* over);
    void Press(PointerState& s, SceneObject* over, float now);
    void Release(PointerState& s, SceneObject* over);
    void UpdateDrag(PointerState& s);
    void ProcessNavigation(const UiFrameInput& input);

    Ref<SceneObject> selected;
    bool selecting = false;
    std::vector<PointerState> pointers;
    float clock = 0;
    glm::vec2 lastMove{0, 0};
    float nextRepeat = 0;
    bool moveHeld = false;
    uint64_t processedFrame = ~0ull;
};

VELLMOR_ENUM(EventTriggerType, int32_t, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop,
             Scroll, Select, Deselect, Move, BeginDrag, EndDrag, Submit, Cancel)

// Calls interface events when this object receives the chosen events.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler
{
    VELLMOR_COMPONENT(EventTrigger)
public:
    struct Entry
    {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        InterfaceEvent callback;
        static void Describe(Reflect::Fields<Entry>& f);
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData&) override { Fire(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Fire(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Fire(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Fire(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Fire(EventTriggerType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Fire(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Fire(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Fire(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { Fire(EventTriggerType::Drop); }
    void OnScroll(PointerEventData&) override { Fire(EventTriggerType::Scroll); }
    void OnSelect(BaseEventData&) override { Fire(EventTriggerType::Select); }
    void OnDeselect(BaseEventData&) override { Fire(EventTriggerType::Deselect); }
    void OnMove(AxisEventData&) override { Fire(EventTriggerType::Move); }
    void OnSubmit(BaseEventData&) override { Fire(EventTriggerType::Submit); }
    void OnCancel(BaseEventData&) override { Fire(EventTriggerType::Cancel); }

    static void Describe(Reflect::Fields<EventTrigger>& f);

private:
    void Fire(EventTriggerType type);
};

} // namespace Platform
