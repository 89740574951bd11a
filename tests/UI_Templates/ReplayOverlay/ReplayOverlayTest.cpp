// The replay overlay: its state buttons stand under the battle overlay's life bar and name, and its rows at the
// bottom of the screen above a shown bottom banner, at every supported screen size, so that nothing covers them and
// a touch on the banner reaches none of them; nothing is
// drawn over the pause menu; the touch pad stands aside during playback; the buffer field keeps only digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/RectLayout.h"
#include "Scripts/FakeAdvertising.h"
#include "Scripts/SceneTypes.h"
#include "UI_Templates/DefaultBattleGUI.h"
#include "UI_Templates/DefaultReplayGUI.h"
#include "UI_Templates/OverlayPass.h"

namespace {

struct ScreenSize
{
    float width, height;
    float Scale() const { return std::min(width / 1280, height / 720); }
};
const ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};

class ReplayOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OverlayPass::ResetWorld();
        Ovak::config = std::make_shared<Ovak3D::GlobalInfo>();
        Ovak::gameRunning = true;
        Ovak::timeScale = 1;
        Ads::AdvertisingFacade::SetCurrent(&ads);
        // The interface root: its scale is the overlay's design unit.
        auto& root = Platform::SceneObject::Create("Canvas", nullptr, true);
        auto& scaler = root.AddComponent<Platform::CanvasScaler>();
        scaler.uiScaleMode = Platform::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1280, 720};
        scaler.screenMatchMode = Platform::ScreenMatchMode::Expand;
        Ovak::canvas = &root.AddComponent<Platform::Canvas>();
        overlay = &Platform::SceneObject::Create("Replay").AddComponent<Ovak3D::DefaultReplayGUI>();
        overlay->showConsoleMessages = false;
    }
    void TearDown() override
    {
        Ads::AdvertisingFacade::SetCurrent(nullptr);
        Platform::Gui::Reset();
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    // One pass at the given size with the bottom banner shown; a mouse click at `click` (top-left pixels) if given.
    // Returns the lowest pixel row that anything was drawn on.
    float Pass(ScreenSize size, std::optional<glm::vec2> click = std::nullopt)
    {
        // The house banner: 560 by 64 canvas units at the middle of the bottom edge, on a canvas that scales a
        // 1280x720 design to cover the screen.
        ads.bottomBannerHeight = 64 * size.Scale();
        const Platform::UiFrameInput input = OverlayPass::Input({size.width, size.height}, click);
        Ovak::canvas->UpdateLayout(input.screenSize);
        Platform::Gui::BeginPass(input);
        overlay->OnGUI();
        Platform::Gui::EndPass();
        float lowest = 0;
        for (const auto& vertex : Platform::Gui::DrawList().vertices)
            lowest = std::max(lowest, vertex.position.y);
        return lowest;
    }

    // A paused playback of a few recorded frames, with a second track: every playback row is drawn.
    void StartPausedPlayback()
    {
        overlay->recordedFrames->resize(5);
        overlay->track2->resize(5);
        overlay->currentRecFrame = 2;
        overlay->isPlayback = true;
        overlay->isPlaying = false;
    }

    GameTest::FakeAdvertising ads;
    Ovak3D::DefaultReplayGUI* overlay = nullptr;
};

TEST_F(ReplayOverlay, NoRowLiesUnderTheBottomBannerAtAnySupportedSize)
{
    for (const ScreenSize size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const float bannerTop = size.height - 64 * size.Scale();
        overlay->isPlayback = false;
        overlay->recordedFrames->resize(3);
        EXPECT_LE(Pass(size), bannerTop) << "recording rows";
        const std::vector<std::string> recording = Platform::Gui::DrawnTexts();
        EXPECT_NE(std::find(recording.begin(), recording.end(), "Replay"), recording.end());

        StartPausedPlayback();
        const float lowest = Pass(size);
        const std::vector<std::string> texts = Platform::Gui::DrawnTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Rec 2"), texts.end());
        EXPECT_LE(lowest, bannerTop) << "playback rows";
        EXPECT_GT(lowest, bannerTop - 40 * size.Scale()) << "the rows stand on the banner, not far above it";

        // A tap on the banner, across the frame slider's columns, leaves the frame where it was.
        Pass(size, glm::vec2{size.width / 2, size.height - 8 * size.Scale()});
        EXPECT_EQ(overlay->currentRecFrame, 2);
    }
}

