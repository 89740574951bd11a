// The battle overlay: round marks by mode, bars that glide towards the real life, the low-life panel, alerts and
// their lives, the clock's text and frame, the portraits of costumes, and where each game mode goes after the battle.
#include <gtest/gtest.h>

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/ModeOptions.h"
#include "Core/Input/OvakController.h"
#include "Core/Input/OvakInput.h"
#include "Core/Manager/ChallengeMode.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Registration.h"
#include "Scripts/FakeAdvertising.h"
#include <nlohmann/json.hpp>

#include "Platform/Render/Texture.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "UI_Templates/BattleRoadScreens.h"
#include "UI_Templates/DefaultBattleGUI.h"
#include "UI_Templates/Registration.h"

using FPLibrary::Fix64;
using Ovak3D::DefaultBattleGUI;

namespace {

// Parses the JSON text and wraps it as a template, so a test can register a screen without an
// asset on disk. Malformed text throws from the parse and fails the test that passed it.
std::shared_ptr<Platform::Template> TemplateOf(const char* text)
{
    auto tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    auto made = std::make_shared<Platform::Template>();
    made->path = "test.json";
    // The template holds its tree as an untyped pointer. This shared pointer points at the JSON
    // object and shares ownership with `tree`, so the parsed document lives as long as the
    // template does.
    made->tree = std::shared_ptr<const void>(tree, tree.get());
    return made;
}

// Each test starts from two fighters at full life, wired as each other's opponents, and an overlay
// whose widgets are bare objects built in code rather than loaded from an asset. Tests change the
// fighters, the match manager or the config directly, then call the overlay's hooks or `Steps`,
// and read the result from the widgets.
class Overlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both resets come before anything is created: the objects below live in the scene and are
        // reached through Ovak's statics, so leftovers of an earlier test would mix with them.
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        Platform::RegisterSceneComponents();
        Ovak3D::RegisterCoreTypes();
        UITemplates::RegisterComponents();
        Ovak::config = std::make_shared<Ovak3D::GlobalInfo>();
        Ovak::config->selectedLanguage = std::make_shared<Ovak3D::LanguageOptions>();
        // One step is a sixtieth of a second, which is why the tests count 60 steps as one second.
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        Ovak::timeScale = 1;
        Ads::AdvertisingFacade::SetCurrent(&ads);
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::MatchManager = &game.AddComponent<Ovak3D::MatchManager>();
        one = &Fighter("Ash", 1);
        two = &Fighter("Bram", 2);
        // The links must go both ways: an alert for one fighter reports hits that are stored on
        // the other.
        one->opControlsScript = two;
        two->opControlsScript = one;

        Platform::SceneObject& root = Platform::SceneObject::Create("Battle", nullptr, true);
        gui = &root.AddComponent<DefaultBattleGUI>();
        gui->inputViewerBuffer = 2;
        for (DefaultBattleGUI::PlayerGUI* side : {&gui->player1GUI, &gui->player2GUI}) {
            side->lifeBar = &Widget<Platform::Image>(root, "Life");
            side->alert.text = &Widget<Platform::Text>(root, "Alert");
            // An alert slides towards this place, so its x position, compared with 100, tells how
            // far it has come.
            side->alert.finalPosition = {100, 0, 0};
            // Three marks a side cover the larger case, where every round of a three-round match
            // has its own mark.
            for (int i = 0; i < 3; ++i)
                side->wonRoundsImages.push_back(&Widget<Platform::Image>(root, "Mark"));
        }
        gui->mainAlert.text = &Widget<Platform::Text>(root, "Main");
        gui->timer = &Widget<Platform::Text>(root, "Clock");
        gui->redpanel = &Platform::SceneObject::Create("Red", &root.transform(), true);
        gui->redpanel->SetActive(false);
        // Each state gets a sprite object of its own. The tests compare pointers, so a shared or
        // null sprite would make won, lost and unfinished look alike.
        for (auto* sprite : {&gui->wonRounds.NotFinishedRounds, &gui->wonRounds.WonRounds, &gui->wonRounds.LostRounds})
            *sprite = std::make_shared<Platform::Sprite>();
        // Comes last, when the widgets and sprites are already in place for it to use.
        gui->OnShow();
    }
    void TearDown() override
    {
        // The facade was given the address of a fixture member, so it has to let go before the
        // fixture is destroyed.
        Ads::AdvertisingFacade::SetCurrent(nullptr);
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    // Makes a fighter whose current life equals its maximum of 1000, so a life of 200 fills a
    // fifth of the bar.
    Ovak3D::ControlsScript& Fighter(const char* name, int32_t player)
    {
        auto info = std::make_shared<Ovak3D::CharacterInfo>();
        info->characterName = name;
        info->lifePoints = 1000;
        auto& controls = Platform::SceneObject::Create(name).AddComponent<Ovak3D::ControlsScript>();
        controls.myInfo = info;
        controls.playerNum = player;
        controls.lifeInfo.currentValue = 1000;
        return controls;
    }

    template <class T>
    T& Widget(Platform::SceneObject& root, const char* name)
    {
        return Platform::SceneObject::Create(name, &root.transform(), true).AddComponent<T>();
    }

    // Advances the overlay and the delayed actions together, one fixed step at a time. No input is
    // passed in; a test that needs a button writes it to OvakInput first. The match manager is not
    // stepped here, so tests set its state themselves.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            gui->DoFixedUpdate(nullptr, nullptr, nullptr, nullptr);
            Ovak::ExecuteLocalDelayedActions();
        }
    }

    // Counts the marks by their own active flag. The image list always holds three, so its size
    // says nothing about how many are shown.
    int ShownMarks(const DefaultBattleGUI::PlayerGUI& side)
    {
        int shown = 0;
        for (const auto& mark : side.wonRoundsImages)
            shown += mark->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    GameTest::FakeAdvertising ads;
    DefaultBattleGUI* gui = nullptr;
    Ovak3D::ControlsScript* one = nullptr;
    Ovak3D::ControlsScript* two = nullptr;
};

