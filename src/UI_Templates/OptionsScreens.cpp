/*
 * Lets the player change the stored settings, and leave or resume a paused battle. The base
 * setters write to the Ovak hub; the template's overrides call them first and then copy the hub's
 * value back into the widgets, so the screen shows what was stored and not what was asked for.
 * Widget handlers go the other way, reading a widget and calling the virtual setter. The pause
 * template keeps the index of the open sub-screen and a dialog flag, which together decide where
 * input goes.
 */
#include "UI_Templates/OptionsScreens.h"

#include <cmath>

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Global/AIOptions.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "UI_Templates/ScreenHelpers.h"

namespace Ovak3D {

float OptionsScreen::GetMusicVolume() const
{
    return Ovak::GetMusicVolume();
}

float OptionsScreen::GetSoundFXVolume() const
{
    return Ovak::GetSoundFXVolume();
}

bool OptionsScreen::HasControlsScreen()
{
    // An installed add-on counts only if it is also the configured manager: with cInput configured
    // and only Rewired installed, the answer is false.
    switch (Ovak::config->inputOptions.inputManagerType) {
    case InputManagerType::cInput:
        return Ovak::IsCInputInstalled;
    case InputManagerType::Rewired:
        return Ovak::IsRewiredInstalled;
    default:
        return false;
    }
}

void OptionsScreen::GoToControlsScreen()
{
    // The remapping screens belong to the input add-ons; none is part of this program.
}

void OptionsScreen::GoToMainMenuScreen()
{
    // The delay runs in a routine, so the caller is not blocked and the main menu has not started
    // yet when this returns.
    StartRoutine(MainMenuAfterDelay());
}

Platform::Routine OptionsScreen::MainMenuAfterDelay()
{
    co_await Platform::Wait(0.1);
    Ovak::StartMainMenuScreen();
}

bool OptionsScreen::IsMusicMuted() const
{
    // Muted means the stored switch is off; a volume of zero does not count.
    return !Ovak::config->music;
}

bool OptionsScreen::IsSoundMuted() const
{
    return !Ovak::config->soundfx;
}

void OptionsScreen::SetAIDifficulty(const std::shared_ptr<AIDifficultySettings>& settings)
{
    // Only the level is passed on, not the settings object; null leaves the difficulty as it is.
    if (settings)
        Ovak::SetAIDifficulty(settings->difficultyLevel);
}

void OptionsScreen::SetAIEngine(AIEngine engine)
{
    // The fallback sits in the setter, so every path through it is covered: ToggleAIEngine may ask
    // for FuzzyAI, but without the add-on RandomAI is what gets stored.
    Ovak::SetAIEngine(Ovak::IsAiAddonInstalled ? engine : AIEngine::RandomAI);
}

void OptionsScreen::SetDebugMode(bool on)
{
    Ovak::SetDebugMode(on);
}

void OptionsScreen::SetMusic(bool on)
{
    Ovak::SetMusic(on);
}

void OptionsScreen::SetSoundFX(bool on)
{
    Ovak::SetSoundFX(on);
}

void OptionsScreen::SetMusicVolume(float volume)
{
    Ovak::SetMusicVolume(volume);
}

void OptionsScreen::SetSoundFXVolume(float volume)
{
    Ovak::SetSoundFXVolume(volume);
}

void OptionsScreen::ToggleAIEngine()
{
    // The toggles call the virtual setters and not the hub, so a derived screen's override also
    // refreshes its widgets.
    SetAIEngine(Ovak::GetAIEngine() == AIEngine::RandomAI ? AIEngine::FuzzyAI : AIEngine::RandomAI);
}

void OptionsScreen::ToggleDebugMode()
{
    SetDebugMode(!Ovak::config->debugOptions.debugMode);
}

void OptionsScreen::ToggleMusic()
{
    SetMusic(!Ovak::GetMusic());
}

void OptionsScreen::ToggleSoundFX()
{
    SetSoundFX(!Ovak::GetSoundFX());
}

void OptionsScreen::Describe(Reflect::Fields<OptionsScreen>& f)
{
    using S = OptionsScreen;
    f.Base<OvakScreen>().Op("GoToControlsScreen", &S::GoToControlsScreen);
    f.Op("GoToMainMenuScreen", &S::GoToMainMenuScreen).Op("ToggleAIEngine", &S::ToggleAIEngine);
    f.Op("ToggleDebugMode", &S::ToggleDebugMode).Op("ToggleMusic", &S::ToggleMusic);
    f.Op("ToggleSoundFX", &S::ToggleSoundFX).Op("MuteMusic", &S::MuteMusic).Op("MuteSoundFX", &S::MuteSoundFX);
}

void PauseScreen::ResumeGame()
{
    Ovak::PauseGame(false);
}

void PauseScreen::GoToMainMenu()
{
    // Without an advertising facade only the banner step is skipped; leaving the battle still goes
    // ahead.
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current())
        ads->HideBottomBanner();
    // The pause is not touched here; GoToMainMenuDelayed lifts it as its last step.
    Ovak::DelayLocalAction(Ovak::Action(this, &PauseScreen::GoToMainMenuDelayed), BackToMenuFrameDelay);
}

