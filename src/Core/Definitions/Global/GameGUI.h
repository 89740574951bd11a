#pragma once
// The screen templates and fades of the interface. Every screen is created from its template here; a missing
// template is a null entry.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/FPLibrary/Fix64.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

// The values copied into the interface root's canvas scaler.
struct CanvasScalerInformation
{
    float defaultSpriteDPI = 96;
    float fallbackScreenDPI = 96;
    float matchWidthOrHeight = 0;
    int32_t physicalUnit = 3; // the platform scaler's unit: 3 = points
    float referencePixelsPerUnit = 100;
    glm::vec2 referenceResolution{1920, 1080};
    float scaleFactor = 1;
    int32_t screenMatchMode = 0;
    int32_t scaleMode = 0;

    static void Describe(Reflect::Fields<CanvasScalerInformation>& f);
};

struct GameGUI
{
    using ScreenTemplate = std::shared_ptr<Platform::Template>;

    bool hasGauge = true;                      // the battle overlay shows gauges
    FPLibrary::Fix64 screenFadeDuration = 0.5; // seconds of the screen, battle-start and round fades
    FPLibrary::Fix64 gameFadeDuration = 0.5;
    FPLibrary::Fix64 roundFadeDuration = 0.5;
    glm::vec4 screenFadeColor{0, 0, 0, 1};
    glm::vec4 gameFadeColor{0, 0, 0, 1};
    glm::vec4 roundFadeColor{0, 0, 0, 1};
    bool useCanvasScaler = false;
    CanvasScalerInformation canvasScaler;
    ScreenTemplate introScreen;
    ScreenTemplate mainMenuScreen;
    ScreenTemplate optionsScreen;
    ScreenTemplate creditsScreen;
    ScreenTemplate pauseScreen; // shown by the battle overlay
    ScreenTemplate characterSelectionScreen;
    ScreenTemplate teamSelectionScreen;
    ScreenTemplate stageSelectionScreen;
    ScreenTemplate loadingBattleScreen;
    ScreenTemplate battleGUI;
    ScreenTemplate storyModeContinueScreen;
    ScreenTemplate storyModeGameOverScreen;
    ScreenTemplate storyModeCongratulationsScreen;
    ScreenTemplate versusModeScreen;
    ScreenTemplate versusModeAfterBattleScreen;
    ScreenTemplate shopScreen; // never read: the shop is a custom screen
    ScreenTemplate challengeModeScreen;
    ScreenTemplate challengeModeOverlay;
    ScreenTemplate challengeModeAfterBattleScreen;
    ScreenTemplate connectionLostScreen;
    ScreenTemplate replayTools;
    ScreenTemplate hostGameScreen;
    ScreenTemplate joinGameScreen;
    ScreenTemplate networkConnectionScreen;
    ScreenTemplate networkOptionsScreen;
    ScreenTemplate roomMatchScreen;
    ScreenTemplate bluetoothGameScreen;
    ScreenTemplate bluetoothHostGameScreen;
    ScreenTemplate bluetoothJoinGameScreen;
    ScreenTemplate randomMatchScreen;
    ScreenTemplate onlineModeAfterBattleScreen;
    std::vector<ScreenTemplate> customScreens; // reached by index

    GameGUI Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<GameGUI>& f);
};

} // namespace Ovak3D
