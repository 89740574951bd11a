/*
 * Connects the battle, story, challenge and credits screens to the Ovak hub. The base screens turn
 * button presses into hub calls that end a battle or open the next screen. The Default templates
 * add what happens on showing: they fill pictures and names from the hub's current players and
 * stage, and schedule the next step as a delayed action. Nearly all state lives in the hub, so it
 * must be set before a screen opens that reads it. The Describe methods register fields and
 * operations under the names by which they are found from outside.
 */
#include "UI_Templates/BattleRoadScreens.h"

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Render/Components.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "UI_Templates/ScreenHelpers.h"

using FPLibrary::Fix64;
using ScreenHelpers::SetShown;

namespace {

void HideBottomBanner()
{
    // Current() may return null, and then there is no banner to hide.
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->HideBottomBanner();
}

} // namespace

namespace Ovak3D {

void LoadingBattleScreen::StartBattle()
{
    // DefaultLoadingBattleScreen calls this through a delayed action once the preloading time has
    // passed.
    Ovak::StartGame(float(Ovak::config->gameGUI.gameFadeDuration));
}

void LoadingBattleScreen::Describe(Reflect::Fields<LoadingBattleScreen>& f)
{
    f.Base<OvakScreen>().Op("StartBattle", &LoadingBattleScreen::StartBattle);
}

void VersusModeScreen::SelectPlayerVersusPlayer()
{
    Ovak::StartPlayerVersusPlayer();
}

void VersusModeScreen::SelectPlayerVersusCpu()
{
    Ovak::StartPlayerVersusCpu();
}

void VersusModeScreen::SelectCpuVersusCpu()
{
    Ovak::StartCpuVersusCpu();
}

void VersusModeScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void VersusModeScreen::Describe(Reflect::Fields<VersusModeScreen>& f)
{
    using S = VersusModeScreen;
    // The strings are separate from the C++ names, so a renamed method must keep its string for
    // callers that find it by name.
    f.Base<OvakScreen>().Op("SelectPlayerVersusPlayer", &S::SelectPlayerVersusPlayer);
    f.Op("SelectPlayerVersusCpu", &S::SelectPlayerVersusCpu).Op("SelectCpuVersusCpu", &S::SelectCpuVersusCpu);
    f.Op("GoToMainMenu", &S::GoToMainMenu);
}

void VersusModeAfterBattleScreen::SelectOption(int32_t option, int32_t player)
{
    (void)player;
    // Ends the battle before another screen is opened, whatever the option. A value outside 0 to 3
    // therefore ends the battle and opens nothing.
    Ovak::EndGame(true);
    switch (option) {
    case 0:
        // The only option that leaves the bottom banner as it is, because it leads straight into
        // another battle; the other three hide it first.
        Ovak::StartLoadingBattleScreen();
        break;
    case 1:
        HideBottomBanner();
        Ovak::StartCharacterSelectionScreen();
        break;
    case 2:
        HideBottomBanner();
        Ovak::StartStageSelectionScreen();
        break;
    case 3:
        HideBottomBanner();
        Ovak::StartMainMenuScreen();
        break;
    default:
        break;
    }
}

void VersusModeAfterBattleScreen::RepeatBattle()
{
    // The four buttons share SelectOption, and their numbers must stay in step with its cases: 0
    // repeats, 1 goes to the characters, 2 to the stages, 3 to the main menu.
    SelectOption(0, Ovak::GetLocalPlayer());
}

void VersusModeAfterBattleScreen::GoToCharacterSelectionScreen()
{
    SelectOption(1, Ovak::GetLocalPlayer());
}

void VersusModeAfterBattleScreen::GoToStageSelectionScreen()
{
    SelectOption(2, Ovak::GetLocalPlayer());
}

void VersusModeAfterBattleScreen::GoToMainMenu()
{
    SelectOption(3, Ovak::GetLocalPlayer());
}

void VersusModeAfterBattleScreen::OnPlayer1Win()
{
    // The pictures speak for player 1: a win of player 2 shows the losing picture. Both are set
    // each time, so an earlier result cannot stay visible beside the new one.
    SetShown(winpng, true);
    SetShown(losepng, false);
}

void VersusModeAfterBattleScreen::OnPlayer2Win()
{
    SetShown(winpng, false);
    SetShown(losepng, true);
}

void VersusModeAfterBattleScreen::Describe(Reflect::Fields<VersusModeAfterBattleScreen>& f)
{
    using S = VersusModeAfterBattleScreen;
    f.Base<OvakScreen>()("winpng", &S::winpng)("losepng", &S::losepng);
    f.Op("GoToCharacterSelectionScreen", &S::GoToCharacterSelectionScreen).Op("GoToMainMenu", &S::GoToMainMenu);
    f.Op("GoToStageSelectionScreen", &S::GoToStageSelectionScreen).Op("RepeatBattle", &S::RepeatBattle);
    // Called by name by the battle overlay, which knows no screen template.
    f.Op("OnPlayer1Win", &S::OnPlayer1Win).Op("OnPlayer2Win", &S::OnPlayer2Win);
}

void StoryModeContinueScreen::RepeatBattle()
{
    Ovak::StartStoryModeBattle();
}

void StoryModeContinueScreen::GoToGameOverScreen()
{
    Ovak::StartStoryModeGameOverScreen();
}

void StoryModeContinueScreen::Describe(Reflect::Fields<StoryModeContinueScreen>& f)
{
    using S = StoryModeContinueScreen;
    f.Base<StoryModeScreen>()("countDownTime", &S::countDownTime)("countDownDisplay", &S::countDownDisplay);
    f.Op("RepeatBattle", &S::RepeatBattle).Op("GoToGameOverScreen", &S::GoToGameOverScreen);
}

void ChallengeModeScreen::SelectChallenge(int32_t challengeNumber)
{
    // Buttons count from 1 and the hub from 0, so button 1 starts challenge 0.
    Ovak::StartChallengeMode(challengeNumber - 1);
}

void ChallengeModeScreen::GoToMainMenu()
{
    Ovak::StartMainMenuScreen();
}

void ChallengeModeScreen::Describe(Reflect::Fields<ChallengeModeScreen>& f)
{
    f.Base<OvakScreen>().Op("SelectChallenge", &ChallengeModeScreen::SelectChallenge);
    f.Op("GoToMainMenu", &ChallengeModeScreen::GoToMainMenu);
}

void ChallengeModeAfterBattleScreen::GoToMainMenu()
{
    Ovak::EndGame(true);
    Ovak::StartMainMenuScreen();
    // Lifts any pause last, after the battle has been ended and the menu requested.
    Ovak::PauseGame(false);
}

void ChallengeModeAfterBattleScreen::RepeatChallenge()
{
    // Leaves the hub's current challenge untouched, so the same one is loaded again.
    Ovak::StartLoadingBattleScreen();
}

void ChallengeModeAfterBattleScreen::NextChallenge()
{
    // The hub moves on and sets the challenge's variables before the loading screen is opened,
    // because that screen reads the players and the stage from the hub when it is shown.
    Ovak::NextChallenge();
    Ovak::SetChallengeVariables(-1);
    Ovak::StartLoadingBattleScreen();
}

void ChallengeModeAfterBattleScreen::Describe(Reflect::Fields<ChallengeModeAfterBattleScreen>& f)
{
    using S = ChallengeModeAfterBattleScreen;
    f.Base<OvakScreen>().Op("GoToMainMenu", &S::GoToMainMenu).Op("RepeatChallenge", &S::RepeatChallenge);
    f.Op("NextChallenge", &S::NextChallenge);
}

void CreditsScreen::GoToMainMenuScreen()
{
    Ovak::StartMainMenuScreen();
}

void CreditsScreen::Describe(Reflect::Fields<CreditsScreen>& f)
{
    f.Base<OvakScreen>().Op("GoToMainMenuScreen", &CreditsScreen::GoToMainMenuScreen);
}

} // namespace Ovak3D