void PauseScreen::GoToMainMenuDelayed()
{
    // The order matters: un-pausing first would release the battle before it has been ended.
    Ovak::EndGame(true);
    Ovak::StartMainMenuScreen();
    Ovak::PauseGame(false);
}

void PauseScreen::Describe(Reflect::Fields<PauseScreen>& f)
{
    f.Base<OvakScreen>()("BackToMenuFrameDelay", &PauseScreen::BackToMenuFrameDelay);
    f.Op("GoToMainMenu", &PauseScreen::GoToMainMenu).Op("ResumeGame", &PauseScreen::ResumeGame);
}

} // namespace Ovak3D

// ---- options template ---------------------------------------------------------------------------------------------

namespace {

// Returns a reference to the configured list, not a copy. The difficulty slider and the stepper
// both use positions in this list.
const std::vector<std::shared_ptr<Ovak3D::AIDifficultySettings>>& Difficulties()
{
    return Ovak::config->aiOptions.difficultySettings;
}

} // namespace

int32_t DefaultOptionsScreen::GetDifficultyIndex(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings) const
{
    const auto& list = Difficulties();
    // Pointers are compared, not contents, so a separate copy of a setting with the same level is
    // not found.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == settings)
            return static_cast<int32_t>(i);
    return -1;
}

void DefaultOptionsScreen::ShowDifficulty()
{
    // A current setting that is not in the list gives -1, which the slider shows as position 0.
    // With no current setting the name keeps its old text.
    const auto current = Ovak::GetAIDifficulty();
    if (difficultySlider)
        difficultySlider->SetValueWithoutNotify(static_cast<float>(std::max(GetDifficultyIndex(current), 0)));
    if (difficultyName && current)
        difficultyName->text = Reflect::EnumName(current->difficultyLevel);
}

void DefaultOptionsScreen::OnShow()
{
    OptionsScreen::OnShow();
    // The widgets are filled with the WithoutNotify calls because an ordinary change would run
    // their handlers and write the settings back while the screen is still opening.
    if (musicToggle)
        musicToggle->SetIsOnWithoutNotify(Ovak::GetMusic());
    if (soundToggle)
        soundToggle->SetIsOnWithoutNotify(Ovak::GetSoundFX());
    if (musicSlider)
        musicSlider->SetValueWithoutNotify(Ovak::GetMusicVolume());
    if (soundSlider)
        soundSlider->SetValueWithoutNotify(Ovak::GetSoundFXVolume());
    if (difficultySlider) {
        // The range is set before ShowDifficulty places the value, so the value meets the new
        // limits and not the old ones.
        difficultySlider->minValue = 0;
        // The size is unsigned, so it is raised to at least 1 before the subtraction: 7 settings
        // give a maximum of 6, and one or none gives 0. Subtracting from an empty list's size
        // directly would wrap to a huge number.
        difficultySlider->maxValue = static_cast<float>(std::max<size_t>(Difficulties().size(), 1) - 1);
        difficultySlider->wholeNumbers = true;
    }
    ShowDifficulty();
    // The stepper starts where the difficulty stands, so "harder" is always harder.
    currentDifficulty = std::max(GetDifficultyIndex(Ovak::GetAIDifficulty()), 0);
    if (aiEngineName)
        aiEngineName->text = Ovak::GetAIEngine() == Ovak3D::AIEngine::FuzzyAI ? "Fuzzy" : "Random";
    if (debugModeToggle)
        debugModeToggle->SetIsOnWithoutNotify(Ovak::config->debugOptions.debugMode);
    // The whole object is switched off, so the button disappears instead of merely being disabled.
    if (changeControlsButton)
        changeControlsButton->gameObject().SetActive(HasControlsScreen());
}