TEST_F(ReplayOverlay, TheStateButtonsStandUnderTheLifeBarAndNameAtAnySupportedSize)
{
    static const bool registered = [] {
        GameLayer::RegisterSceneTypes();
        return true;
    }();
    (void)registered;
    auto battle = Platform::AssetDatabase::Main().Load<Platform::Template>("ui/BattleOverlay.json");
    ASSERT_TRUE(battle);
    Platform::SceneObject& hud = Platform::Instantiate(*battle, &Ovak::canvas->gameObject().transform());
    hud.SetActive(true);
    auto* gui = hud.GetComponent<Ovak3D::DefaultBattleGUI>();
    ASSERT_NE(gui, nullptr);
    Ovak::battleGUI = gui;
    overlay->enableRecordingControls = false; // only the two state buttons are drawn
    for (const ScreenSize size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        Pass(size);
        Platform::RectLayout::PlaceTree(*Ovak::canvas->gameObject().rectTransform());
        Pass(size);
        float highest = size.height;
        for (const auto& vertex : Platform::Gui::DrawList().vertices)
            highest = std::min(highest, vertex.position.y);
        // World rectangles count from the bottom left; the drawn vertices from the top left.
        float band = 0;
        for (const Platform::Component* widget :
             {static_cast<const Platform::Component*>(gui->player1GUI.lifeBar.Get()),
              static_cast<const Platform::Component*>(gui->player1GUI.name.Get())}) {
            ASSERT_NE(widget, nullptr);
            const Platform::UiRect area = Platform::RectLayout::WorldRect(*widget->gameObject().rectTransform());
            if (area.x < 170 * size.Scale())
                band = std::max(band, size.height - area.y);
        }
        // On a wide screen the life bar may begin right of the buttons: then they keep the corner.
        if (size.width == 1280) {
            EXPECT_GT(band, 0) << "the life bar reaches over the buttons' column";
        }
        EXPECT_GE(highest, band) << "the buttons lie under the life bar and the name";
        EXPECT_LT(highest, band + 30 * size.Scale()) << "and right under them";
    }
}

TEST_F(ReplayOverlay, WithoutABannerTheRowsKeepTheirPlaceAtTheScreensEdgeInDesignUnits)
{
    Ads::AdvertisingFacade::SetCurrent(nullptr);
    StartPausedPlayback();
    // The ">>" button at (190, H - 50, 50, 40) design units, pressed at its centre: each press steps one frame.
    int32_t frame = overlay->currentRecFrame;
    for (const ScreenSize size : {kSizes[0], kSizes[1]}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const float unit = size.Scale();
        Pass(size, glm::vec2{215 * unit, size.height - 30 * unit});
        EXPECT_EQ(overlay->currentRecFrame, ++frame);
    }
}

TEST_F(ReplayOverlay, NothingIsDrawnOverThePauseMenu)
{
    StartPausedPlayback();
    Pass(kSizes[0]);
    EXPECT_FALSE(Platform::Gui::DrawnTexts().empty());
    Ovak::PauseGame(true);
    Pass(kSizes[0]);
    EXPECT_TRUE(Platform::Gui::DrawnTexts().empty());
    Ovak::PauseGame(false);
    Pass(kSizes[0]);
    EXPECT_FALSE(Platform::Gui::DrawnTexts().empty());
}

TEST_F(ReplayOverlay, TheTouchPadStandsAsideDuringPlaybackOnly)
{
    auto& kit = Platform::SceneObject::Create("Touch Kit");
    auto& pad = Platform::SceneObject::Create("Controls", &kit.transform());
    Ovak::legacyTouchKitPrefab = &kit;

    overlay->recordedFrames->resize(5);
    Pass(kSizes[0]);
    EXPECT_TRUE(pad.activeSelf()) << "recording needs the pad";
    StartPausedPlayback();
    Pass(kSizes[0]);
    EXPECT_FALSE(pad.activeSelf()) << "the frame slider runs through the pad's buttons";

    // The pause menu shows the pad again when it closes; playback puts it aside once more.
    Ovak::PauseGame(true);
    Pass(kSizes[0]);
    pad.SetActive(true);
    Ovak::PauseGame(false);
    Pass(kSizes[0]);
    EXPECT_FALSE(pad.activeSelf());

    overlay->isPlayback = false;
    Pass(kSizes[0]);
    EXPECT_TRUE(pad.activeSelf()) << "back once playback ends";

    // A pad hidden by someone else is left hidden; one hidden by playback comes back when the overlay goes.
    pad.SetActive(false);
    Pass(kSizes[0]);
    EXPECT_FALSE(pad.activeSelf());
    pad.SetActive(true);
    overlay->isPlayback = true;
    Pass(kSizes[0]);
    overlay->gameObject().SetActive(false);
    EXPECT_TRUE(pad.activeSelf());
}

TEST_F(ReplayOverlay, TheBufferFieldKeepsOnlyDigits)
{
    overlay->TypeBufferSize("12a3");
    EXPECT_EQ(overlay->maxBuffer, 123);
    overlay->TypeBufferSize("");
    EXPECT_EQ(overlay->maxBuffer, 123) << "an empty field leaves the buffer as it was";
    overlay->TypeBufferSize("abc");
    EXPECT_EQ(overlay->maxBuffer, 123);
}

} // namespace
