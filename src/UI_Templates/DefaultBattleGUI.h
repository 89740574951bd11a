#pragma once
// The game's battle overlay: life bars that glide towards the real life, gauges, round marks, the clock (in a
// challenge the challenge's own time limit; no clock, frame and all, where there is none), the portraits of the
// costumes the fighters wear, three sliding alerts (one per player and a main one) with the announcer's voice, the
// pause screen and the start button that toggles it, and the red low-life panel. Alert texts may carry "%damage%",
// "%round%", "%combo%", "%hits%" and "%character%". Every widget is a field pointing into the overlay's own template.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/UI/BattleGUI.h"
#include "Platform/Audio/AudioClip.h"

namespace Ovak3D {

// The announcer's voice: a clip per moment, and combo clips by the hit count they need.
struct AnnouncerOptions
{
    struct ComboAnnouncer
    {
        int32_t hits = 0;
        std::shared_ptr<Platform::AudioClip> audio;
        static void Describe(Reflect::Fields<ComboAnnouncer>& f);
    };
    std::shared_ptr<Platform::AudioClip> round1, round2, round3, otherRounds, finalRound, fight;
    std::shared_ptr<Platform::AudioClip> player1Wins, player2Wins, perfect, firstHit, counterHit, parry;
    std::shared_ptr<Platform::AudioClip> timeOver, ko;
    std::vector<ComboAnnouncer> combos;

    static void Describe(Reflect::Fields<AnnouncerOptions>& f);
};

VELLMOR_ENUM(VisibleImages, int32_t, WonRounds, AllRounds)

class DefaultBattleGUI : public BattleGUI
{
    VELLMOR_COMPONENT(DefaultBattleGUI)
public:
    struct WonRoundsGUI
    {
        std::shared_ptr<Platform::Sprite> NotFinishedRounds;
        std::shared_ptr<Platform::Sprite> WonRounds;
        std::shared_ptr<Platform::Sprite> LostRounds;
        Ovak3D::VisibleImages VisibleImages = Ovak3D::VisibleImages::WonRounds;

        // AllRounds: one per configured round; WonRounds: one per round needed to win.
        int32_t GetNumberOfRoundsImages() const;
        static void Describe(Reflect::Fields<WonRoundsGUI>& f);
    };
    struct AlertGUI
    {
        Platform::Ref<Platform::Text> text;
        glm::vec3 initialPosition{0, 0, 0};
        glm::vec3 finalPosition{0, 0, 0};
        float movementSpeed = 15;
        static void Describe(Reflect::Fields<AlertGUI>& f);
    };
    struct GaugeGUI
    {
        Platform::Ref<Platform::Image> gauge;
        GaugeId gaugeId = GaugeId::Gauge1; // not read: the position in the array is the gauge
        static void Describe(Reflect::Fields<GaugeGUI>& f);
    };
    struct PlayerGUI
    {
        Platform::Ref<Platform::Text> name;
        Platform::Ref<Platform::Image> portrait;
        Platform::Ref<Platform::Image> lifeBar;
        std::vector<GaugeGUI> gauges;
        std::vector<Platform::Ref<Platform::Image>> wonRoundsImages;
        AlertGUI alert;
        static void Describe(Reflect::Fields<PlayerGUI>& f);
    };

    bool muteAnnouncer = false;
    std::shared_ptr<AnnouncerOptions> announcer;
    WonRoundsGUI wonRounds;
    PlayerGUI player1GUI;
    PlayerGUI player2GUI;
    AlertGUI mainAlert;
    Platform::Ref<Platform::Text> info;
    Platform::Ref<Platform::Text> timer;
    float lifeDownSpeed = 500; // life units per second at which the shown life falls
    float lifeUpSpeed = 900;   // and rises
    std::shared_ptr<Platform::Sprite> networkPlayerPointer;
    float pointerTimer = 4; // seconds the local player's marker lives
    Platform::Ref<Platform::SceneObject> redpanel;
    bool showInputs = true;
    bool hiding = false;
    float player1AlertTimer = 0, player2AlertTimer = 0, mainAlertTimer = 0; // seconds left on each alert
    Platform::Ref<OvakScreen> pause;

    void DoFixedUpdate(const InputDictionary* player1PreviousInputs, const InputDictionary* player1CurrentInputs,
                       const InputDictionary* player2PreviousInputs,
                       const InputDictionary* player2CurrentInputs) override;
    void OnShow() override;
    void OnHide() override;
    void SelectOption(int32_t option, int32_t player) override;
    void OnGameBegin(ControlsScript* player1, ControlsScript* player2, StageOptions* stage) override;
    void OnGameEnd(ControlsScript* winner, ControlsScript* loser) override;
    void OnGamePaused(bool isPaused) override;
    void OnRoundBegin(int32_t roundNumber) override;
    void OnRoundEnd(ControlsScript* winner, ControlsScript* loser) override;
    void OnNewAlert(const std::string& alertText, ControlsScript* player) override;
    void OnTimer(Fix64 time) override;
    void OnTimeOver() override;
    void OnInput(const InputReferenceList& inputReferences, int32_t player) override;
    void ShowInterstitialAd() override;
    void HideBottomBanner() override;

    // Plays the announcer's clip for the message, then fills in the placeholders.
    virtual std::string ProcessMessage(const std::string& message, ControlsScript* player);
    virtual std::string SetStringValues(const std::string& message, ControlsScript* player);
    void AddInput(const InputReferenceList& inputReferences, int32_t player) { OnInput(inputReferences, player); }

    // Start buttons of either player, menus aside, toggle pause during the fight.
    void Pause();
    // The clock's text: whole seconds (halves to even), "Infinity" as "∞".
    static std::string ClockText(float seconds);

    static void Describe(Reflect::Fields<DefaultBattleGUI>& f);

private:
    PlayerGUI& GuiOf(int32_t player) { return player == 1 ? player1GUI : player2GUI; }
    float& AlertTimerOf(int32_t player) { return player == 1 ? player1AlertTimer : player2AlertTimer; }
    bool RoundSpritesReady(const ControlsScript* winner, bool atRoundEnd);
    void ShowGauges();
    void StepGauges();
    void PlayClip(const std::shared_ptr<Platform::AudioClip>& clip);
    void PlayComboClip(int32_t hits);
    void SetMainAlert(const std::string& text, float seconds);
};

} // namespace Ovak3D
