#pragma once
// The persistent companion of the character selection, on the scene object "Charactersref": the 3D preview
// characters of both sides, the sale record of every selectable character, the preview camera's placement, and
// three jobs that screens and the match flow call: refreshing the unlock flags from the wallet, the battle-start
// sequence one second after the loading screen shows, and the switch that turns the on-screen battle buttons into
// the single finisher button. The first companion created lives for the whole run; a later duplicate removes its
// own object. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/Manager/FinisherButton.h"
#include "Platform/Scene/Object.h"

namespace Platform {
class Camera;
class FeedbackPlayer;
} // namespace Platform

class MusicManager;
class TouchButton;

// The sale record on each preview character: entry i of the companion's list describes slot i of the selection.
class DummyCharacters : public Platform::Component
{
    VELLMOR_COMPONENT(DummyCharacters)
public:
    // The character id: its position in the configuration's character list, and the id of its wallet record.
    int32_t chrIndex = 0;
    int32_t chrCost = 0;     // price in coins
    bool isUnlocked = false; // refreshed from the wallet by CheckUnlockCharacters

    static void Describe(Reflect::Fields<DummyCharacters>& f);
};

class CustomCharacterSelection : public Platform::Component, public Ovak3D::FinisherButton
{
    VELLMOR_COMPONENT(CustomCharacterSelection)
public:
    // The name by which screens and the match flow find the companion's object.
    static constexpr std::string_view ObjectName = objectName;

    // Preview characters of the left side (player 1) and of the right side (player 2), one per slot.
    std::vector<Platform::Ref<Platform::SceneObject>> leftplayers;
    std::vector<Platform::Ref<Platform::SceneObject>> rightplayers;
    Platform::Ref<Platform::SceneObject> directionalLight; // shown by enableLight
    Platform::Ref<Platform::SceneObject> homeEnv;          // the home backdrop (no operation touches it)
    // The music player of the battle-start sequence. It lives with its scene: when it is gone the current
    // player is used.
    Platform::Ref<MusicManager> musicManager;
    // The battle buttons found by the last finisher switch.
    std::vector<Platform::Ref<TouchButton>> moveButtons;
    // One sale record per character slot, in slot order.
    std::vector<Platform::Ref<::DummyCharacters>> DummyCharacters;

    // The one live companion.
    static inline Platform::Ref<CustomCharacterSelection> instance;

    // Set by the stage selection when a locked stage is tried after a rewarded advertisement; cleared by the
    // battle-start sequence.
    bool isTryStageLevel = false;
    Platform::Ref<Platform::Camera> leftCamera; // the preview camera
    glm::vec3 LeftCameraPos{0.0f};
    glm::vec3 LeftCameraRot{0.0f}; // Euler degrees
    // The camera shake that the backdrop's train plays.
    Platform::Ref<Platform::FeedbackPlayer> trainCameraShake;

    // For every sale record in list order: unlocked = the wallet's record of its chrIndex is 1.
    void CheckUnlockCharacters();
    // The chrIndex of every record flagged unlocked, in list order (the flags are not refreshed here).
    std::vector<int32_t> GetUnlockedCharacterIndices() const;
    // Puts the preview camera at LeftCameraPos / LeftCameraRot with a field of view of 38.6 degrees.
    void SetCameraPos();
    void enableLight();
    // Starts the battle-start sequence: 1 s later the backdrop scene "bar_fight" is unloaded, a new music track
    // starts, the banner moves to the bottom and the stage's "gameplay_started" is logged.
    void disablescene();
    // Shows every battle button named "FinisherButton" and hides every other one, hidden ones included.
    void enablefinisherButton() override;
    // The reverse: hides "FinisherButton" and "Usless" buttons and shows every other one.
    void disablefinisherButton();

    // Where the battle start sends its analytics event (name, parameter, value): the services install it when
    // they start; without it the event is only logged.
    static inline std::function<void(const std::string&, const std::string&, const std::string&)> analyticsEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
    static void Describe(Reflect::Fields<CustomCharacterSelection>& f);

private:
    Platform::Routine BattleStart();
    void FindMoveButtons();
    bool isInstance = false;
};
