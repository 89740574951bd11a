#include "Core/Input/TouchKitBridge.h"

#include "Core/Manager/Ovak.h"
#include "Core/Manager/OvakAddons.h"
#include "Platform/Input/Input.h"
#include "Platform/Ui/TouchKit.h"

namespace Ovak3D {

namespace {

float KeysAxis(const std::string& name, bool raw)
{
    if (!Platform::Input::HasAxis(name))
        return 0;
    return raw ? Platform::Input::GetAxisRaw(name) : Platform::Input::GetAxis(name);
}

} // namespace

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
    battleControlsShown = visible;
    ApplyVisibility();
}

void TouchKitBridge::ApplyVisibility()
{
    if (Platform::TouchKit* kit = Kit())
        kit->SetVisible(battleControlsShown && touchSeen);
}

void TouchKitBridge::Update()
{
    if (touchSeen)
        return;
    for (const Platform::Touch& touch : Platform::Input::touches()) {
        if (touch.fingerId != Platform::Input::MouseFingerId) {
            touchSeen = true;
            ApplyVisibility();
            return;
        }
    }
}

void TouchKitBridge::OnEnable()
{
    InputTouchControllerBridge::OnEnable();
    Ovak::OnGameBegin.Subscribe(Ovak::GameBeginHandler(this, &TouchKitBridge::OnGameBegin));
}

void TouchKitBridge::OnDisable()
{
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