// ---- templates ----------------------------------------------------------------------------------------------------

void DefaultLoadingBattleScreen::OnShow()
{
    LoadingBattleScreen::OnShow();
    ScreenHelpers::PlaceMainCamera({0, 9, -46}, {0, 0, 0});
    // Looked up anew each time the screen is shown, replacing any earlier value. It may be null,
    // hence the tests below.
    customCharacterSelection = ScreenHelpers::FindCompanion();
    if (const auto p1 = Ovak::GetPlayer1()) {
        // The picture is fetched for the chosen costume. When the character has none, or the
        // screen has no portrait, the image keeps what it showed before.
        if (const auto picture = p1->ProfilePictureBig(Ovak::CostumeOf(1)); portraitPlayer1 && picture)
            portraitPlayer1->sprite = ScreenHelpers::WholeSprite(picture);
        if (namePlayer1)
            namePlayer1->text = p1->characterName;
    }
    if (const auto p2 = Ovak::GetPlayer2()) {
        // Of the companion's right-hand previews, those named exactly like player 2's character
        // are shown and the rest hidden. A null entry yields false before its name is read.
        if (customCharacterSelection)
            for (const auto& preview : customCharacterSelection->rightplayers)
                SetShown(preview, preview && preview->name == p2->characterName);
        if (const auto picture = p2->ProfilePictureBig(Ovak::CostumeOf(2)); portraitPlayer2 && picture)
            portraitPlayer2->sprite = ScreenHelpers::WholeSprite(picture);
        if (namePlayer2)
            namePlayer2->text = p2->characterName;
    }
    // Without a selected stage, the screenshot and the stage name keep what the scene gave them.
    if (const auto& stage = Ovak::config->selectedStage) {
        if (screenshotStage && stage->screenshot)
            screenshotStage->sprite = ScreenHelpers::WholeSprite(stage->screenshot);
        if (nameStage)
            nameStage->text = stage->stageName;
    }
    // Both delays start now and do not wait for each other. The preload comes before the battle
    // only while delayBeforePreload is shorter than the preloading time.
    Ovak::DelayLocalAction(Ovak::Action(this, &DefaultLoadingBattleScreen::Preload), Fix64(delayBeforePreload));
    // StartBattle belongs to the base class, so the object is cast to that class to match the
    // member pointer.
    Ovak::DelayLocalAction(Ovak::Action(static_cast<LoadingBattleScreen*>(this), &LoadingBattleScreen::StartBattle),
                           Ovak::config->_preloadingTime);
    if (customCharacterSelection)
        customCharacterSelection->disablescene();
}