// Two wins decide three rounds, hence two marks in the default mode. The mark count is worked out
// in OnGameBegin, so the battle has to begin again after the mode changes.
TEST_F(Overlay, AThreeRoundMatchShowsTwoMarksForWinsOrThreeForEveryRound)
{
    gui->OnGameBegin(one, two, nullptr);
    EXPECT_EQ(ShownMarks(gui->player1GUI), 2);
    EXPECT_EQ(ShownMarks(gui->player2GUI), 2);
    gui->wonRounds.VisibleImages = Ovak3D::VisibleImages::AllRounds;
    gui->OnGameBegin(one, two, nullptr);
    EXPECT_EQ(ShownMarks(gui->player1GUI), 3);

    // Player two takes round one while all rounds are shown: slot 0 gets the won sprite on the
    // winner's side and the lost sprite on the loser's.
    two->roundsWon = 1;
    Ovak::MatchManager->currentRound = 1;
    gui->OnRoundEnd(two, one);
    EXPECT_EQ(gui->player2GUI.wonRoundsImages[0]->sprite, gui->wonRounds.WonRounds);
    EXPECT_EQ(gui->player1GUI.wonRoundsImages[0]->sprite, gui->wonRounds.LostRounds);
}

TEST_F(Overlay, TheKnockOutThatOpensTheFinisherWindowAnnouncesTheWinOnlyOnceTheWindowHasClosed)
{
    gui->OnGameBegin(one, two, nullptr);
    Ovak3D::MatchManager& match = *Ovak::MatchManager;
    // Second win in round two, so the mark to change is index 1. The winner still has all 1000
    // life, so a perfect round would be due an announcement if the finisher did not hold it back.
    two->roundsWon = 2;
    match.currentRound = 2;
    match.finisherPlayed = true; // the window opened, and the match runs on
    match.matchState = Ovak3D::MatchState::Fight;
    gui->OnRoundEnd(two, one);
    EXPECT_EQ(gui->player2GUI.wonRoundsImages[1]->sprite, gui->wonRounds.WonRounds) << "the round is marked";
    EXPECT_EQ(gui->mainAlert.text->text, "") << "neither the perfect round nor the win shows over the finisher";

    two->roundsWon = 3;
    // The same hook runs a second time, and now the state is EndMatch: that is what lets the win
    // text through, although `finisherPlayed` is still set.
    match.matchState = Ovak3D::MatchState::EndMatch;
    gui->OnRoundEnd(two, one);
    EXPECT_EQ(gui->mainAlert.text->text, "Bram wins!");
}

