// The on-screen touch pad: anchored rectangles and their edges, several fingers at once, which arrow wins, when
// the pad neither draws nor reads, what its references read, and the show/hide swap of the human source.
#include "Core/Input/OvakController.h"
#include "Core/Input/TouchControlsInterface.h"
#include "InputFixture.h"

namespace InputTest {

namespace {

// With the 100 by 50 picture from Control, the bottom row starts at y 500 - 50 = 450 and the
// right-hand column at x 1000 - 100 = 900.
constexpr glm::vec2 screen{1000, 500};

// Sets only the width and height, which is all the layout needs to work out a rectangle; no pixels
// are filled in.
std::shared_ptr<Platform::Texture> Picture(int width, int height)
{
    auto picture = std::make_shared<Platform::Texture>();
    picture->width = width;
    picture->height = height;
    return picture;
}

// Offsets are in interface coordinates, where y grows downwards, so a negative y moves the control
// up: BottomLeft with {50, -50} starts at (50, 400).
CustomInputInfo Control(ControlAlignment alignment, glm::vec2 offset = {0, 0}, float size = 1)
{
    CustomInputInfo info;
    info.buttonImage = Picture(100, 50);
    info.alignment = alignment;
    info.positionOffSet = offset;
    info.size = size;
    return info;
}

// A touch at interface point (x, y) (origin top left), in platform coordinates.
glm::vec2 At(float x, float y)
{
    // Platform touches count y from the bottom, so interface y 460 becomes 500 - 460 = 40.
    return {x, screen.y - y};
}

class TouchPadTest : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        pad = &Platform::SceneObject::Create("Pad").AddComponent<GUIControlsInterface>();
        // Lets ReadTouches work without a running game; the test of the hidden pad switches this
        // off to bring the game's state into play.
        pad->alwaysShow = true;
        TouchControlsInterface& layout = pad->touchControlsInterface;
        layout.LeftArrow = Control(ControlAlignment::BottomLeft);             // (0, 450)
        layout.RightArrow = Control(ControlAlignment::BottomLeft, {100, 0});  // (100, 450)
        // Up lies below Down on this screen, at y 400 to 450 against 350 to 400. The touches in
        // the tests follow these places: 410 hits Up and 360 hits Down.
        layout.UpArrow = Control(ControlAlignment::BottomLeft, {50, -50});    // (50, 400)
        layout.DownArrow = Control(ControlAlignment::BottomLeft, {50, -100}); // (50, 350)
        layout.Button1 = Control(ControlAlignment::BottomRight);              // (900, 450)
        layout.Button2 = Control(ControlAlignment::BottomRight, {-100, 0});   // (800, 450)
        layout.Pause = Control(ControlAlignment::TopCenter);                  // (450, 0)
    }

    GUIControlsInterface* pad = nullptr;
};

TEST_F(TouchPadTest, EachAnchorPlacesThePictureScaledAndOffset)
{
    struct Case
    {
        ControlAlignment alignment;
        float x, y;
    };
    // At size 2 the picture is 200 by 100, so a centred control starts at ((1000 - 200) / 2, (500
    // - 100) / 2) = (400, 200) and one at the bottom right at (800, 400). The offset is added
    // afterwards and is not scaled: it stays 5 and -7. Custom counts from the top left corner, as
    // TopLeft does.
    for (const Case& c : {Case{ControlAlignment::Center, 400, 200}, Case{ControlAlignment::TopLeft, 0, 0},
                          Case{ControlAlignment::TopCenter, 400, 0}, Case{ControlAlignment::TopRight, 800, 0},
                          Case{ControlAlignment::LeftCenter, 0, 200}, Case{ControlAlignment::RightCenter, 800, 200},
                          Case{ControlAlignment::BottomLeft, 0, 400}, Case{ControlAlignment::BottomCenter, 400, 400},
                          Case{ControlAlignment::BottomRight, 800, 400}, Case{ControlAlignment::Custom, 0, 0}}) {
        const Platform::GuiRect r = GUIControlsInterface::GetRect(Control(c.alignment, {5, -7}, 2), screen);
        EXPECT_EQ(r.x, c.x + 5) << int(c.alignment);
        EXPECT_EQ(r.y, c.y - 7) << int(c.alignment);
        EXPECT_EQ(r.width, 200);
        EXPECT_EQ(r.height, 100);
    }
}