void DefaultLoadingBattleScreen::Preload()
{
    // A member of its own, because the delayed action is bound to an object and one of its
    // methods.
    Ovak::PreloadBattle();
}

void DefaultLoadingBattleScreen::Describe(Reflect::Fields<DefaultLoadingBattleScreen>& f)
{
    using S = DefaultLoadingBattleScreen;
    f.Base<LoadingBattleScreen>()("delayBeforePreload", &S::delayBeforePreload)("namePlayer1", &S::namePlayer1);
    f("namePlayer2", &S::namePlayer2)("nameStage", &S::nameStage)("portraitPlayer1", &S::portraitPlayer1);
    f("portraitPlayer2", &S::portraitPlayer2)("screenshotStage", &S::screenshotStage);
    f("customCharacterSelection", &S::customCharacterSelection);
}

void DefaultVersusModeScreen::Describe(Reflect::Fields<DefaultVersusModeScreen>& f)
{
    // Registers nothing of its own; naming the base passes on the operations its buttons need. The
    // other templates without fields do the same.
    f.Base<VersusModeScreen>();
}

void DefaultVersusModeAfterBattleScreen::Describe(Reflect::Fields<DefaultVersusModeAfterBattleScreen>& f)
{
    f.Base<VersusModeAfterBattleScreen>();
}

void DefaultCongratulationsScreen::OnShow()
{
    StoryModeScreen::OnShow();
    // The human side won the story's last battle unless the hub recorded a loss.
    const int32_t human = Ovak::GetCPU(1) ? 2 : 1;
    // Players are numbered 1 and 2, so 3 minus one gives the other. With a human player 1 who
    // lost, human is 1, the winner is 3 - 1 = 2 and the loser 3 - 2 = 1. When player 1 is a CPU,
    // player 2 counts as the human.
    const int32_t winner = Ovak::playerWonLastStoryBattle ? human : 3 - human;
    const auto winning = Ovak::GetCharacterInfo(winner);
    const auto losing = Ovak::GetCharacterInfo(3 - winner);
    // A missing character gives a null picture, and the image is then left alone. The costume is
    // asked for by the same player number as the character, so the two belong together.
    if (const auto picture = winning ? winning->ProfilePictureSmall(Ovak::CostumeOf(winner)) : nullptr;
        winerPng && picture)
        winerPng->sprite = ScreenHelpers::WholeSprite(picture);
    if (const auto picture = losing ? losing->ProfilePictureSmall(Ovak::CostumeOf(3 - winner)) : nullptr;
        loserPng && picture)
        loserPng->sprite = ScreenHelpers::WholeSprite(picture);
}

