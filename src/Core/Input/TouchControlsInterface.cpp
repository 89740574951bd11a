/*
 * Draws an on-screen pad, turns the touches on it into axes and buttons, and swaps the pad in and
 * out as a player's human source. In each GUI call the pad stores which controls are touched;
 * ReadInput later answers from those stored values without looking at the touches again. The scene
 * component remembers the human source each player had before, so that hiding the pad can give it
 * back. Drawing and hit tests share GetRect, which keeps the picture and the touch area the same.
 */
#include "Core/Input/TouchControlsInterface.h"

#include <array>

#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Input/Input.h"

namespace Ovak3D {

namespace {

// The pad's controls in drawing order.
std::array<const CustomInputInfo*, 11> Controls(const TouchControlsInterface& pad)
{
    // Used for drawing only, so a later entry covers an earlier one where they overlap.
    // ReadTouches tests the controls by name, so a new control must be added in both places.
    return {&pad.UpArrow, &pad.DownArrow, &pad.LeftArrow, &pad.RightArrow, &pad.Button1, &pad.Button2,
            &pad.Button3, &pad.Button4,   &pad.Button5,   &pad.Button6,    &pad.Pause};
}

bool Touched(const CustomInputInfo& control, glm::vec2 screenSize, const std::vector<glm::vec2>& touches)
{
    // A control without an image is neither drawn nor touchable.
    if (!control.buttonImage)
        return false;
    const Platform::GuiRect r = GUIControlsInterface::GetRect(control, screenSize);
    for (glm::vec2 touch : touches) {
        const float x = touch.x;
        // Touches count y from the bottom of the screen and rectangles from the top. On a screen
        // 1080 high, a touch at y 1000 becomes 80.
        const float y = screenSize.y - touch.y;
        // The left and top edges belong to the control, the right and bottom edges do not: x 100
        // with width 50 takes 100 up to just below 150. Two controls side by side therefore never
        // both claim their shared edge.
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
            return true;
    }
    return false;
}

void SetUpPad(GUIControlsInterface& pad, const TouchControlsInterface& layout, int32_t player, bool alwaysShow,
              bool hidden)
{
    pad.touchControlsInterface = layout;
    pad.playerNum = player;
    pad.alwaysShow = alwaysShow;
    pad.hideControls = hidden;
}

// Makes `source` the player's human source (which hands it the player's input references).
void UseHumanSource(int32_t player, AbstractInputController* source)
{
    // A player without a controller is skipped. A null source clears the player's human source.
    if (OvakController* controller = Ovak::GetController(player))
        controller->SetHumanController(source);
}

AbstractInputController* HumanSource(int32_t player)
{
    OvakController* controller = Ovak::GetController(player);
    return controller ? controller->humanController() : nullptr;
}

bool InRunningGame()
{
    return Ovak::gameRunning && !Ovak::IsPaused();
}

} // namespace

void CustomInputInfo::Describe(Reflect::Fields<CustomInputInfo>& f)
{
    using R = CustomInputInfo;
    f("buttonImage", &R::buttonImage)("alignment", &R::alignment)("positionOffSet", &R::positionOffSet)("size",
                                                                                                        &R::size);
}

void TouchControlsInterface::Describe(Reflect::Fields<TouchControlsInterface>& f)
{
    using R = TouchControlsInterface;
    f("UpArrow", &R::UpArrow)("DownArrow", &R::DownArrow)("LeftArrow", &R::LeftArrow)("RightArrow", &R::RightArrow);
    f("Button1", &R::Button1)("Button2", &R::Button2)("Button3", &R::Button3)("Button4", &R::Button4);
    f("Button5", &R::Button5)("Button6", &R::Button6)("Pause", &R::Pause);
}

// ---- the pad --------------------------------------------------------------------------------------------------

Platform::GuiRect GUIControlsInterface::GetRect(const CustomInputInfo& inputInfo)
{
    return GetRect(inputInfo, Platform::UiFrameInput::current.screenSize);
}

// The alignment picks the corner at which the scaled image touches its screen edge or is centred,
// and the offset then moves it. An image of 100 by 50 with size 2 becomes 200 by 100; BottomRight
// on 1920 by 1080 puts its corner at (1720, 980), and an offset of (-20, -10) moves it to (1700,
// 970).
Platform::GuiRect GUIControlsInterface::GetRect(const CustomInputInfo& inputInfo, glm::vec2 screenSize)
{
    // Without an image the rectangle has no extent but still gets a position.
    const float width = inputInfo.buttonImage ? float(inputInfo.buttonImage->width) * inputInfo.size : 0.0f;
    const float height = inputInfo.buttonImage ? float(inputInfo.buttonImage->height) * inputInfo.size : 0.0f;
    const float W = screenSize.x, H = screenSize.y;
    glm::vec2 corner{0, 0};
    switch (inputInfo.alignment) {
    case ControlAlignment::Center:
        corner = {(W - width) / 2, (H - height) / 2};
        break;
    case ControlAlignment::TopLeft:
        break;
    case ControlAlignment::TopCenter:
        corner = {(W - width) / 2, 0};
        break;
    case ControlAlignment::TopRight:
        corner = {W - width, 0};
        break;
    case ControlAlignment::LeftCenter:
        corner = {0, (H - height) / 2};
        break;
    case ControlAlignment::RightCenter:
        corner = {W - width, (H - height) / 2};
        break;
    case ControlAlignment::BottomLeft:
        corner = {0, H - height};
        break;
    case ControlAlignment::BottomCenter:
        corner = {(W - width) / 2, H - height};
        break;
    case ControlAlignment::BottomRight:
        corner = {W - width, H - height};
        break;
    // Like TopLeft, this keeps the corner at (0, 0), so the offset alone is the position.
    case ControlAlignment::Custom:
        break;
    }
    // The offset is added in screen pixels and is not multiplied by `size`; positive values move
    // right and down.
    return {corner.x + inputInfo.positionOffSet.x, corner.y + inputInfo.positionOffSet.y, width, height};
}

bool GUIControlsInterface::Visible() const
{
    // hideControls wins over alwaysShow; without alwaysShow the pad appears only while a game runs
    // unpaused.
    return !hideControls && (alwaysShow || InRunningGame());
}

void GUIControlsInterface::OnGUI()
{
    std::vector<glm::vec2> touches;
    // Touches that ended or were cancelled are left out, so a lifted finger releases its control
    // in this same call.
    for (const Platform::Touch& touch : Platform::Input::touches())
        if (touch.phase != Platform::TouchPhase::Ended && touch.phase != Platform::TouchPhase::Canceled)
            touches.push_back(touch.position);
    ReadTouches(Platform::UiFrameInput::current.screenSize, touches);
}

void GUIControlsInterface::ReadTouches(glm::vec2 screenSize, const std::vector<glm::vec2>& touches)
{
    if (!Visible())
        return;
    // Drawing needs an open GUI pass but reading does not, so the touches below are evaluated with
    // or without one.
    if (Platform::Gui::InPass())
        for (const CustomInputInfo* control : Controls(touchControlsInterface))
            if (control->buttonImage)
                Platform::Gui::DrawTexture(GetRect(*control, screenSize), control->buttonImage);

    const TouchControlsInterface& pad = touchControlsInterface;
    auto pressed = [&](const CustomInputInfo& control) { return Touched(control, screenSize, touches); };
    // One axis cannot hold both directions, so up wins over down, and right over left below.
    // Touching UpArrow and DownArrow together gives 1.
    vAxis = pressed(pad.UpArrow) ? Fix64(1) : pressed(pad.DownArrow) ? Fix64(-1) : Fix64(0);
    hAxis = pressed(pad.RightArrow) ? Fix64(1) : pressed(pad.LeftArrow) ? Fix64(-1) : Fix64(0);
    b1 = pressed(pad.Button1);
    b2 = pressed(pad.Button2);
    b3 = pressed(pad.Button3);
    b4 = pressed(pad.Button4);
    b5 = pressed(pad.Button5);
    b6 = pressed(pad.Button6);
    pause = pressed(pad.Pause);
}

// Answers from the values of the last ReadTouches, so several reads between two GUI calls agree.
// Axes are settled by input type alone; buttons go on to the second switch, which looks at their
// role.
InputEvents GUIControlsInterface::ReadInput(const InputReferences* reference)
{
    if (!reference)
        return InputEvents::Default;
    switch (reference->inputType) {
    case InputType::HorizontalAxis:
        return InputEvents(hAxis);
    case InputType::VerticalAxis:
        return InputEvents(vAxis);
    case InputType::Button:
        break;
    }
    switch (reference->engineRelatedButton) {
    case ButtonPress::Button1:
        return InputEvents(b1);
    case ButtonPress::Button2:
        return InputEvents(b2);
    case ButtonPress::Button3:
        return InputEvents(b3);
    case ButtonPress::Button4:
        return InputEvents(b4);
    case ButtonPress::Button5:
        return InputEvents(b5);
    case ButtonPress::Button6:
        return InputEvents(b6);
    case ButtonPress::Start:
        return InputEvents(pause);
    // The pad has no control for the remaining roles, such as Button7 to Button12.
    default:
        return InputEvents::Default;
    }
}

void GUIControlsInterface::Describe(Reflect::Fields<GUIControlsInterface>& f)
{
    using R = GUIControlsInterface;
    f.Base<AbstractInputController>();
    // The fields marked RunTime below are those that ReadTouches fills in; these here are
    // settings.
    f("playerNum", &R::playerNum)("alwaysShow", &R::alwaysShow)("hideControls", &R::hideControls);
    f("touchControlsInterface", &R::touchControlsInterface);
    f("hAxis", &R::hAxis, Reflect::Field::RunTime)("vAxis", &R::vAxis, Reflect::Field::RunTime);
    f("b1", &R::b1, Reflect::Field::RunTime)("b2", &R::b2, Reflect::Field::RunTime)("b3", &R::b3,
                                                                                    Reflect::Field::RunTime);
    f("b4", &R::b4, Reflect::Field::RunTime)("b5", &R::b5, Reflect::Field::RunTime)("b6", &R::b6,
                                                                                    Reflect::Field::RunTime);
    f("pause", &R::pause, Reflect::Field::RunTime);
}

// ---- the scene component --------------------------------------------------------------------------------------

void SimpleControlsInterface::Start()
{
    // Player 1's pad must already sit on this game object, as it is looked up and not created. The
    // lookup comes before player 2's pad is added, so it cannot find that one by mistake.
    uiInterface1 = gameObject().GetComponent<GUIControlsInterface>();
    if (uiInterface1) {
        SetUpPad(*uiInterface1, player1TouchInterface, 1, alwaysShow, startHidden);
        // The player's present source must be saved before ShowControls below installs the pad;
        // afterwards the backup would be the pad itself.
        backUpController1 = HumanSource(1);
    }
    if (enablePlayer2) {
        // Player 2's pad is created here, so enablePlayer2 needs no second pad set up in the
        // scene.
        uiInterface2 = &gameObject().AddComponent<GUIControlsInterface>();
        SetUpPad(*uiInterface2, player2TouchInterface, 2, alwaysShow, startHidden);
        backUpController2 = HumanSource(2);
    }
    // Both branches set the `hidden` flag, the pads' hideControls and the human sources together,
    // so the three agree from the start.
    if (startHidden)
        HideControls();
    else
        ShowControls();
}

void SimpleControlsInterface::ShowControls()
{
    hidden = false;
    if (uiInterface1) {
        uiInterface1->hideControls = false;
        // Once the player's controller has references, this also initialises the pad with them.
        UseHumanSource(1, uiInterface1.Get());
    }
    if (uiInterface2) {
        uiInterface2->hideControls = false;
        UseHumanSource(2, uiInterface2.Get());
    }
}

void SimpleControlsInterface::HideControls()
{
    hidden = true;
    if (uiInterface1) {
        uiInterface1->hideControls = true;
        // Gives the player back the source saved in Start; if there was none, the player is left
        // without a human source.
        UseHumanSource(1, backUpController1.Get());
    }
    if (uiInterface2) {
        uiInterface2->hideControls = true;
        UseHumanSource(2, backUpController2.Get());
    }
}

void SimpleControlsInterface::OnGUI()
{
    // The toggle button follows the same visibility rule as the pads but ignores `hidden`, since
    // it must stay on screen to bring hidden pads back. It also needs its own image and player 1's
    // pad.
    if ((!alwaysShow && !InRunningGame()) || !ShowControlsButton.buttonImage || !uiInterface1)
        return;
    if (Platform::Gui::Button(GUIControlsInterface::GetRect(ShowControlsButton), ShowControlsButton.buttonImage)) {
        // One press switches both players' pads, because they share the single `hidden` flag.
        if (hidden)
            ShowControls();
        else
            HideControls();
    }
}

void SimpleControlsInterface::Describe(Reflect::Fields<SimpleControlsInterface>& f)
{
    using R = SimpleControlsInterface;
    f.Base<Platform::Component>();
    f("alwaysShow", &R::alwaysShow)("startHidden", &R::startHidden)("enablePlayer2", &R::enablePlayer2);
    f("ShowControlsButton", &R::ShowControlsButton)("player1TouchInterface", &R::player1TouchInterface);
    f("player2TouchInterface", &R::player2TouchInterface);
    f("backUpController1", &R::backUpController1, Reflect::Field::RunTime)("backUpController2", &R::backUpController2,
                                                                           Reflect::Field::RunTime);
    f("uiInterface1", &R::uiInterface1, Reflect::Field::RunTime)("uiInterface2", &R::uiInterface2,
                                                                 Reflect::Field::RunTime);
    f("hidden", &R::hidden, Reflect::Field::RunTime);
}

} // namespace Ovak3D