void DefaultOptionsScreen::SetAIDifficulty(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings)
{
    // The display is refreshed even when null settings changed nothing, which puts the slider and
    // the name back to the stored difficulty.
    OptionsScreen::SetAIDifficulty(settings);
    ShowDifficulty();
}

void DefaultOptionsScreen::SetAIEngine(Ovak3D::AIEngine engine)
{
    // The text is read from the hub after the base setter, so a request for FuzzyAI that the base
    // turned into RandomAI is not shown as "Fuzzy".
    OptionsScreen::SetAIEngine(engine);
    if (aiEngineName)
        aiEngineName->text = Ovak::GetAIEngine() == Ovak3D::AIEngine::FuzzyAI ? "Fuzzy" : "Random";
}

void DefaultOptionsScreen::SetDebugMode(bool on)
{
    OptionsScreen::SetDebugMode(on);
    if (debugModeToggle)
        debugModeToggle->SetIsOnWithoutNotify(Ovak::config->debugOptions.debugMode);
}

void DefaultOptionsScreen::SetMusic(bool on)
{
    OptionsScreen::SetMusic(on);
    if (musicToggle)
        musicToggle->SetIsOnWithoutNotify(Ovak::GetMusic());
}

void DefaultOptionsScreen::SetSoundFX(bool on)
{
    OptionsScreen::SetSoundFX(on);
    if (soundToggle)
        soundToggle->SetIsOnWithoutNotify(Ovak::GetSoundFX());
}

void DefaultOptionsScreen::SetMusicVolume(float volume)
{
    // The slider is set again from the hub's value. The silent write matters here: a notifying one
    // would run OnMusicSlider, which calls this setter again.
    OptionsScreen::SetMusicVolume(volume);
    if (musicSlider)
        musicSlider->SetValueWithoutNotify(Ovak::GetMusicVolume());
}

void DefaultOptionsScreen::SetSoundFXVolume(float volume)
{
    OptionsScreen::SetSoundFXVolume(volume);
    if (soundSlider)
        soundSlider->SetValueWithoutNotify(Ovak::GetSoundFXVolume());
}

void DefaultOptionsScreen::SetAIDifficultyFromSlider(Platform::Slider* slider)
{
    if (!slider)
        return;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. lround then receives a whole
    // number, so its own rule of rounding halves away from zero does not come into play.
    const long index = std::lround(std::nearbyint(slider->value)); // halves to even
    const auto& list = Difficulties();
    // A position outside the list leaves the difficulty alone, which also covers an empty list.
    if (index >= 0 && static_cast<size_t>(index) < list.size())
        SetAIDifficulty(list[static_cast<size_t>(index)]);
}

void DefaultOptionsScreen::SetMusicVolumeFromSlider(Platform::Slider* slider)
{
    if (slider)
        SetMusicVolume(slider->value);
}

void DefaultOptionsScreen::SetSoundFXVolumeFromSlider(Platform::Slider* slider)
{
    if (slider)
        SetSoundFXVolume(slider->value);
}

void DefaultOptionsScreen::OnMusicToggle()
{
    // The toggle's state is passed on instead of calling ToggleMusic, so the stored switch follows
    // the widget even if the two differed before.
    if (musicToggle)
        SetMusic(musicToggle->isOn);
}

void DefaultOptionsScreen::OnSoundToggle()
{
    if (soundToggle)
        SetSoundFX(soundToggle->isOn);
}

void DefaultOptionsScreen::OnDebugModeToggle()
{
    if (debugModeToggle)
        SetDebugMode(debugModeToggle->isOn);
}

void DefaultOptionsScreen::OnMusicSlider()
{
    // An unset slider needs no test here, because the FromSlider form returns without effect on
    // null.
    SetMusicVolumeFromSlider(musicSlider.Get());
}

void DefaultOptionsScreen::OnSoundSlider()
{
    SetSoundFXVolumeFromSlider(soundSlider.Get());
}