TEST_F(TouchPadTest, TwoFingersPressTwoControlsInOnePassAndTheEdgesBelongToTheLeftAndTop)
{
    // The first touch falls in the left arrow, x 0 to 100 and y 450 to 500, and the second in
    // Button1, x 900 to 1000 in the same row. One pass must set both values.
    pad->ReadTouches(screen, {At(10, 460), At(950, 470)});
    EXPECT_EQ(pad->hAxis, Fix64(-1));
    EXPECT_TRUE(pad->b1);
    EXPECT_FALSE(pad->b2);

    pad->ReadTouches(screen, {At(900, 450)});
    EXPECT_TRUE(pad->b1) << "the top-left corner is inside";
    // x 1000 is 900 + 100 and y 500 is 450 + 50, each the first value past Button1. If both edges
    // counted as inside, neighbouring controls would share their border. Neither touch is on an
    // arrow, so the axis also falls back to 0: a pass that reads starts afresh and keeps nothing
    // from the one before.
    pad->ReadTouches(screen, {At(1000, 470), At(950, 500)});
    EXPECT_FALSE(pad->b1) << "the right and bottom edges are outside";
    EXPECT_EQ(pad->hAxis, Fix64(0));
}

TEST_F(TouchPadTest, UpBeatsDownAndRightBeatsLeft)
{
    // The touches hit Up, Down, Left and Right in that order. Opposite arrows do not cancel out to
    // 0, and the winner does not depend on which touch comes first: Up is listed before Down, but
    // Right after Left.
    pad->ReadTouches(screen, {At(60, 410), At(60, 360), At(10, 460), At(110, 460)});
    EXPECT_EQ(pad->vAxis, Fix64(1));
    EXPECT_EQ(pad->hAxis, Fix64(1));
    pad->ReadTouches(screen, {At(60, 360)});
    EXPECT_EQ(pad->vAxis, Fix64(-1));
    pad->ReadTouches(screen, {});
    EXPECT_EQ(pad->vAxis, Fix64(0));
}

TEST_F(TouchPadTest, AHiddenPadOrOneOutsideARunningGameKeepsItsLastValues)
{
    pad->ReadTouches(screen, {At(950, 470)});
    pad->hideControls = true;
    // An empty list would release Button1 if the pad read it, so a `b1` that stays true proves
    // that the whole pass was skipped.
    pad->ReadTouches(screen, {});
    EXPECT_TRUE(pad->b1);

    pad->hideControls = false;
    // With `alwaysShow` off, the running game and its time scale decide whether the pad reads. At
    // scale 0 the press survives another empty pass; at scale 1 the same empty pass clears it.
    pad->alwaysShow = false;
    Ovak::gameRunning = true;
    Ovak::timeScale = 0; // paused
    pad->ReadTouches(screen, {});
    EXPECT_TRUE(pad->b1);
    Ovak::timeScale = 1;
    pad->ReadTouches(screen, {});
    EXPECT_FALSE(pad->b1);
}

TEST_F(TouchPadTest, AControlWithoutAPictureCanNeverBePressed)
{
    pad->touchControlsInterface.Button1.buttonImage = nullptr;
    // The touch at the origin covers a control without a size that falls back to the top left
    // corner; the other one lies where Button1 was before it lost its picture.
    pad->ReadTouches(screen, {At(0, 0), At(950, 470)});
    EXPECT_FALSE(pad->b1);
}

