#pragma once
// The immediate-mode interface: components draw boxes, labels, buttons, text fields and sliders from OnGUI, and a
// control answers at once (a button returns true in the frame it is clicked). Rectangles are screen pixels with the
// origin at the top left and y down. What a pass draws goes after the canvases; lower `depth` draws on top.
// A pass runs between BeginPass and EndPass (the interface module does that around the OnGUI callbacks).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/DrawList2D.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/UiInput.h"

namespace Platform {

class Font;

struct GuiRect
{
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

struct GuiStyle
{
    glm::vec4 normal{0, 0, 0, 0}; // background colours by state (alpha 0: none)
    glm::vec4 hover{0, 0, 0, 0};
    glm::vec4 active{0, 0, 0, 0};
    glm::vec4 textColor{1, 1, 1, 1};
    glm::vec4 border{0, 0, 0, 0}; // a one-pixel-ish frame colour (alpha 0: none)
    float cornerRadius = 0;
    int fontSize = 16;
    std::shared_ptr<Font> font; // the text face when unset
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    float padding = 6;
};

struct GuiSkin
{
    GuiStyle box, label, button, textField, horizontalSlider, horizontalSliderThumb;
    static GuiSkin Default();
};

class Gui
{
public:
    static int depth;                 // set inside OnGUI; lower draws on top
    static glm::vec4 color;           // multiplies everything drawn
    static glm::vec4 backgroundColor; // multiplies backgrounds
    static glm::vec4 contentColor;    // multiplies text and pictures
    static bool enabled;              // controls drawn dimmed and deaf while false
    static GuiSkin skin;

    static void Box(const GuiRect& r, const std::string& text = "");
    static void Label(const GuiRect& r, const std::string& text);
    static void Label(const GuiRect& r, const std::string& text, const GuiStyle& style);
    // True in the frame a pointer that went down on the button is released over it (a press and release within
    // one frame counts).
    static bool Button(const GuiRect& r, const std::string& text);
    static bool Button(const GuiRect& r, const std::shared_ptr<Texture>& picture);
    static bool Button(const GuiRect& r, const std::shared_ptr<CpuImage>& picture);
    // Returns the edited text; a press on the field focuses it, a press elsewhere or Return ends typing.
    static std::string TextField(const GuiRect& r, const std::string& text, int maxLength = -1);
    // Returns the value, moved while a pointer that went down on the slider is held.
    static float HorizontalSlider(const GuiRect& r, float value, float leftValue, float rightValue);
    static void DrawTexture(const GuiRect& r, const std::shared_ptr<Texture>& texture);
    static void DrawTexture(const GuiRect& r, const std::shared_ptr<CpuImage>& image);
    // Offsets and clips what follows to a rectangle, until the matching EndGroup.
    static void BeginGroup(const GuiRect& r);
    static void EndGroup();

    // A one-pixel picture of one colour (for fades and flat boxes).
    static std::shared_ptr<CpuImage> MakeTexture(glm::vec4 color);
    // Pointers of the pass, in Gui coordinates (top-left origin).
    static std::vector<UiPointer> Touches();

    // Pass control.
    static void BeginPass(const UiFrameInput& input);
    static void EndPass();
    static bool InPass() { return inPass; }
    // What the last pass drew, ordered by depth.
    static const DrawList2D& DrawList() { return output; }
    // Texts that the last pass drew.
    static const std::vector<std::string>& DrawnTexts();
    // Back to defaults (tests, a fresh start).
    static void Reset();

private:
    static bool inPass;
    static DrawList2D output;
};

// Plugs the pass into the frame loop: BeforeGUI begins it with UiFrameInput::current, AfterGUI ends it.
class GuiFrameListener : public FrameListener
{
public:
    void BeforeGUI() override { Gui::BeginPass(UiFrameInput::current); }
    void AfterGUI() override { Gui::EndPass(); }
};

} // namespace Platform