void DefaultCongratulationsScreen::Continuebtn()
{
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->ShowInterstitialAd();
    // The delay counts from the button press and not from the end of the advertisement. The cast
    // is needed because GoToNextScreen belongs to StoryModeScreen.
    Ovak::DelaySynchronizedAction(Ovak::Action(static_cast<StoryModeScreen*>(this), &StoryModeScreen::GoToNextScreen),
                                  Fix64(delayBeforeLoadingNextScreen));
}

void DefaultCongratulationsScreen::HomeBtn()
{
    // Hides all banners, not just the bottom one, before the main menu opens.
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->HideAllBanners();
    Ovak::StartMainMenuScreen();
}

void DefaultCongratulationsScreen::Describe(Reflect::Fields<DefaultCongratulationsScreen>& f)
{
    using S = DefaultCongratulationsScreen;
    f.Base<StoryModeScreen>()("congratulationsSound", &S::congratulationsSound);
    f("delayBeforeLoadingNextScreen", &S::delayBeforeLoadingNextScreen)("chrIcons", &S::chrIcons);
    f("winerPng", &S::winerPng)("loserPng", &S::loserPng);
    f.Op("Continuebtn", &S::Continuebtn).Op("HomeBtn", &S::HomeBtn);
}

void DefaultGameOverScreen::OnShow()
{
    StoryModeScreen::OnShow();
    // Scheduled as soon as the screen is shown, so it moves on by itself without a button.
    Ovak::DelaySynchronizedAction(Ovak::Action(static_cast<StoryModeScreen*>(this), &StoryModeScreen::GoToNextScreen),
                                  Fix64(delayBeforeLoadingNextScreen));
}

void DefaultGameOverScreen::Describe(Reflect::Fields<DefaultGameOverScreen>& f)
{
    f.Base<StoryModeScreen>()("delayBeforeLoadingNextScreen", &DefaultGameOverScreen::delayBeforeLoadingNextScreen);
}

void DefaultContinueScreen::Describe(Reflect::Fields<DefaultContinueScreen>& f)
{
    f.Base<StoryModeContinueScreen>();
}

void DefaultChallengeModeScreen::Describe(Reflect::Fields<DefaultChallengeModeScreen>& f)
{
    f.Base<ChallengeModeScreen>();
}

void DefaultChallengeModeAfterBattleScreen::OnShow()
{
    const size_t count = Ovak::config->challengeModeOptions.size();
    // currentChallenge counts from 0. With 5 challenges, index 3 gives 4 >= 5 and keeps the
    // button, while index 4 gives 5 >= 5 and disables it. Adding 1 on the left avoids count - 1,
    // which would wrap round to a huge value for an empty list.
    if (nextChallengeButton && static_cast<size_t>(Ovak::currentChallenge) + 1 >= count)
        nextChallengeButton->SetInteractable(false);
    // Runs last here, unlike in the other templates, so the base class finds the button already
    // settled.
    ChallengeModeAfterBattleScreen::OnShow();
}

void DefaultChallengeModeAfterBattleScreen::Describe(Reflect::Fields<DefaultChallengeModeAfterBattleScreen>& f)
{
    // The button must be assigned under this name for the last challenge to disable it; without
    // one, OnShow skips that step.
    f.Base<ChallengeModeAfterBattleScreen>()("nextChallengeButton",
                                             &DefaultChallengeModeAfterBattleScreen::nextChallengeButton);
}

void DefaultCreditsScreen::Describe(Reflect::Fields<DefaultCreditsScreen>& f)
{
    f.Base<CreditsScreen>();
}
