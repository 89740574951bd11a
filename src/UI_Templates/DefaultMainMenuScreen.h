#pragma once
// The game's main menu: three panels (main, mode selection, exit confirmation) switched a short delay after each
// press, the coin balance, a versus entry locked until a second character is owned, a more-games link, the
// backdrop scene and the banners.
#include <string>

#include <glm/vec3.hpp>

#include "Platform/Scene/Routine.h"
#include "UI_Templates/MainMenuScreen.h"

namespace Platform {
class Text;
}
class CustomCharacterSelection;

class DefaultMainMenuScreen : public Ovak3D::MainMenuScreen
{
    VELLMOR_COMPONENT(DefaultMainMenuScreen)
public:
    Platform::Ref<Platform::SceneObject> modeselectionPanel;
    Platform::Ref<Platform::SceneObject> mainmenuPanel;
    Platform::Ref<Platform::SceneObject> exitPanel;
    Platform::Ref<Platform::Text> coinstxt;
    std::string IOSMoregamesURL;                                      // the other platform's page (not read)
    std::string AndroidMoregamesURL;                                  // what More games opens
    float buttonDelay = 0.3f;                                         // seconds between a press and its effect
    Platform::Ref<CustomCharacterSelection> customCharacterSelection; // found on show
    Platform::Ref<Platform::Button> versusButton;                     // its second child is the lock overlay
    glm::vec3 camerapos{0, 0, 0}; // main camera position and Euler angles (degrees) on show
    glm::vec3 camerarot{0, 0, 0};

    virtual void SelectCpuVersusCpu();
    virtual void SelectPlayerVersusPlayer();

    void OnShow() override;

    // Buttons: the press sound at once, the effect `buttonDelay` later (versus logs its analytics event at once).
    void ONFightButton();
    void ONBackButton();
    void OnExitBtn();
    void OnExitNo();
    void OnExitYes();
    void OnMoreGames();
    void OnVersusMode();
    // The story's congratulations screen over the menu, without a fade.
    void showvictorypanel();

    static void Describe(Reflect::Fields<DefaultMainMenuScreen>& f);

private:
    enum class Effect
    {
        Fight,
        Back,
        Exit,
        ExitNo,
        ExitYes,
        MoreGames,
        Versus
    };
    Platform::Routine After(Effect effect);
    void Press(Effect effect);
};
