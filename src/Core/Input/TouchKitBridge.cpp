/*
 * Answers axis and button queries from the touch kit found among the object's children, falling
 * back to the platform's input map when the kit reports nothing. The battle's wish to show
 * controls is stored, and each Update combines it with the first-finger flag and any screen lying
 * over the battle to set the kit's visibility. The game-begin subscription lasts from OnEnable to
 * OnDisable.
 */
#include "Core/Input/TouchKitBridge.h"

#include "Core/Manager/Ovak.h"
#include "Core/Manager/OvakAddons.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Input/Input.h"
#include "Platform/Ui/TouchKit.h"

namespace Ovak3D {

namespace {

// A name the input map does not define reads as 0, so a kit-only axis can be queried too.
float KeysAxis(const std::string& name, bool raw)
{
    if (!Platform::Input::HasAxis(name))
        return 0;
    return raw ? Platform::Input::GetAxisRaw(name) : Platform::Input::GetAxis(name);
}

// A screen shown over the battle (the pause menu, a challenge's result) takes the touches, and the kit would lie
// over its buttons.
bool ScreenOverBattle()
{
    const Ovak3D::OvakScreen* screen = Ovak::currentScreen ? Ovak::currentScreen.Get() : nullptr;
    // The battle overlay can itself be the current screen, so it is excluded here; otherwise it
    // would hide its own controls.
    return screen && screen != (Ovak::battleGUI ? Ovak::battleGUI.Get() : nullptr) && screen->IsVisible();
}

} // namespace

// Looked up on each call and possibly null, so callers test the result before using it.
Platform::TouchKit* TouchKitBridge::Kit() const
{
    return gameObject().GetComponentInChildren<Platform::TouchKit>(true);
}

void TouchKitBridge::Init()
{
    if (Platform::TouchKit* kit = Kit())
        kit->ResetControls();
}

float TouchKitBridge::GetAxis(const std::string& axisName)
{
    const Platform::TouchKit* kit = Kit();
    const float touch = kit ? kit->GetAxis(axisName) : 0.0f;
    // Touch wins whenever it is not zero and the two are never added: touch 0.3 with keys at -1
    // gives 0.3.
    return touch != 0 ? touch : KeysAxis(axisName, false);
}

float TouchKitBridge::GetAxisRaw(const std::string& axisName)
{
    const Platform::TouchKit* kit = Kit();
    const float touch = kit ? kit->GetAxisRaw(axisName) : 0.0f;
    return touch != 0 ? touch : KeysAxis(axisName, true);
}

bool TouchKitBridge::GetButton(const std::string& axisName)
{
    const Platform::TouchKit* kit = Kit();
    if (kit && kit->GetButton(axisName))
        return true;
    return Platform::Input::HasAxis(axisName) && Platform::Input::GetButton(axisName);
}

void TouchKitBridge::ShowBattleControls(bool visible, bool)
{
    // Keeps the request even when no finger has landed yet, so Update can honour it later without
    // being asked again.
    battleControlsShown = visible;
    ApplyVisibility();
}

void TouchKitBridge::ApplyVisibility()
{
    if (Platform::TouchKit* kit = Kit())
        kit->SetVisible(battleControlsShown && touchSeen && !ScreenOverBattle());
}

void TouchKitBridge::Update()
{
    if (!touchSeen)
        for (const Platform::Touch& touch : Platform::Input::touches())
            if (touch.fingerId != Platform::Input::MouseFingerId)
                touchSeen = true;
    // Applied on each update because a screen opening or closing over the battle does not call
    // this bridge.
    ApplyVisibility();
}

void TouchKitBridge::OnEnable()
{
    InputTouchControllerBridge::OnEnable();
    Ovak::OnGameBegin.Subscribe(Ovak::GameBeginHandler(this, &TouchKitBridge::OnGameBegin));
}

void TouchKitBridge::OnDisable()
{
    // The handler must name the same object and method as in OnEnable to match that subscription.
    Ovak::OnGameBegin.Unsubscribe(Ovak::GameBeginHandler(this, &TouchKitBridge::OnGameBegin));
    InputTouchControllerBridge::OnDisable();
}

void TouchKitBridge::OnGameBegin(ControlsScript*, ControlsScript*, StageOptions*)
{
    if (Platform::TouchKit* kit = Kit())
        kit->ResetControls();
}

void TouchKitBridge::Register()
{
    OvakAddons::Register(OvakAddons::TouchKitBridge, [](Platform::SceneObject& owner) -> Platform::Component& {
        return owner.AddComponent<TouchKitBridge>();
    });
}

void TouchKitBridge::Describe(Reflect::Fields<TouchKitBridge>& f)
{
    f.Base<InputTouchControllerBridge>();
}

} // namespace Ovak3D
