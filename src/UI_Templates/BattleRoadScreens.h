#pragma once
// The screens on the road into and out of a fight, apart from the selection screens: the loading screen that
// preloads and starts the battle, the versus-mode choice, the versus after-battle screen, the story's
// congratulations, game over and continue screens, the challenge list and after-challenge screens, and the credits.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Base/OvakScreen.h"
#include "Core/UI/Base/StoryModeScreen.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Platform
class CustomCharacterSelection;

namespace Ovak3D {

class LoadingBattleScreen : public OvakScreen
{
    VELLMOR_COMPONENT(LoadingBattleScreen)
public:
    // The battle, with the configured battle fade.
    virtual void StartBattle();
    static void Describe(Reflect::Fields<LoadingBattleScreen>& f);
};

class VersusModeScreen : public OvakScreen
{
    VELLMOR_COMPONENT(VersusModeScreen)
public:
    virtual void SelectPlayerVersusPlayer();
    virtual void SelectPlayerVersusCpu();
    virtual void SelectCpuVersusCpu();
    virtual void GoToMainMenu();
    static void Describe(Reflect::Fields<VersusModeScreen>& f);
};

class VersusModeAfterBattleScreen : public OvakScreen
{
    VELLMOR_COMPONENT(VersusModeAfterBattleScreen)
public:
    Platform::Ref<Platform::SceneObject> winpng;
    Platform::Ref<Platform::SceneObject> losepng;

    // Ends what is left of the battle, then 0: the same battle again; 1: character selection; 2: stage
    // selection; 3: the main menu (1 to 3 also hide the bottom banner).
    void SelectOption(int32_t option, int32_t player) override;
    virtual void GoToCharacterSelectionScreen();
    virtual void GoToMainMenu();
    virtual void GoToStageSelectionScreen();
    virtual void RepeatBattle();
    // The picture of player 1's result.
    void OnPlayer1Win();
    void OnPlayer2Win();

    static void Describe(Reflect::Fields<VersusModeAfterBattleScreen>& f);
};

class StoryModeContinueScreen : public StoryModeScreen
{
    VELLMOR_COMPONENT(StoryModeContinueScreen)
public:
    float countDownTime = 10; // no code behind it
    Platform::Ref<Platform::Text> countDownDisplay;

    virtual void RepeatBattle();
    virtual void GoToGameOverScreen();
    static void Describe(Reflect::Fields<StoryModeContinueScreen>& f);
};

class ChallengeModeScreen : public OvakScreen
{
    VELLMOR_COMPONENT(ChallengeModeScreen)
public:
    // Buttons are numbered from 1.
    virtual void SelectChallenge(int32_t challengeNumber);
    virtual void GoToMainMenu();
    static void Describe(Reflect::Fields<ChallengeModeScreen>& f);
};

class ChallengeModeAfterBattleScreen : public OvakScreen
{
    VELLMOR_COMPONENT(ChallengeModeAfterBattleScreen)
public:
    // Ends the battle, the main menu, then the game un-paused.
    virtual void GoToMainMenu();
    virtual void RepeatChallenge();
    virtual void NextChallenge();
    static void Describe(Reflect::Fields<ChallengeModeAfterBattleScreen>& f);
};

class CreditsScreen : public OvakScreen
{
    VELLMOR_COMPONENT(CreditsScreen)
public:
    virtual void GoToMainMenuScreen();
    static void Describe(Reflect::Fields<CreditsScreen>& f);
};

} // namespace Ovak3D

// Shows both fighters and the stage, preloads the battle and starts it after the configured preloading time.
class DefaultLoadingBattleScreen : public Ovak3D::LoadingBattleScreen
{
    VELLMOR_COMPONENT(DefaultLoadingBattleScreen)
public:
    float delayBeforePreload = 0.5f; // seconds
    Platform::Ref<Platform::Text> namePlayer1;
    Platform::Ref<Platform::Text> namePlayer2;
    Platform::Ref<Platform::Text> nameStage;
    Platform::Ref<Platform::Image> portraitPlayer1;
    Platform::Ref<Platform::Image> portraitPlayer2;
    Platform::Ref<Platform::Image> screenshotStage;
    Platform::Ref<CustomCharacterSelection> customCharacterSelection; // found on show

