#pragma once
// The on-screen touch pad drawn with the immediate-mode interface: four arrows, six buttons and a pause control,
// each a picture placed by a screen anchor and a pixel offset. GUIControlsInterface draws one pad and turns the
// fingers now on the screen into two axes (-1, 0 or 1, screen directions) and seven pressed flags, answered as a
// human input source. SimpleControlsInterface is the scene component that sets up one pad per player, swaps it in
// as the player's human source, and draws a show/hide button that swaps the previous source back.
//
// The pad's flags live only in memory: they reach the fight through the per-player controller's merge.
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/AbstractInputController.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Ui/Gui.h"

namespace Ovak3D {

// Where a control is anchored on the screen.
VELLMOR_ENUM(ControlAlignment, int32_t, Center, TopLeft, TopCenter, TopRight, LeftCenter, RightCenter, BottomLeft,
             BottomCenter, BottomRight, Custom)

// One control of the pad.
struct CustomInputInfo
{
    std::shared_ptr<Platform::Texture> buttonImage; // without a picture the control is neither drawn nor touchable
    ControlAlignment alignment = ControlAlignment::Center;
    glm::vec2 positionOffSet{0, 0}; // pixels added to the anchored corner, x right and y down
    float size = 1;                 // scale of the picture's pixel size

    static void Describe(Reflect::Fields<CustomInputInfo>& f);
};

// The layout of one pad.
struct TouchControlsInterface
{
    CustomInputInfo UpArrow, DownArrow, LeftArrow, RightArrow;
    CustomInputInfo Button1, Button2, Button3, Button4, Button5, Button6;
    CustomInputInfo Pause;

    static void Describe(Reflect::Fields<TouchControlsInterface>& f);
};

class GUIControlsInterface : public AbstractInputController
{
    VELLMOR_COMPONENT(GUIControlsInterface)
public:
    using Fix64 = FPLibrary::Fix64;

    int32_t playerNum = 0;   // the player served (not used when reading)
    bool alwaysShow = false; // draw and read also outside a running, unpaused game
    bool hideControls = false;
    TouchControlsInterface touchControlsInterface;
    Fix64 hAxis;
    Fix64 vAxis;
    bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false;
    bool pause = false;

    // The control's screen rectangle (origin top left, y down) at the current screen size; uses nothing of the pad.
    static Platform::GuiRect GetRect(const CustomInputInfo& inputInfo);
    static Platform::GuiRect GetRect(const CustomInputInfo& inputInfo, glm::vec2 screenSize);

    // Draws the pad and reads the fingers into the axes and flags; when hidden, or outside a running unpaused game
    // without `alwaysShow`, nothing happens and the last values stay.
    void OnGUI() override;
    // One pass at `screenSize` over `touches` (platform positions: origin bottom left); OnGUI's work.
    void ReadTouches(glm::vec2 screenSize, const std::vector<glm::vec2>& touches);
    // Buttons 1-6 and Start from the flags, the two axes from the axis values (a non-zero axis also reads as
    // pressed); anything else reads InputEvents::Default.
    InputEvents ReadInput(const InputReferences* reference) override;

    static void Describe(Reflect::Fields<GUIControlsInterface>& f);

private:
    bool Visible() const;
};

class SimpleControlsInterface : public Platform::Component
{
    VELLMOR_COMPONENT(SimpleControlsInterface)
public:
    bool alwaysShow = false;    // copied to the pads; also governs the show/hide button
    bool startHidden = false;   // begin with the pads hidden
    bool enablePlayer2 = false; // a second pad for player 2
    CustomInputInfo ShowControlsButton;
    TouchControlsInterface player1TouchInterface;
    TouchControlsInterface player2TouchInterface;
    Platform::Ref<AbstractInputController> backUpController1; // each player's human source before the pad
    Platform::Ref<AbstractInputController> backUpController2;
    Platform::Ref<GUIControlsInterface> uiInterface1;
    Platform::Ref<GUIControlsInterface> uiInterface2;
    bool hidden = false;

    // Sets up the pads and shows or hides them, once, when the component first becomes active.
    void Start() override;
    void OnGUI() override;
    // The pads become the players' human sources.
    void ShowControls();
    // The previous human sources come back.
    void HideControls();

    static void Describe(Reflect::Fields<SimpleControlsInterface>& f);
};

} // namespace Ovak3D