// The panel follows the gliding value, not the real life: after the first second the real life is
// already 200, yet the bar stands at 500 and the panel is still hidden.
TEST_F(Overlay, TheBarGlidesDownAtFiveHundredAndUpAtNineHundredAndTheRedPanelFollowsPlayerOne)
{
    gui->OnGameBegin(one, two, nullptr);
    one->lifeInfo.currentValue = 200;
    Steps(60);
    EXPECT_NEAR(gui->player1.targetLife, 500, 1) << "one second at 500 a second";
    EXPECT_FALSE(gui->redpanel->activeSelf());
    // Another 500 would take the bar from 500 to 0, so this second proves that it stops at the
    // real life of 200.
    Steps(60);
    EXPECT_FLOAT_EQ(gui->player1.targetLife, 200) << "never below the real life";
    EXPECT_TRUE(gui->redpanel->activeSelf());
    EXPECT_FLOAT_EQ(gui->player1GUI.lifeBar->fillAmount, 0.2f);
    one->lifeInfo.currentValue = 1000;
    // Half a second at 900 a second adds 450, and 200 + 450 = 650. The tolerance of 1 absorbs the
    // rounding of many small steps.
    Steps(30);
    EXPECT_NEAR(gui->player1.targetLife, 650, 1);
    EXPECT_FALSE(gui->redpanel->activeSelf());
}

TEST_F(Overlay, AlertsLiveTheirTimeAndPlaceholdersAreFilledIn)
{
    gui->OnGameBegin(one, two, nullptr);
    const Ovak3D::LanguageOptions& language = *Ovak::config->selectedLanguage;
    // A text that matches none of the language's own lines gets the long timer. With no fighter
    // given, the alert goes to the main text.
    Ovak::FireAlert("Something odd", nullptr);
    EXPECT_EQ(gui->mainAlertTimer, 60);
    // The new alert replaces the timer instead of adding to it: 1, not 61.
    Ovak::FireAlert(language.fight, nullptr);
    EXPECT_EQ(gui->mainAlertTimer, 1);

    // The combo is set on player two while the alert is for player one: the name comes from the
    // addressed fighter, the hits and damage from the opponent. Damage is cut to a whole number,
    // so 123.75 reads 123 and not 124.
    two->comboHits = 4;
    two->comboDamage = Fix64(123.75);
    Ovak::FireAlert("%character%: %hits% hits, %damage% damage", one);
    EXPECT_EQ(gui->player1GUI.alert.text->text, "Ash: 4 hits, 123 damage");
    Steps(60);
    EXPECT_GT(gui->player1GUI.alert.text->transform().localPosition.x, 99) << "the alert slid to its place";
    // 60 + 61 = 121 steps, one more than two seconds, so the alert has surely run out.
    Steps(61);
    EXPECT_EQ(gui->player1GUI.alert.text->text, "") << "a player's alert lives two seconds";
}

// The first two cases only agree under half-to-even: 98.5 goes down to 98 and 97.5 goes up to 98.
// Rounding halves up would show 99 for the first. An infinite time has its own symbol instead of
// digits.
TEST_F(Overlay, TheClockShowsWholeSecondsRoundingHalvesToEven)
{
    EXPECT_EQ(DefaultBattleGUI::ClockText(98.5f), "98");
    EXPECT_EQ(DefaultBattleGUI::ClockText(97.5f), "98");
    EXPECT_EQ(DefaultBattleGUI::ClockText(12.4f), "12");
    EXPECT_EQ(DefaultBattleGUI::ClockText(INFINITY), "\xE2\x88\x9E");
}

// Here the clock sits inside an image of its own, unlike in the fixture, where its parent is the
// overlay's root.
TEST_F(Overlay, WithoutARoundClockTheClockGoesWithItsFrame)
{
    Platform::SceneObject& frame = Platform::SceneObject::Create("Clock Frame", &gui->transform(), true);
    frame.AddComponent<Platform::Image>();
    gui->timer = &Platform::SceneObject::Create("Time", &frame.transform(), true).AddComponent<Platform::Text>();
    // Off comes first, so the second pass also proves that OnGameBegin brings a hidden clock and
    // frame back.
    for (const bool hasTimer : {false, true}) {
        Ovak::config->roundOptions.hasTimer = hasTimer;
        gui->OnGameBegin(one, two, nullptr);
        EXPECT_EQ(gui->timer->gameObject().activeSelf(), hasTimer);
        EXPECT_EQ(frame.activeSelf(), hasTimer);
    }
    // Hiding the frame must stop there: the root that carries the overlay itself stays active.
    EXPECT_TRUE(gui->gameObject().activeSelf());
}