TEST_F(TouchPadTest, ReferencesReadTheFlagsAndAnAxisThatIsNotZeroCountsAsPressed)
{
    // The touches hit the left arrow, Button2 at x 800 to 900, and Pause at x 450 to 550 and y 0
    // to 50. No vertical arrow is touched, so the vertical reference has to read as not pressed.
    pad->ReadTouches(screen, {At(10, 460), At(850, 470), At(460, 10)});
    const auto horizontal = InputReference(InputType::HorizontalAxis, ButtonPress::Forward, "Horizontal");
    const auto vertical = InputReference(InputType::VerticalAxis, ButtonPress::Up, "Vertical");
    const auto second = InputReference(InputType::Button, ButtonPress::Button2, "Fire2");
    const auto start = InputReference(InputType::Button, ButtonPress::Start, "Start");
    const auto other = InputReference(InputType::Button, ButtonPress::Up, "Jump");
    EXPECT_EQ(pad->ReadInput(horizontal.get()).axisRaw, Fix64(-1));
    // The axis is -1 here, so the test for a press must be "not zero"; "greater than zero" would
    // miss left and down.
    EXPECT_TRUE(pad->ReadInput(horizontal.get()).button);
    EXPECT_FALSE(pad->ReadInput(vertical.get()).button);
    EXPECT_TRUE(pad->ReadInput(second.get()).button);
    // The Start reference is answered by the control called Pause in the layout.
    EXPECT_TRUE(pad->ReadInput(start.get()).button);
    EXPECT_FALSE(pad->ReadInput(other.get()).button);
    // A null reference is allowed and reads as not pressed.
    EXPECT_FALSE(pad->ReadInput(nullptr).button);
}

TEST_F(TouchPadTest, TheSceneComponentSwapsThePadsInAsHumanSourcesAndBack)
{
    Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
    Ovak::p1Controller = &input.AddComponent<OvakController>();
    Ovak::p2Controller = &input.AddComponent<OvakController>();
    auto& keys1 = input.AddComponent<FakeSource>();
    auto& keys2 = input.AddComponent<FakeSource>();
    Ovak::p1Controller->SetHumanController(&keys1);
    Ovak::p2Controller->SetHumanController(&keys2);

    Platform::SceneObject& holder = Platform::SceneObject::Create("Touch");
    // This pad sits on the holder before Start runs, and Start takes it over for player 1 instead
    // of making another. Player 2's pad is not made here: it exists after Start because
    // `enablePlayer2` is set.
    auto& first = holder.AddComponent<GUIControlsInterface>();
    auto& scene = holder.AddComponent<SimpleControlsInterface>();
    scene.enablePlayer2 = true;
    scene.alwaysShow = true;
    scene.player2TouchInterface.Button1 = Control(ControlAlignment::TopLeft);
    scene.Start();
    // The checks below go through `uiInterface2`, so the test has to stop here if it is empty.
    ASSERT_TRUE(scene.uiInterface2);
    EXPECT_EQ(scene.uiInterface1.Get(), &first);
    EXPECT_EQ(Ovak::p1Controller->humanController(), &first);
    EXPECT_EQ(Ovak::p2Controller->humanController(), scene.uiInterface2.Get());
    EXPECT_EQ(scene.uiInterface2->playerNum, 2);
    // The new pad gets its settings from the scene component: `alwaysShow`, the player number and
    // player 2's own layout.
    EXPECT_TRUE(scene.uiInterface2->alwaysShow);
    EXPECT_TRUE(scene.uiInterface2->touchControlsInterface.Button1.buttonImage);

    scene.HideControls();
    EXPECT_TRUE(scene.hidden && first.hideControls && scene.uiInterface2->hideControls);
    EXPECT_EQ(Ovak::p1Controller->humanController(), &keys1);
    EXPECT_EQ(Ovak::p2Controller->humanController(), &keys2);
}

} // namespace

} // namespace InputTest
