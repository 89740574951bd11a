// The interface step.
#include "Core/Manager/UIManager.h"

#include "Core/Camera/CameraFade.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

namespace {

void StepScreen(OvakScreen& screen, const InputDictionary* p1Previous, const InputDictionary* p1Current,
                std::optional<int32_t> p1Option, const InputDictionary* p2Previous, const InputDictionary* p2Current,
                std::optional<int32_t> p2Option)
{
    // The test is for presence, not value, so option index 0 still counts as a choice.
    if (p1Option)
        screen.SelectOption(*p1Option, 1);
    if (p2Option)
        screen.SelectOption(*p2Option, 2);
    screen.DoFixedUpdate(p1Previous, p1Current, p2Previous, p2Current);
}

void StepTouchKit()
{
    // The bridge takes precedence: when it is installed and present, the legacy kit is neither
    // shown nor hidden here.
    if (Ovak::IsTouchKitBridgeInstalled && Ovak::touchControllerBridge) {
        Ovak::touchControllerBridge->DoFixedUpdate();
        return;
    }
    if (!Ovak::IsLegacyTouchKitInstalled || !Ovak::legacyTouchKitPrefab)
        return;
    Platform::SceneObject& kit = *Ovak::legacyTouchKitPrefab;
    // The kit is active just while a game runs; comparing first limits SetActive to frames where
    // that state has changed.
    if (kit.activeSelf() != Ovak::gameRunning)
        kit.SetActive(Ovak::gameRunning);
}

} // namespace

void UIManager::Start()
{
    // The text starts empty; its position and alignment come from the debug options.
    const DebugOptions& debug = Ovak::config->debugOptions;
    debugger = Ovak::DebuggerText(debug.networkDebugger, "Network Debugger", "", debug.netDebugTextPosition,
                                  debug.netDebugTextAlignment);
}

void UIManager::UpdateUIState(const InputDictionary* player1PreviousInputs, const InputDictionary* player1CurrentInputs,
                              std::optional<int32_t> player1SelectedOptions,
                              const InputDictionary* player2PreviousInputs, const InputDictionary* player2CurrentInputs,
                              std::optional<int32_t> player2SelectedOptions)
{
    // The fade is stepped ahead of the screens, and a disabled one is skipped.
    if (CameraFade* fade = CameraFade::existing(); fade && fade->enabled())
        fade->DoFixedUpdate();
    if (Ovak::battleGUI)
        StepScreen(*Ovak::battleGUI, player1PreviousInputs, player1CurrentInputs, player1SelectedOptions,
                   player2PreviousInputs, player2CurrentInputs, player2SelectedOptions);
    StepTouchKit();
    // The current screen is read only after the battle overlay has stepped, so a screen opened by
    // that step gets its own first step in the same frame, with the same inputs.
    if (Ovak::currentScreen)
        StepScreen(*Ovak::currentScreen, player1PreviousInputs, player1CurrentInputs, player1SelectedOptions,
                   player2PreviousInputs, player2CurrentInputs, player2SelectedOptions);
    // A fully transparent canvas group becomes opaque once the screens have been stepped; a
    // partial alpha such as 0.5 is left alone.
    if (Ovak::canvasGroup && Ovak::canvasGroup->alpha == 0.0f)
        Ovak::canvasGroup->alpha = 1.0f;
}

void UIManager::UpdateUIState()
{
    UpdateUIState(nullptr, nullptr, std::nullopt, nullptr, nullptr, std::nullopt);
}

} // namespace Ovak3D