void DefaultOptionsScreen::OnDifficultySlider()
{
    SetAIDifficultyFromSlider(difficultySlider.Get());
}

void DefaultOptionsScreen::DecreaseDifficulty()
{
    // At index 0 the step is refused; the stepper does not wrap round to the last setting.
    if (currentDifficulty - 1 < 0)
        return;
    --currentDifficulty;
    ApplyDifficultyFromIndex();
}

void DefaultOptionsScreen::IncreaseDifficulty()
{
    // The size is made signed before 1 is subtracted, so an empty list gives -1 and the step is
    // refused. With 7 settings the last step allowed is from 5 to 6.
    if (currentDifficulty >= static_cast<int32_t>(Difficulties().size()) - 1)
        return;
    ++currentDifficulty;
    ApplyDifficultyFromIndex();
}

void DefaultOptionsScreen::ApplyDifficultyFromIndex()
{
    // The index is checked again because currentDifficulty is a public, reflected field that can
    // be set from outside the stepper. Going through SetAIDifficulty also updates the slider and
    // the name.
    const auto& list = Difficulties();
    if (currentDifficulty >= 0 && static_cast<size_t>(currentDifficulty) < list.size())
        SetAIDifficulty(list[static_cast<size_t>(currentDifficulty)]);
}

void DefaultOptionsScreen::OnPrivacypolicyBtn()
{
    StartRoutine(OpenPrivacyPage());
}

Platform::Routine DefaultOptionsScreen::OpenPrivacyPage()
{
    // The link is read after the wait, so the value it holds at that moment is the one opened.
    co_await Platform::Wait(buttonDelay);
    Platform::Application::OpenURL(privacyPolicyLink);
}

void DefaultOptionsScreen::Describe(Reflect::Fields<DefaultOptionsScreen>& f)
{
    using S = DefaultOptionsScreen;
    f.Base<OptionsScreen>()("musicToggle", &S::musicToggle)("soundToggle", &S::soundToggle);
    f("musicSlider", &S::musicSlider)("soundSlider", &S::soundSlider)("difficultySlider", &S::difficultySlider);
    f("difficultyName", &S::difficultyName)("aiEngineName", &S::aiEngineName)("debugModeToggle", &S::debugModeToggle);
    f("changeControlsButton", &S::changeControlsButton)("cancelButton", &S::cancelButton);
    f("sliderSpeed", &S::sliderSpeed)("buttonDelay", &S::buttonDelay)("privacyPolicyLink", &S::privacyPolicyLink);
    f("leftButton", &S::leftButton)("rightButton", &S::rightButton)("currentDifficulty", &S::currentDifficulty);
    f("minDifficulty", &S::minDifficulty)("maxDifficulty", &S::maxDifficulty);
    f.Op("OnMusicToggle", &S::OnMusicToggle).Op("OnSoundToggle", &S::OnSoundToggle);
    f.Op("OnDebugModeToggle", &S::OnDebugModeToggle).Op("OnMusicSlider", &S::OnMusicSlider);
    f.Op("OnSoundSlider", &S::OnSoundSlider).Op("OnDifficultySlider", &S::OnDifficultySlider);
    f.Op("DecreaseDifficulty", &S::DecreaseDifficulty).Op("IncreaseDifficulty", &S::IncreaseDifficulty);
    f.Op("OnPrivacypolicyBtn", &S::OnPrivacypolicyBtn);
}

// ---- pause template -----------------------------------------------------------------------------------------------

void DefaultPauseScreen::ShowScreen(Ovak3D::OvakScreen* screen)
{
    if (!screen)
        return;
    // The object is activated before OnShow, so the sub-screen's own setup runs on an active
    // object.
    screen->gameObject().SetActive(true);
    screen->OnShow();
}

void DefaultPauseScreen::HideScreen(Ovak3D::OvakScreen* screen)
{
    if (!screen)
        return;
    // Mirrors ShowScreen: OnHide runs while the object is still active. Callers do not test
    // visibility first, so a sub-screen's OnHide must cope with being called when it is already
    // hidden.
    screen->OnHide();
    screen->gameObject().SetActive(false);
}

bool DefaultPauseScreen::IsVisible(const Ovak3D::OvakScreen* screen) const
{
    return screen && screen->IsVisible();
}

