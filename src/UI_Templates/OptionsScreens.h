#pragma once
// The options screen (music and sound switches and volumes, the computer opponent's engine and difficulty, debug
// mode, the privacy page, the controls of an input add-on) and the pause screen shown by the battle overlay, with
// sub-screens and a back-to-menu confirmation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Scene/Routine.h"

namespace Platform {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace Platform

namespace Ovak3D {

struct AIDifficultySettings;

// Every setting is written through the hub's stored settings.
class OptionsScreen : public OvakScreen
{
    VELLMOR_COMPONENT(OptionsScreen)
public:
    virtual float GetMusicVolume() const;
    virtual float GetSoundFXVolume() const;
    // Only input add-ons that bring their own remapping screen have one; with none present, nothing happens.
    virtual void GoToControlsScreen();
    // The main menu 0.1 s later.
    virtual void GoToMainMenuScreen();
    virtual bool IsMusicMuted() const;
    virtual bool IsSoundMuted() const;
    virtual void SetAIDifficulty(const std::shared_ptr<AIDifficultySettings>& settings);
    // Without the rule-based opponent add-on the engine stays the random one.
    virtual void SetAIEngine(AIEngine engine);
    virtual void SetDebugMode(bool on);
    virtual void SetMusic(bool on);
    virtual void SetSoundFX(bool on);
    virtual void SetMusicVolume(float volume);
    virtual void SetSoundFXVolume(float volume);
    virtual void ToggleAIEngine();
    virtual void ToggleDebugMode();
    virtual void ToggleMusic();
    virtual void ToggleSoundFX();
    void MuteMusic(bool mute) { SetMusic(!mute); }
    void MuteSoundFX(bool mute) { SetSoundFX(!mute); }

    // Whether the configured input manager brings a remapping screen and its add-on is present.
    static bool HasControlsScreen();

    static void Describe(Reflect::Fields<OptionsScreen>& f);

private:
    Platform::Routine MainMenuAfterDelay();
};

// Leaves the paused battle for the main menu a few steps later, or resumes it.
class PauseScreen : public OvakScreen
{
    VELLMOR_COMPONENT(PauseScreen)
public:
    int32_t BackToMenuFrameDelay = 4;

    // The bottom banner hidden at once; `BackToMenuFrameDelay` steps later the battle ends, the main menu shows
    // and the game is un-paused.
    virtual void GoToMainMenu();
    virtual void ResumeGame();
    void GoToMainMenuDelayed();

    static void Describe(Reflect::Fields<PauseScreen>& f);
};

} // namespace Ovak3D

// The game's options: the settings mirrored in toggles, sliders and texts, and a difficulty stepper that starts
// at the stored difficulty.
class DefaultOptionsScreen : public Ovak3D::OptionsScreen
{
    VELLMOR_COMPONENT(DefaultOptionsScreen)
public:
    Platform::Ref<Platform::Toggle> musicToggle;
    Platform::Ref<Platform::Toggle> soundToggle;
    Platform::Ref<Platform::Slider> musicSlider;
    Platform::Ref<Platform::Slider> soundSlider;
    Platform::Ref<Platform::Slider> difficultySlider; // an index into the configured difficulty settings
    Platform::Ref<Platform::Text> difficultyName;
    Platform::Ref<Platform::Text> aiEngineName; // "Fuzzy" or "Random"
    Platform::Ref<Platform::Toggle> debugModeToggle;
    Platform::Ref<Platform::Button> changeControlsButton; // shown only when a remapping screen exists
    Platform::Ref<Platform::Button> cancelButton;
    float sliderSpeed = 0; // not read
    float buttonDelay = 0; // seconds before the privacy page opens
    std::string privacyPolicyLink;
    Platform::Ref<Platform::Button> leftButton;
    Platform::Ref<Platform::Button> rightButton;
    int32_t currentDifficulty = 0; // the stepper's index, set on show from the current difficulty
    int32_t minDifficulty = 0;     // not read
    int32_t maxDifficulty = 6;     // not read

    void SetAIDifficulty(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings) override;
    void SetAIEngine(Ovak3D::AIEngine engine) override;
    void SetDebugMode(bool on) override;
    void SetMusic(bool on) override;
    void SetSoundFX(bool on) override;
    void SetMusicVolume(float volume) override;
    void SetSoundFXVolume(float volume) override;
    void OnShow() override;

    // The slider-driven forms: the difficulty slider's value rounded (halves to even) picks the setting.
    virtual void SetAIDifficultyFromSlider(Platform::Slider* slider);
    virtual void SetMusicVolumeFromSlider(Platform::Slider* slider);
    virtual void SetSoundFXVolumeFromSlider(Platform::Slider* slider);
    // The position of a setting in the configured list; -1 when absent.
    virtual int32_t GetDifficultyIndex(const std::shared_ptr<Ovak3D::AIDifficultySettings>& settings) const;

    // The toggles' handlers: the setter with the toggle's state.
    void OnMusicToggle();
    void OnSoundToggle();
    void OnDebugModeToggle();
    void OnMusicSlider();
    void OnSoundSlider();
    void OnDifficultySlider();
    void DecreaseDifficulty();
    void IncreaseDifficulty();
    void ApplyDifficultyFromIndex();
    void OnPrivacypolicyBtn();

    static void Describe(Reflect::Fields<DefaultOptionsScreen>& f);

private:
    Platform::Routine OpenPrivacyPage();
    void ShowDifficulty();
};

// The game's pause menu: the touch pad hidden while it shows, sub-screens driven by taps (the menu, the
// controls, the move lists) and a back-to-menu confirmation.
class DefaultPauseScreen : public Ovak3D::PauseScreen
{
    VELLMOR_COMPONENT(DefaultPauseScreen)
public:
    using Ovak3D::PauseScreen::IsVisible; // the screen's own visibility, beside that of a sub-screen

    Platform::Ref<Ovak3D::OvakScreen> backToMenuConfirmationDialog;
    std::vector<Platform::Ref<Ovak3D::OvakScreen>> screens; // the sub-screens
    int32_t currentScreen = -1;
    bool confirmationDialogVisible = false;

    virtual void HideBackToMenuConfirmationDialog();
    virtual void HideBackToMenuConfirmationDialog(bool showCurrentScreen);
    // Shows the sub-screen at `index` and hides the others.
    virtual void GoToScreen(int32_t index);
    virtual void ShowBackToMenuConfirmationDialog();
    virtual void HideScreen(Ovak3D::OvakScreen* screen);
    virtual bool IsVisible(const Ovak3D::OvakScreen* screen) const;
    virtual void ShowScreen(Ovak3D::OvakScreen* screen);

    // Menu navigation only while no sub-screen is open and the dialog is hidden.
    void DoFixedUpdate(const Ovak3D::InputDictionary* player1PreviousInputs,
                       const Ovak3D::InputDictionary* player1CurrentInputs,
                       const Ovak3D::InputDictionary* player2PreviousInputs,
                       const Ovak3D::InputDictionary* player2CurrentInputs) override;
    void OnShow() override;
    void OnHide() override;
    // Passed on to the open sub-screen.
    void SelectOption(int32_t option, int32_t player) override;

    static void Describe(Reflect::Fields<DefaultPauseScreen>& f);

private:
    void HideDialog() { HideBackToMenuConfirmationDialog(); }
};
