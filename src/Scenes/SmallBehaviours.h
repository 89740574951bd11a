#pragma once
// Small interface behaviours of the scenes, without game rules.
#include <vector>

#include "Platform/Scene/InterfaceEvent.h"
#include "Platform/Scene/Object.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/EventSystem.h"

namespace Platform {
class Button;
}

// Raises its events when a pointer is pressed on, or released from, its interface element.
class CustomBtn : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler
{
    VELLMOR_COMPONENT(CustomBtn)
public:
    Platform::InterfaceEvent onPointerDown;
    Platform::InterfaceEvent onPointerUp;

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;

    static void Describe(Reflect::Fields<CustomBtn>& f);
};

// Hides its own object 2 s after each time it is shown (a result panel that clears itself).
class Disableafterdelay : public Platform::Component
{
    VELLMOR_COMPONENT(Disableafterdelay)
public:
    void OnEnable() override;
    void Hide();

    static void Describe(Reflect::Fields<Disableafterdelay>& f);
};

// A press effect on buttons: a click shrinks the button to 0.8 over 0.1 s, then it jumps back.
class DoTweenEffects : public Platform::Component
{
    VELLMOR_COMPONENT(DoTweenEffects)
public:
    Platform::Tween buttonClickTween; // nothing sets it
    std::vector<Platform::Ref<Platform::Button>> buttonsToAnimateOnClick;

    void OnClickAnimation(Platform::SceneObject* object);

    void Start() override;

    static void Describe(Reflect::Fields<DoTweenEffects>& f);
};

// Put on each animated button by DoTweenEffects: a click of the button plays the press effect on it.
class ClickEffectRelay : public Platform::Component
{
    VELLMOR_COMPONENT(ClickEffectRelay)
public:
    Platform::Ref<DoTweenEffects> effects;
    void Play();

    static void Describe(Reflect::Fields<ClickEffectRelay>& f);
};

// Logs and raises its events each time it is enabled and disabled.
class EnableDisable : public Platform::Component
{
    VELLMOR_COMPONENT(EnableDisable)
public:
    Platform::InterfaceEvent onEnableEvent;
    Platform::InterfaceEvent onDisableEvent;

    // Rewinds the object's running animations, delays included.
    void rewind(Platform::SceneObject* object);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<EnableDisable>& f);
};

// Writes a log line each time it is enabled and disabled.
class MonoDebug : public Platform::Component
{
    VELLMOR_COMPONENT(MonoDebug)
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<MonoDebug>& f) { f.Base<Platform::Component>(); }
};

// Marks a flare; the stage buttons spin their flares themselves.
class FlareRotate : public Platform::Component
{
    VELLMOR_COMPONENT(FlareRotate)
public:
    static void Describe(Reflect::Fields<FlareRotate>& f) { f.Base<Platform::Component>(); }
};
