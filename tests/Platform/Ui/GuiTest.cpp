/*
 * Runs the immediate-mode Gui through whole passes with made-up pointers, keys and text, then
 * checks what its controls return and what it draws; the last test looks up elements and texts by
 * name through UiQuery. Controls remember a press, the focus or a dragged thumb from one pass to
 * the next, so the order of the Pass calls within a test matters. Gui::enabled and the input
 * capture are shared state that a test must put back.
 */
#include "UiFixture.h"

#include "Platform/Input/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiQuery.h"

namespace UiTest {

namespace {

struct GuiTest : UiFixture
{
    // One immediate-mode pass with the given pointers (positions in Gui coordinates: top-left origin).
    template <class F>
    void Pass(std::vector<UiPointer> pointers, F&& draw)
    {
        UiFrameInput in = Screen(1280, 720);
        // Gui coordinates count y from the top but the frame input counts it from the bottom, so a
        // pointer at y 120 is passed on as 600.
        for (UiPointer& p : pointers)
            p.position.y = 720 - p.position.y;
        in.pointers = std::move(pointers);
        in.typed = typed;
        in.keysDown = keys;
        Gui::BeginPass(in);
        draw();
        Gui::EndPass();
    }
    // Sent again with every Pass until cleared, so a test must empty both before a pass that
    // should get no typing.
    std::string typed;
    std::vector<UiKey> keys;
};

TEST_F(GuiTest, ButtonsClickOnReleaseOverThemAlsoWithinOneFrame)
{
    const GuiRect r{100, 100, 120, 40};
    bool clicked = false;
    Pass({Mouse({150, 120}, true, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_TRUE(clicked) << "press and release in one frame";

    Pass({Mouse({150, 120}, true, false, true)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_FALSE(clicked);
    // This release also ends the press from the pass before. That is why the next release, though
    // over the button, must not click.
    Pass({Mouse({400, 400}, false, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_FALSE(clicked) << "released elsewhere";
    Pass({Mouse({150, 120}, false, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_FALSE(clicked) << "a release without a press on it";

    UiPointer finger = Mouse({110, 110}, true, true, false);
    finger.id = 0;
    Pass({finger}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_TRUE(clicked) << "touches press buttons too";
    // The finger went in flipped, at y 610, and must come back out as 110.
    EXPECT_EQ(Gui::Touches().front().position, glm::vec2(110, 110)) << "touches in Gui coordinates";

    // A group offsets its controls and clips them.
    Pass({Mouse({515, 515}, true, true, false)}, [&] {
        Gui::BeginGroup({500, 500, 30, 30});
        // Covers 510..610 on the screen, of which the group shows only 510..530: 515 hits it,
        // while 560 in the next pass is on the button but cut off.
        clicked = Gui::Button({10, 10, 100, 100}, "In a group");
        Gui::EndGroup();
    });
    EXPECT_TRUE(clicked);
    Pass({Mouse({560, 560}, true, true, false)}, [&] {
        Gui::BeginGroup({500, 500, 30, 30});
        clicked = Gui::Button({10, 10, 100, 100}, "Clipped");
        Gui::EndGroup();
    });
    EXPECT_FALSE(clicked) << "outside the group's clip";

    Gui::enabled = false;
    Pass({Mouse({150, 120}, true, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_FALSE(clicked);
    Gui::enabled = true;
}

TEST_F(GuiTest, DepthOrdersDrawingAndTextureBoxesCoverTheirRectangle)
{
    const auto red = Gui::MakeTexture({1, 0, 0, 1});
    const auto blue = Gui::MakeTexture({0, 0, 1, 1});
    ASSERT_EQ(red->pixels, (std::vector<uint8_t>{255, 0, 0, 255}));
    Pass({}, [&] {
        Gui::depth = -1; // on top, though drawn first
        Gui::DrawTexture({0, 0, 1280, 720}, red);
        Gui::depth = 5;
        Gui::DrawTexture({10, 20, 30, 40}, blue);
    });
    const DrawList2D& list = Gui::DrawList();
    ASSERT_EQ(list.commands.size(), 2u);
    // Higher depths are drawn first, so the blue box drawn second in the code comes before the red
    // one and ends up beneath it.
    EXPECT_EQ(list.commands[0].image, blue);
    EXPECT_EQ(list.commands[1].image, red);
    // Gui rectangles are top-down: the blue box spans y 20..60 of the target.
    float top = 1e9f, bottom = -1e9f;
    // The first six indices are the two triangles of the blue box.
    for (uint32_t i = 0; i < 6; ++i) {
        top = std::min(top, list.vertices[list.indices[i]].position.y);
        bottom = std::max(bottom, list.vertices[list.indices[i]].position.y);
    }
    EXPECT_EQ(top, 20);
    EXPECT_EQ(bottom, 60);
}

TEST_F(GuiTest, AnOverlayCanvasCoversThePassAndThePassIsDeafWhileTheInputIsCaptured)
{
    // A screen fade drawn by the pass lies over the ordinary canvases and under the overlay's.
    const auto under = std::make_shared<CpuImage>();
    const auto fade = Gui::MakeTexture({0, 0, 0, 1});
    const auto over = std::make_shared<CpuImage>();
    // The two raw images have no pixels; they only serve as identities to be found again in the
    // draw list.
    MakeRect("under", *canvasObject, {0, 0}, {100, 100}).AddComponent<RawImage>().image = under;
    SceneObject& overlay = MakeCanvas("Overlay", /*order=*/-5); // the switch, not the order, puts it on top
    overlay.GetComponent<Canvas>()->overImmediateMode = true;
    MakeRect("over", overlay, {0, 0}, {100, 100}).AddComponent<RawImage>().image = over;
    Pass({}, [&] { Gui::DrawTexture({0, 0, 1280, 720}, fade); });
    DrawList2D list;
    Ui::DrawFrame(list);
    // Flat commands without an image are left out, so only the order of the three pictures is
    // compared.
    std::vector<std::shared_ptr<CpuImage>> order;
    for (const DrawCommand2D& c : list.commands)
        if (c.image)
            order.push_back(c.image);
    EXPECT_EQ(order, (std::vector<std::shared_ptr<CpuImage>>{under, fade, over}));

    // Under a capture the pass's controls are drawn and hear nothing.
    const GuiRect r{100, 100, 120, 40};
    // Starts as true, so the false below has to come from the button itself.
    bool clicked = true;
    Input::SetCaptured(true);
    Pass({Mouse({150, 120}, true, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    Input::SetCaptured(false);
    EXPECT_FALSE(clicked);
    Pass({Mouse({150, 120}, true, true, false)}, [&] { clicked = Gui::Button(r, "Go"); });
    EXPECT_TRUE(clicked);
}

TEST_F(GuiTest, TextFieldsAndSlidersEditTheirValues)
{
    std::string name = "Ke";
    const GuiRect field{100, 100, 200, 30};
    // This click gives the field the focus; the passes that follow need no pointer to type into
    // it. The field returns the edited text, so the result must be stored each time.
    Pass({Mouse({150, 110}, true, true, false)}, [&] { name = Gui::TextField(field, name, 4); });
    typed = "nshiro";
    Pass({}, [&] { name = Gui::TextField(field, name, 4); });
    EXPECT_EQ(name, "Kens") << "typed into the focused field, up to its length";
    typed.clear();
    // Both keys arrive in one pass: the first takes away the "s", the second gives up the focus,
    // so the "x" sent next is ignored.
    keys = {UiKey::Backspace, UiKey::Return};
    Pass({}, [&] { name = Gui::TextField(field, name, 4); });
    keys.clear();
    typed = "x";
    Pass({}, [&] { name = Gui::TextField(field, name, 4); });
    EXPECT_EQ(name, "Ken") << "Return ended typing";
    typed.clear();

    float v = 0.5f;
    const GuiRect track{100, 200, 218, 20}; // 200 pixels of travel with an 18-pixel thumb
    Pass({Mouse({109, 210}, true, false, true)}, [&] { v = Gui::HorizontalSlider(track, v, 0, 10); });
    EXPECT_NEAR(v, 0, 1e-4f);
    // The thumb's centre travels from 109 to 309, so 159 is a quarter of the way and gives 2.5.
    // The pointer's y of 500 is far off the track.
    Pass({Mouse({159, 500}, false, false, true)}, [&] { v = Gui::HorizontalSlider(track, v, 0, 10); });
    EXPECT_NEAR(v, 2.5f, 1e-4f) << "held: follows x anywhere";
    Pass({Mouse({309, 210}, false, true, false)}, [&] { v = Gui::HorizontalSlider(track, v, 0, 10); });
    EXPECT_NEAR(v, 10, 1e-4f);
    Pass({Mouse({159, 210})}, [&] { v = Gui::HorizontalSlider(track, v, 0, 10); });
    EXPECT_NEAR(v, 10, 1e-4f) << "let go";
}

TEST_F(GuiTest, TheDriverFindsElementsByNameAndSeesWhichTextsAreShown)
{
    SceneObject& panel = MakeRect("Panel", *canvasObject, {100, 50}, {200, 100});
    // The last argument anchors the button to the panel's lower left corner. The panel is centred
    // on 740, 410 and measures 200x100, which puts the button's centre at 640, 360.
    SceneObject& button = MakeRect("Play", panel, {0, 0}, {80, 30}, {0, 0});
    button.AddComponent<Image>();
    SceneObject& label = MakeRect("Label", button, {0, 0}, {200, 30});
    Text& text = label.AddComponent<Text>();
    text.text = "Select Your Character";
    const auto centre = UiQuery::FindElementCenter("Panel/Play");
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(*centre, glm::vec2(640 + 100 - 100, 360 + 50 - 50));
    EXPECT_EQ(UiQuery::FindElementCenterTopDown("Play")->y, 720 - 360);
    // The element exists, but a path must match its parents too.
    EXPECT_FALSE(UiQuery::FindElementCenter("Other/Play").has_value());
    EXPECT_FALSE(UiQuery::FindElementCenter("Missing").has_value());

    EXPECT_TRUE(UiQuery::IsTextShown("Your Character"));
    panel.AddComponent<CanvasGroup>().alpha = 0; // faded out
    EXPECT_FALSE(UiQuery::IsTextShown("Your Character"));
    panel.GetComponent<CanvasGroup>()->alpha = 1;
    panel.rectTransform()->anchoredPosition = {2000, 0}; // off screen
    EXPECT_FALSE(UiQuery::IsTextShown("Your Character"));
    panel.rectTransform()->anchoredPosition = {0, 0};
    // Only the label's parent is switched off, which must hide the text as well.
    button.SetActive(false);
    EXPECT_FALSE(UiQuery::IsTextShown("Your Character"));
    EXPECT_FALSE(UiQuery::FindElementCenter("Play").has_value()) << "inactive elements are not found";

    // The text query also covers what the last immediate-mode pass drew, not just the canvases.
    Pass({}, [] { Gui::Label({0, 0, 300, 30}, "Paused"); });
    EXPECT_TRUE(UiQuery::IsTextShown("Paused"));
}

} // namespace

} // namespace UiTest
