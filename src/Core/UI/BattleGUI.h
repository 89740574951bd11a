#pragma once
// The base of the battle overlay, the screen shown during a fight. While shown it listens to the hub's fight
// events (one virtual handler each, empty here unless told), keeps a small record per player (character, shown
// life, won rounds, winner), keeps an input viewer (rows of button icons per player), and when the game ends
// decides, per game mode, where the player goes next: the after-battle routes live here.
//
// The game's template derives from it and draws the bars, gauges, clock and alerts. Advertising is the game
// layer's: the template answers the two advertising hooks.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/AbstractInputController.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Render/Texture.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

class ControlsScript;
class MoveInfo;
struct BodyPartVisibilityChange;
struct Hit;
struct HitBox;
struct MoveParticleEffect;
struct StageOptions;

class BattleGUI : public OvakScreen
{
    VELLMOR_COMPONENT(BattleGUI)
public:
    using Fix64 = FPLibrary::Fix64;

    struct InputIcon
    {
        Platform::Ref<Platform::Image> image;
        std::shared_ptr<Platform::Sprite> sprite;
        bool isActive = false;
        static void Describe(Reflect::Fields<InputIcon>& f);
    };
    struct InputIconGroup
    {
        std::vector<InputIcon> inputs;
        bool isActive = false;
        static void Describe(Reflect::Fields<InputIconGroup>& f);
    };
    struct PlayerInfo
    {
        Platform::Ref<ControlsScript> controlsScript;
        float targetLife = 0; // the life the bar shows
        float totalLife = 0;  // the character's full life
        int32_t wonRounds = 0;
        bool winner = false;
        static void Describe(Reflect::Fields<PlayerInfo>& f);
    };

    std::vector<InputIconGroup> player1Inputs;
    std::vector<InputIconGroup> player2Inputs;
    std::shared_ptr<Platform::Texture> inputTexturePlaceHolder; // the picture of an empty icon
    int32_t inputViewerBuffer = 12;                             // rows per player, and icons per row
    PlayerInfo player1;
    PlayerInfo player2;
    bool isRunning = false; // a game runs (set on its begin, cleared at its end)
    std::shared_ptr<Platform::Sprite> spritePlaceHolder;

    // ---- the screen -----------------------------------------------------------------------------------------
    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate(const InputDictionary*, const InputDictionary*, const InputDictionary*,
                       const InputDictionary*) override
    {}

    // ---- one handler per hub event --------------------------------------------------------------------------
    virtual void OnGameBegin(ControlsScript* player1, ControlsScript* player2, StageOptions* stage);
    virtual void OnGameEnd(ControlsScript* winner, ControlsScript* loser);
    virtual void OnGamePaused(bool isPaused) { (void)isPaused; }
    virtual void OnRoundBegin(int32_t roundNumber) { (void)roundNumber; }
    virtual void OnRoundEnd(ControlsScript* winner, ControlsScript* loser) { (void)winner, (void)loser; }
    virtual void OnLifePointsChange(Fix64 newLife, ControlsScript* player) { (void)newLife, (void)player; }
    virtual void OnNewAlert(const std::string& alertText, ControlsScript* player) { (void)alertText, (void)player; }
    virtual void OnHit(HitBox*, MoveInfo*, Hit*, ControlsScript*) {}
    virtual void OnBlock(HitBox*, MoveInfo*, Hit*, ControlsScript*) {}
    virtual void OnParry(HitBox*, MoveInfo*, Hit*, ControlsScript*) {}
    virtual void OnMove(MoveInfo*, ControlsScript*) {}
    virtual void OnBasicMove(BasicMoveReference, ControlsScript*) {}
    virtual void OnButtonPress(ButtonPress, ControlsScript*) {}
    virtual void OnBodyVisibilityChange(MoveInfo*, ControlsScript*, BodyPartVisibilityChange*, HitBox*) {}
    virtual void OnParticleEffects(MoveInfo*, ControlsScript*, MoveParticleEffect*) {}
    virtual void OnSideSwitch(int32_t, ControlsScript*) {}
    virtual void OnTimer(Fix64 time) { (void)time; }
    virtual void OnTimeOver() {}
    // Adds a row to the input viewer when a game runs and the current mode shows inputs.
    virtual void OnInput(const InputReferenceList& inputReferences, int32_t player);

    // ---- after the battle -----------------------------------------------------------------------------------
    // Where the player goes once the game has ended, by game mode.
    void OpenMenuAfterBattle();
    // Advertising of the game layer; nothing here.
    virtual void ShowInterstitialAd() {}
    virtual void HideBottomBanner() {}

    // ---- input viewer ---------------------------------------------------------------------------------------
    // Fills the first free row of the player's viewer (scrolling the rows up when all are in use).
    void AddViewerInput(const std::vector<std::shared_ptr<Platform::Sprite>>& icons, int32_t player);
    // Redraws player 1's or 2's rows from saved groups (after a saved state is loaded).
    void RefreshInputs(const std::vector<InputIconGroup>& iconGroups, int32_t player);
    void SetImagePosition(Platform::Image& image, int32_t player, int32_t row, int32_t column);
    std::vector<InputIconGroup>& InputsOf(int32_t player) { return player == 1 ? player1Inputs : player2Inputs; }

    static void Describe(Reflect::Fields<BattleGUI>& f);

private:
    void Subscribe(bool on);
    void BuildInputViewer(int32_t player);
    void ShowRow(InputIconGroup& row, int32_t player, int32_t index);
};

} // namespace Ovak3D