TEST_F(Overlay, AChallengesClockCountsDownItsOwnTimeLimitAndOneWithoutALimitShowsNoClock)
{
    Ovak::gameMode = Ovak3D::GameMode::ChallengeMode;
    // The round clock is on throughout, so whether a clock shows below depends on the challenge's
    // own setting.
    Ovak::config->roundOptions.hasTimer = true;
    Ovak::config->challengeModeOptions.resize(2);
    Ovak::config->challengeModeOptions[0].enableTimer = true;
    Ovak::config->challengeModeOptions[0].timer = 15;
    auto& challenge = Platform::SceneObject::Create("Challenge").AddComponent<Ovak3D::ChallengeMode>();
    Ovak::challengeMode = &challenge;
    Ovak3D::ChallengeMode::SetCurrentChallenge(0);
    gui->OnGameBegin(one, two, nullptr);
    EXPECT_TRUE(gui->timer->gameObject().activeSelf());
    EXPECT_EQ(gui->timer->text, "15");
    challenge.isRunning = true;
    // 15 - 5.4 = 9.6, shown as 10. The 99 passed to OnTimer is a decoy that must not appear in a
    // challenge.
    challenge.currentTimer = Fix64(5.4);
    gui->OnTimer(Fix64(99));
    EXPECT_EQ(gui->timer->text, "10");
    // 15 - 16 is below zero, and the clock stops at 0 instead of showing -1.
    challenge.currentTimer = Fix64(16);
    gui->OnTimer(Fix64(99));
    EXPECT_EQ(gui->timer->text, "0");
    challenge.isRunning = false; // a run ended: its time is reset, the clock keeps its last value
    // Computing from this reset time would bring back 15, so the clock must not be updated once
    // the run has stopped.
    challenge.currentTimer = 0;
    gui->OnTimer(Fix64(99));
    EXPECT_EQ(gui->timer->text, "0");

    Ovak3D::ChallengeMode::SetCurrentChallenge(1);
    gui->OnGameBegin(one, two, nullptr);
    EXPECT_FALSE(gui->timer->gameObject().activeSelf());
}

TEST_F(Overlay, EachPortraitShowsTheCostumeItsFighterWears)
{
    auto own = std::make_shared<Platform::Texture>();
    auto costume = std::make_shared<Platform::Texture>();
    for (Ovak3D::ControlsScript* fighter : {one, two}) {
        // The info is copied, changed and put back as a whole, so both fighters keep their own
        // name and life beside the new pictures.
        auto info = std::make_shared<Ovak3D::CharacterInfo>(*fighter->myInfo);
        info->profilePictureSmall = own;
        info->alternativeCostumes.resize(2);
        info->alternativeCostumes[0].profilePictureSmall = costume;
        fighter->myInfo = info;
    }
    gui->player1GUI.portrait = &Widget<Platform::Image>(gui->gameObject(), "Portrait 1");
    gui->player2GUI.portrait = &Widget<Platform::Image>(gui->gameObject(), "Portrait 2");
    struct Case
    {
        bool isAlt;
        int32_t costume;
        std::shared_ptr<Platform::Texture> shown;
    };
    // The second costume has no picture of its own: the fighter's stands in.
    for (const Case& c : {Case{true, 0, costume}, Case{true, 1, own}, Case{false, 0, own}}) {
        // Only player two changes costume. Player one must show its own picture in each case,
        // which catches a portrait that reads the wrong fighter. The last case keeps index 0 but
        // clears `isAlt`: the index alone selects nothing.
        two->isAlt = c.isAlt;
        two->selectedCostume = c.costume;
        gui->OnGameBegin(one, two, nullptr);
        // The checks below read through both sprites, so a missing one has to end the test here.
        ASSERT_TRUE(gui->player1GUI.portrait->sprite && gui->player2GUI.portrait->sprite);
        EXPECT_EQ(gui->player1GUI.portrait->sprite->texture, own);
        EXPECT_EQ(gui->player2GUI.portrait->sprite->texture, c.shown) << c.isAlt << " " << c.costume;
    }
}