void DefaultPauseScreen::GoToScreen(int32_t index)
{
    // The others are hidden before the chosen one is shown. An index outside the list, such as -1,
    // hides them all and shows none, and is still stored in currentScreen.
    for (size_t i = 0; i < screens.size(); ++i)
        if (static_cast<int32_t>(i) != index)
            HideScreen(screens[i].Get());
    if (index >= 0 && static_cast<size_t>(index) < screens.size())
        ShowScreen(screens[static_cast<size_t>(index)].Get());
    currentScreen = index;
}

void DefaultPauseScreen::ShowBackToMenuConfirmationDialog()
{
    if (!backToMenuConfirmationDialog)
        return;
    // currentScreen keeps its value while the dialog replaces the sub-screens, so closing the
    // dialog can bring the same one back.
    for (const auto& screen : screens)
        HideScreen(screen.Get());
    ShowScreen(backToMenuConfirmationDialog.Get());
    confirmationDialogVisible = true;
}

void DefaultPauseScreen::HideBackToMenuConfirmationDialog()
{
    HideBackToMenuConfirmationDialog(true);
}

void DefaultPauseScreen::HideBackToMenuConfirmationDialog(bool showCurrentScreen)
{
    if (!backToMenuConfirmationDialog)
        return;
    HideScreen(backToMenuConfirmationDialog.Get());
    confirmationDialogVisible = false;
    // With showCurrentScreen false the dialog closes and no sub-screen returns.
    if (showCurrentScreen && currentScreen >= 0 && static_cast<size_t>(currentScreen) < screens.size())
        ShowScreen(screens[static_cast<size_t>(currentScreen)].Get());
}

void DefaultPauseScreen::OnShow()
{
    PauseScreen::OnShow();
    ScreenHelpers::SetShown(ScreenHelpers::TouchPad(), false);
    // OnHide hides the dialog but leaves this flag as it was, so it is cleared here; otherwise a
    // pause left with the dialog open would block navigation the next time.
    confirmationDialogVisible = false;
    if (backToMenuConfirmationDialog)
        HideScreen(backToMenuConfirmationDialog.Get());
    if (!screens.empty())
        GoToScreen(0);
}

void DefaultPauseScreen::OnHide()
{
    PauseScreen::OnHide();
    ScreenHelpers::SetShown(ScreenHelpers::TouchPad(), true);
    if (backToMenuConfirmationDialog)
        HideScreen(backToMenuConfirmationDialog.Get());
    // Hiding the current sub-screen is enough, since GoToScreen has already hidden the rest.
    if (currentScreen >= 0 && static_cast<size_t>(currentScreen) < screens.size())
        HideScreen(screens[static_cast<size_t>(currentScreen)].Get());
}

void DefaultPauseScreen::DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                                       const Ovak3D::InputDictionary* player1CurrentInputs,
                                       const Ovak3D::InputDictionary* player2PreviousInputs,
                                       const Ovak3D::InputDictionary* player2CurrentInputs)
{
    // With sub-screens present OnShow sets currentScreen to 0, so the base navigation is skipped;
    // with an empty list the default of -1 lets it run.
    if (confirmationDialogVisible || currentScreen != -1)
        return;
    PauseScreen::DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                               player2CurrentInputs);
}

void DefaultPauseScreen::SelectOption(int32_t option, int32_t player)
{
    // The selection is dropped when the index is outside the list or its slot is unset.
    if (currentScreen >= 0 && static_cast<size_t>(currentScreen) < screens.size() &&
        screens[static_cast<size_t>(currentScreen)])
        screens[static_cast<size_t>(currentScreen)]->SelectOption(option, player);
}

void DefaultPauseScreen::Describe(Reflect::Fields<DefaultPauseScreen>& f)
{
    using S = DefaultPauseScreen;
    f.Base<PauseScreen>()("backToMenuConfirmationDialog", &S::backToMenuConfirmationDialog)("screens", &S::screens);
    f("currentScreen", &S::currentScreen)("confirmationDialogVisible", &S::confirmationDialogVisible);
    f.Op("GoToScreen", &S::GoToScreen).Op("ShowBackToMenuConfirmationDialog", &S::ShowBackToMenuConfirmationDialog);
    // HideDialog is bound because the public name has two overloads, so its address alone would be
    // ambiguous.
    f.Op("HideBackToMenuConfirmationDialog", &S::HideDialog);
}
