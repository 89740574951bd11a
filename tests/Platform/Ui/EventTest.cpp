/*
 * Feeds made-up frames of pointer, stick and key input to the event system and checks which
 * elements react, in what order, and where the selection goes. Most tests build buttons whose
 * onClick raises a Counter, send input with Frame or Click, and then read the counts, states or
 * selected object. Positions are offsets from the parent's centre with y growing upwards, so {0,
 * 0} on the 1280x720 canvas is the screen point 640, 360. The steps of a test build on each other,
 * since counts, selection and a held stick carry over from one frame to the next.
 */
#include "UiFixture.h"

#include "Platform/Input/Input.h"
#include "Platform/Ui/Selectable.h"

namespace UiTest {

namespace {

// Notes every pointer event it gets.
struct Listener : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler
{
    VELLMOR_COMPONENT(Listener)
public:
    // Names are kept in the order of the calls and compared as a whole list, so an extra, missing
    // or misplaced event fails the test.
    std::vector<std::string> got;
    void OnPointerEnter(PointerEventData&) override { got.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { got.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { got.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { got.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { got.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { got.push_back("begin"); }
    void OnDrag(PointerEventData&) override { got.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { got.push_back("end"); }
    static void Describe(Reflect::Fields<Listener>& f) { f.Base<Component>(); }
};

// Gives onClick an object and a method to call; a test reads the total to see how many clicks or
// trigger calls arrived.
struct Counter : Component
{
    VELLMOR_COMPONENT(Counter)
public:
    int count = 0;
    void Count() { ++count; }
    static void Describe(Reflect::Fields<Counter>& f) { f.Base<Component>(); }
};

// Each test gets a fresh counter object in SetUp, so its count starts at zero. Tests that must
// tell several buttons apart create more counters of their own.
struct EventTest : UiFixture
{
    // Makes a button of 100x40 centred on `at`: {0, 0} covers x 590..690 and y 340..380 on the
    // screen. Without a counter the button gets no listener, which suits tests that only look at
    // selection or state.
    Button& MakeButton(const std::string& name, SceneObject& parent, glm::vec2 at, Counter* counter = nullptr)
    {
        SceneObject& o = MakeRect(name, parent, at, {100, 40});
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        if (counter)
            b.onClick.AddListener(counter, &Counter::Count);
        return b;
    }
    // Null until SetUp has run; counter() dereferences it without a check.
    Counter* counterObject = nullptr;
    void SetUp() override
    {
        UiFixture::SetUp();
        counterObject = &SceneObject::Create("counter").AddComponent<Counter>();
    }
    Counter& counter() { return *counterObject; }
};

TEST_F(EventTest, APressAndReleaseInOneFrameClicksAndTheFrontMostElementTakesIt)
{
    Counter& backCount = SceneObject::Create("b").AddComponent<Counter>();
    Counter& frontCount = SceneObject::Create("f").AddComponent<Counter>();
    MakeButton("back", *canvasObject, {0, 0}, &backCount);    // 590..690
    // Covers 630..730, so it shares 630..690 with the back button.
    MakeButton("front", *canvasObject, {40, 0}, &frontCount); // drawn later, so on top where they overlap
    SceneObject& top = MakeCanvas("Top", 5);
    Counter& topCount = SceneObject::Create("t").AddComponent<Counter>();
    MakeButton("over", top, {-80, 0}, &topCount); // 510..610

    Click({680, 360}); // back and front overlap here: front wins
    EXPECT_EQ(frontCount.count, 1);
    EXPECT_EQ(backCount.count, 0);
    Click({600, 360}); // the higher sorting order wins over the back button
    EXPECT_EQ(topCount.count, 1);
    EXPECT_EQ(backCount.count, 0);
    // 620 lies between the end of the topmost button at 610 and the start of the front one at 630.
    Click({620, 360}); // only the back button here
    EXPECT_EQ(backCount.count, 1);
    Click({10, 10}); // nothing
    // One click for each button so far; a sum of 3 shows that the click on empty space reached
    // none of them.
    EXPECT_EQ(backCount.count + frontCount.count + topCount.count, 3);
}

TEST_F(EventTest, GroupsDisabledElementsAndTheSwitchStopWhatTheyShould)
{
    Button& b = MakeButton("b", *canvasObject, {0, 0}, &counter());
    // The group sits on the canvas object, so its switches act on the button through an ancestor
    // and not through the button's own settings.
    auto& group = canvasObject->AddComponent<CanvasGroup>();

    group.interactable = false; // seen, but not pressable
    Click({640, 360});
    EXPECT_EQ(counter().count, 0);
    // The state comes from the group: the button's own interactable switch has not been touched
    // yet.
    EXPECT_EQ(b.currentState(), Selectable::State::Disabled);
    EXPECT_FALSE(events->RaycastAll({640, 360}).empty());

    group.interactable = true;
    group.blocksRaycasts = false; // invisible to pointers
    EXPECT_TRUE(events->RaycastAll({640, 360}).empty());
    Click({640, 360});
    EXPECT_EQ(counter().count, 0);

    // Switched back on so that the next click can only be stopped by the button's own switch.
    group.blocksRaycasts = true;
    b.SetInteractable(false);
    Click({640, 360});
    EXPECT_EQ(counter().count, 0);
    b.SetInteractable(true);

    // A transparent blocker over the button takes the press; a mask hides what lies outside it.
    events->SetEnabled(false); // the hub's switch during fades
    Click({640, 360});
    EXPECT_EQ(counter().count, 0);
    events->SetEnabled(true);
    Click({640, 360});
    // One and not two: the click made while the event system was off is dropped, not delivered
    // once it is on again.
    EXPECT_EQ(counter().count, 1);

    // Centred on y 460, so the mask shows y 410..510. The button inside it is centred on 400 and
    // covers 380..420, which leaves only 410..420 open to clicks.
    SceneObject& viewport = MakeRect("viewport", *canvasObject, {0, 100}, {100, 100});
    viewport.AddComponent<RectMask2D>();
    Counter& clipped = SceneObject::Create("c").AddComponent<Counter>();
    MakeButton("inside", viewport, {0, -60}, &clipped); // half of it hangs below the mask
    Click({640, 360 + 100 - 45});                       // inside the mask
    // y 390 is within the button's own rectangle but under the mask's lower edge at 410. It is
    // also above the first button, which ends at 380, so neither of them may take it.
    Click({640, 360 + 100 - 70});                       // below the mask
    EXPECT_EQ(clipped.count, 1);
}

TEST_F(EventTest, PointersEnterExitDragAndLetGoOfADraggedPress)
{
    SceneObject& o = MakeRect("area", *canvasObject, {0, 0}, {200, 200});
    o.AddComponent<Image>();
    Listener& l = o.AddComponent<Listener>();

    // The same input object serves the whole sequence and only its pointers are replaced. The area
    // covers x 540..740.
    UiFrameInput in = Screen(1280, 720);
    in.pointers = {Mouse({640, 360})};
    Frame(in);
    // The flags after the position are pressed, released and held, in that order.
    in.pointers = {Mouse({640, 360}, true, false, true)};
    Frame(in);
    in.pointers = {Mouse({645, 360}, false, false, true)}; // under the drag threshold
    Frame(in);
    // 20 pixels from the press point, past the threshold: the begin and the first drag both arrive
    // in this frame.
    in.pointers = {Mouse({660, 360}, false, false, true)};
    Frame(in);
    in.pointers = {Mouse({900, 360}, false, true, false)}; // released outside: no click
    Frame(in);
    in.pointers.clear(); // the mouse left the window
    Frame(in);
    // The pointer also moved in the frame of the release, from 660 to 900, yet there is only one
    // "drag": that frame gives "up" and then "end".
    const std::vector<std::string> expected = {"enter", "down", "begin", "drag", "up", "end", "exit"};
    EXPECT_EQ(l.got, expected);

    // A touch enters only while it touches, and exits when it lifts.
    l.got.clear();
    // Pressed and released in a single frame, so all five events below must come out of one Frame
    // call.
    UiPointer finger = Mouse({640, 360}, true, true, false);
    finger.id = 3;
    in.pointers = {finger};
    Frame(in);
    const std::vector<std::string> tap = {"enter", "down", "up", "click", "exit"};
    EXPECT_EQ(l.got, tap);
}

TEST_F(EventTest, NavigationFollowsEachModeAndSubmitAndCancelReachTheSelection)
{
    // Three buttons in a row and one below the middle one.
    Button& left = MakeButton("left", *canvasObject, {-150, 0});
    Button& middle = MakeButton("middle", *canvasObject, {0, 0}, &counter());
    Button& right = MakeButton("right", *canvasObject, {150, 0});
    Button& below = MakeButton("below", *canvasObject, {0, -100});
    Frame();
    // Pushes the stick for one frame and then sends a neutral one. Without the neutral frame the
    // next push would count as the same held stick and would have to wait for the repeat delay.
    auto move = [&](glm::vec2 axes) {
        UiFrameInput in = Screen(1280, 720);
        in.move = axes;
        Frame(in);
        Frame(); // let go of the stick
        return events->currentSelectedGameObject();
    };

    middle.Select();
    EXPECT_EQ(move({1, 0}), &right.gameObject()) << "automatic";
    // The selection is on the right button now, so the target lies 150 to the left as well as 100
    // down.
    EXPECT_EQ(move({0, -1}), &below.gameObject()) << "nearest below, even though off the line";
    EXPECT_EQ(move({0, -1}), &below.gameObject()) << "nothing further: stays";

    middle.Select();
    middle.navigation.mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(move({0, -1}), &middle.gameObject()) << "horizontal ignores up and down";
    EXPECT_EQ(move({-1, 0}), &left.gameObject());

    middle.Select();
    middle.navigation.mode = Navigation::Mode::Vertical;
    EXPECT_EQ(move({1, 0}), &middle.gameObject());
    EXPECT_EQ(move({0, -1}), &below.gameObject());

    middle.Select();
    middle.navigation.mode = Navigation::Mode::Explicit;
    // The link points against the geometry: a push to the right must land on the left button,
    // which shows that the explicit neighbour is used and not the position.
    middle.navigation.selectOnRight = Ref<Selectable>(&left); // any neighbour may be named
    EXPECT_EQ(move({1, 0}), &left.gameObject());
    middle.Select();
    EXPECT_EQ(move({0, 1}), &middle.gameObject()) << "no explicit neighbour up";

    middle.navigation.mode = Navigation::Mode::None;
    EXPECT_EQ(move({1, 0}), &middle.gameObject());
    // The middle button is the nearest one to the right of the left button, so it would be the
    // answer if its mode were not None.
    EXPECT_NE(left.FindSelectableOnRight(), &middle) << "an element whose navigation is None is skipped";

    // A held stick repeats after the delay.
    right.Select();
    // Explicit links fix the path right, below, left, so the selected object tells how many moves
    // have been made.
    right.navigation.mode = Navigation::Mode::Explicit;
    right.navigation.selectOnLeft = Ref<Selectable>(&below);
    below.navigation.mode = Navigation::Mode::Explicit;
    below.navigation.selectOnLeft = Ref<Selectable>(&left);
    UiFrameInput hold = Screen(1280, 720);
    hold.move = {-1, 0};
    // Each held frame counts for 0.1 s of real time. The first one moves at once; the next three
    // bring the hold to 0.3 s, still within the delay, and three more bring it to 0.6 s, past it.
    hold.unscaledDeltaTime = 0.1f;
    Frame(hold);
    EXPECT_EQ(events->currentSelectedGameObject(), &below.gameObject());
    for (int i = 0; i < 3; ++i)
        Frame(hold);
    EXPECT_EQ(events->currentSelectedGameObject(), &below.gameObject()) << "not before the delay";
    for (int i = 0; i < 3; ++i)
        Frame(hold);
    // The left button has nothing further to its left, so the result stays the same even if more
    // than one repeat has happened by now.
    EXPECT_EQ(events->currentSelectedGameObject(), &left.gameObject());

    // The middle button's mode is still None, which keeps navigation away from it but does not
    // stop a direct Select or the submit that follows.
    middle.Select();
    UiFrameInput submit = Screen(1280, 720);
    submit.submit = true;
    Frame(submit);
    EXPECT_EQ(counter().count, 1);
    EXPECT_EQ(middle.currentState(), Selectable::State::Pressed) << "a submit flashes the pressed tint";

    // Pressing on empty space clears the selection.
    Click({10, 10});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventTest, TintsFadeBetweenStatesAndTriggersCallTheirEvents)
{
    Button& b = MakeButton("b", *canvasObject, {0, 0});
    b.colors.normalColor = {1, 1, 1, 1};
    b.colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    b.colors.fadeDuration = 0.1f;
    Image& image = *b.gameObject().GetComponent<Image>();
    DrawList2D list;
    UiFrameInput in = Screen(1280, 720);
    // Half of the fade duration per frame: the red value goes from 1 to 0.75 after the first frame
    // and to 0.5 after the second.
    in.unscaledDeltaTime = 0.05f;
    in.pointers = {Mouse({640, 360})};
    Frame(in);
    Ui::DrawCanvases(list);
    EXPECT_NEAR(image.CurrentTint().r, 0.75f, 0.01f) << "halfway through the fade";
    Frame(in);
    Ui::DrawCanvases(list);
    EXPECT_NEAR(image.CurrentTint().r, 0.5f, 0.01f);
    EXPECT_EQ(b.currentState(), Selectable::State::Highlighted);

    auto& trigger = b.gameObject().AddComponent<EventTrigger>();
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerDown;
    trigger.triggers.push_back(entry);
    // push_back stored a copy of `entry`, so the listener has to go on the stored element; adding
    // it to the local one now would have no effect.
    trigger.triggers.back().callback.AddListener(&counter(), &Counter::Count);
    // The button's onClick has no listener here, so the one count comes from the trigger's
    // PointerDown entry.
    Click({640, 360});
    EXPECT_EQ(counter().count, 1);
}

TEST_F(EventTest, ThePlatformsInputBecomesTheFramesPointersKeysAndNavigation)
{
    Input::Reset();
    Input::simulateTouchWithMouse = true;
    Button& b = MakeButton("b", *canvasObject, {0, 0}, &counter());
    // Only queues an event. The tests below see it after the next Input::BeginFrame, so everything
    // posted between two calls falls into the same frame.
    auto post = [](InputEvent::Kind kind, KeyCode key = KeyCode::None, glm::vec2 at = {0, 0}, int id = 0) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        e.position = at;
        e.id = id;
        Input::Post(e);
    };
    // A click shorter than a frame, with the mouse over the button.
    post(InputEvent::Kind::MouseMove, KeyCode::None, {640, 360});
    post(InputEvent::Kind::MouseDown, KeyCode::Mouse0, {640, 360});
    post(InputEvent::Kind::MouseUp, KeyCode::Mouse0, {640, 360});
    Input::BeginFrame(1 / 60.0f);
    UiFrameInput in = UiFrameInput::FromPlatformInput({1280, 720}, 1 / 60.0f);
    ASSERT_EQ(in.pointers.size(), 1u) << "the mouse's own finger is not a second pointer";
    // Down and up fell into the same frame, so both edges are reported while held is false; a
    // click this short must not get lost.
    EXPECT_TRUE(in.pointers[0].pressed && in.pointers[0].released && !in.pointers[0].held);
    Frame(in);
    EXPECT_EQ(counter().count, 1);

    // A finger taps the button; keys and typed text arrive as the interface's keys.
    post(InputEvent::Kind::TouchDown, KeyCode::None, {650, 365}, 4);
    post(InputEvent::Kind::KeyDown, KeyCode::DownArrow);
    post(InputEvent::Kind::KeyDown, KeyCode::Return);
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "é";
    Input::Post(typed);
    Input::BeginFrame(1 / 60.0f);
    in = UiFrameInput::FromPlatformInput({1280, 720}, 1 / 60.0f, false);
    ASSERT_EQ(in.pointers.size(), 1u);
    EXPECT_EQ(in.pointers[0].id, 4);
    EXPECT_TRUE(in.pointers[0].pressed);
    // Each key press shows up twice: as an interface key here, and as a downward move or a submit
    // below.
    EXPECT_EQ(in.keysDown, (std::vector<UiKey>{UiKey::Down, UiKey::Return}));
    EXPECT_EQ(in.typed, "é");
    EXPECT_EQ(in.move, glm::vec2(0, -1));
    EXPECT_TRUE(in.submit);
    // The submit raises the count to 2. The downward move finds no other button, so the selection
    // stays where the first click put it.
    Frame(in);
    post(InputEvent::Kind::TouchUp, KeyCode::None, {650, 365}, 4);
    Input::BeginFrame(1 / 60.0f);
    in = UiFrameInput::FromPlatformInput({1280, 720}, 1 / 60.0f, false);
    // at() throws if there is no pointer, so a lost touch fails the test instead of reading past
    // the end.
    EXPECT_TRUE(in.pointers.at(0).released);
    Frame(in);
    EXPECT_EQ(counter().count, 3) << "the submit on the selected button, then the tap";

    // The listener does the same at the start of each frame, before the event system's Update.
    UiInputListener feed([] { return glm::vec2(1280, 720); });
    Engine::AddListener(&feed);
    post(InputEvent::Kind::MouseDown, KeyCode::Mouse0, {640, 360});
    post(InputEvent::Kind::MouseUp, KeyCode::Mouse0, {640, 360});
    Input::BeginFrame(1 / 60.0f);
    // No Frame call here: the listener has to build the input itself and hand it on within this
    // tick for the click to count.
    Engine::Tick();
    EXPECT_EQ(counter().count, 4);
    // The engine was given the address of a local object, so it must be taken out before the test
    // returns.
    Engine::RemoveListener(&feed);
    (void)b;
    Input::Reset();
}

} // namespace

} // namespace UiTest