TEST_F(Overlay, StartPressedDuringTheFightTogglesThePauseOncePerPress)
{
    // A screen with no content is enough: the test only asks whether the overlay holds an open
    // pause screen.
    Ovak::config->gameGUI.pauseScreen = TemplateOf(R"({"name": "Pause", "components": [{"type": "OvakScreen"}]})");
    gui->OnGameBegin(one, two, nullptr);
    // Writes player one's newest input entry. The reset first clears the earlier press, so each
    // step sees either a fresh press or a held button, never a leftover of the last one.
    auto press = [](bool pressedNow, bool held) {
        Ovak3D::OvakInput::Reset();
        auto& start = Ovak3D::OvakInput::playerInput[0];
        start.buttonDownOnce.back() = pressedNow;
        start.buttonDown.back() = held;
    };

    Ovak::MatchManager->matchState = Ovak3D::MatchState::RoundBegin;
    press(true, false);
    Steps(1);
    EXPECT_FALSE(Ovak::IsPaused()) << "not during the round's intro";

    Ovak::MatchManager->matchState = Ovak3D::MatchState::Fight;
    press(true, false);
    Steps(1);
    EXPECT_TRUE(Ovak::IsPaused());
    EXPECT_TRUE(gui->pause) << "the pause screen is open";
    // Only the held flag is set in these steps; a toggle that read it would flip the pause three
    // times and end up unpaused.
    for (int i = 0; i < 3; ++i) {
        press(false, true);
        Steps(1);
    }
    EXPECT_TRUE(Ovak::IsPaused()) << "holding the button does not toggle again";
    // This press arrives while the game is paused, so the overlay has to keep reading start during
    // a pause.
    press(true, false);
    Steps(1);
    EXPECT_FALSE(Ovak::IsPaused());
    EXPECT_FALSE(gui->pause) << "and the pause screen is gone";

    // A challenge lets the player act from its round's start, and start pauses from then on.
    Ovak::gameMode = Ovak3D::GameMode::ChallengeMode;
    Ovak::MatchManager->matchState = Ovak3D::MatchState::RoundBegin;
    // The match state is the same RoundBegin that refused the pause above. In a challenge the
    // input lock decides instead, so only the lock changes between the next two presses.
    Ovak::MatchManager->lockInputs = true;
    press(true, false);
    Steps(1);
    EXPECT_FALSE(Ovak::IsPaused()) << "not while the challenge's intro holds the fighters";
    Ovak::MatchManager->lockInputs = false;
    press(true, false);
    Steps(1);
    EXPECT_TRUE(Ovak::IsPaused());
}

TEST_F(Overlay, AfterTheBattleEachModeGoesItsWay)
{
    struct Case
    {
        Ovak3D::GameMode mode;
        int interstitials;
        int bannersHidden;
    };
    for (const Case& c : {Case{Ovak3D::GameMode::VersusMode, 1, 0}, Case{Ovak3D::GameMode::TrainingMode, 0, 1},
                          Case{Ovak3D::GameMode::StoryMode, 1, 0}}) {
        // The fake keeps its record across the cases, so without this the counts would add up from
        // mode to mode.
        ads.calls.clear();
        Ovak::gameMode = c.mode;
        gui->OnGameBegin(one, two, nullptr);
        gui->OnGameEnd(one, two);
        EXPECT_FALSE(gui->isRunning);
        EXPECT_TRUE(gui->player1.winner && !gui->player2.winner);
        // The menu is due on action 210, which is 3.5 seconds at 60 steps a second. Stopping at
        // 209 shows that it does not come early; the single call after the check crosses the line.
        for (int i = 0; i < 209; ++i)
            Ovak::ExecuteLocalDelayedActions();
        EXPECT_EQ(ads.Count("ShowInterstitialAd"), 0) << "the menu waits the show-menu delay";
        Ovak::ExecuteLocalDelayedActions();
        EXPECT_EQ(ads.Count("ShowInterstitialAd"), c.interstitials) << int(c.mode);
        EXPECT_EQ(ads.Count("HideBottomBanner"), c.bannersHidden) << int(c.mode);
    }
}

TEST_F(Overlay, TheVersusResultShowsTheWinPictureOnlyWhenPlayerOneWon)
{
    // `winpng` and `losepng` name the two children by path from the template's root, so the names
    // in `children` must match them.
    Ovak::config->gameGUI.versusModeAfterBattleScreen = TemplateOf(R"({"name": "Result",
        "components": [{"type": "DefaultVersusModeAfterBattleScreen", "winpng": "Result/Win", "losepng": "Result/Lose",
                        "hasFadeOut": false}],
        "children": [{"name": "Win"}, {"name": "Lose"}]})");
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    for (bool playerOneWins : {true, false}) {
        gui->OnGameBegin(one, two, nullptr);
        gui->OnGameEnd(playerOneWins ? one : two, playerOneWins ? two : one);
        // The same 210 steps of delay as in the test above, after which the result screen is the
        // current one.
        for (int i = 0; i < 210; ++i)
            Ovak::ExecuteLocalDelayedActions();
        auto* result = dynamic_cast<Ovak3D::VersusModeAfterBattleScreen*>(Ovak::currentScreen.Get());
        // Guards the dereferences below; it fails if no screen opened or if a screen of another
        // type did.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->winpng->activeSelf(), playerOneWins);
        EXPECT_EQ(result->losepng->activeSelf(), !playerOneWins);
        // Clears the current screen so that the second pass cannot mistake the first result for
        // its own.
        Ovak::HideScreen(Ovak::currentScreen.Get());
    }
}

} // namespace