    void OnShow() override;
    static void Describe(Reflect::Fields<DefaultLoadingBattleScreen>& f);

private:
    void Preload();
};

class DefaultVersusModeScreen : public Ovak3D::VersusModeScreen
{
    VELLMOR_COMPONENT(DefaultVersusModeScreen)
public:
    static void Describe(Reflect::Fields<DefaultVersusModeScreen>& f);
};

class DefaultVersusModeAfterBattleScreen : public Ovak3D::VersusModeAfterBattleScreen
{
    VELLMOR_COMPONENT(DefaultVersusModeAfterBattleScreen)
public:
    static void Describe(Reflect::Fields<DefaultVersusModeAfterBattleScreen>& f);
};

// The story won: the winner's and the loser's pictures, then on to the ending.
class DefaultCongratulationsScreen : public Ovak3D::StoryModeScreen
{
    VELLMOR_COMPONENT(DefaultCongratulationsScreen)
public:
    std::shared_ptr<Platform::AudioClip> congratulationsSound; // not used
    float delayBeforeLoadingNextScreen = 3;                    // seconds after Continue
    std::vector<std::shared_ptr<Platform::Sprite>> chrIcons;   // not used
    Platform::Ref<Platform::Image> winerPng;
    Platform::Ref<Platform::Image> loserPng;

    // The winner is the side that won the story's last battle, read from the selections of the configuration:
    // the battle's fighters are gone by now.
    void OnShow() override;
    // An interstitial advertisement, then the next screen after the delay.
    void Continuebtn();
    // Banners hidden, the main menu.
    void HomeBtn();

    static void Describe(Reflect::Fields<DefaultCongratulationsScreen>& f);
};

// The story lost for good: the next screen (the main menu) after the delay.
class DefaultGameOverScreen : public Ovak3D::StoryModeScreen
{
    VELLMOR_COMPONENT(DefaultGameOverScreen)
public:
    float delayBeforeLoadingNextScreen = 3; // seconds

    void OnShow() override;
    static void Describe(Reflect::Fields<DefaultGameOverScreen>& f);
};

class DefaultContinueScreen : public Ovak3D::StoryModeContinueScreen
{
    VELLMOR_COMPONENT(DefaultContinueScreen)
public:
    static void Describe(Reflect::Fields<DefaultContinueScreen>& f);
};

class DefaultChallengeModeScreen : public Ovak3D::ChallengeModeScreen
{
    VELLMOR_COMPONENT(DefaultChallengeModeScreen)
public:
    static void Describe(Reflect::Fields<DefaultChallengeModeScreen>& f);
};

// After a challenge: no menu navigation; the next-challenge button is off after the last challenge.
class DefaultChallengeModeAfterBattleScreen : public Ovak3D::ChallengeModeAfterBattleScreen
{
    VELLMOR_COMPONENT(DefaultChallengeModeAfterBattleScreen)
public:
    Platform::Ref<Platform::Button> nextChallengeButton;

    void DoFixedUpdate(const Ovak3D::InputDictionary*, const Ovak3D::InputDictionary*, const Ovak3D::InputDictionary*,
                       const Ovak3D::InputDictionary*) override
    {}
    void OnShow() override;
    static void Describe(Reflect::Fields<DefaultChallengeModeAfterBattleScreen>& f);
};

class DefaultCreditsScreen : public Ovak3D::CreditsScreen
{
    VELLMOR_COMPONENT(DefaultCreditsScreen)
public:
    static void Describe(Reflect::Fields<DefaultCreditsScreen>& f);
};
