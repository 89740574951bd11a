/*
 * Connects interface and enable events to small effects: pointer events are passed on, enabling
 * starts a hide timer or writes a log line, and clicks play a scale tween. The click effect takes
 * two components: DoTweenEffects puts a ClickEffectRelay on each listed button, and the relay
 * calls back into it with its own object.
 */
#include "Scenes/SmallBehaviours.h"

#include "Platform/Log/Log.h"
#include "Platform/Tween/TweenHelpers.h"
#include "Platform/Ui/Selectable.h"

void CustomBtn::OnPointerDown(Platform::PointerEventData&)
{
    onPointerDown.Invoke();
}

void CustomBtn::OnPointerUp(Platform::PointerEventData&)
{
    onPointerUp.Invoke();
}

void CustomBtn::Describe(Reflect::Fields<CustomBtn>& f)
{
    f.Base<Platform::Component>();
    f("onPointerDown", &CustomBtn::onPointerDown)("onPointerUp", &CustomBtn::onPointerUp);
}

void Disableafterdelay::OnEnable()
{
    // Hide deactivates the object, so the next activation comes through here again and starts a
    // new delay.
    Invoke(&Disableafterdelay::Hide, 2.0);
}

void Disableafterdelay::Hide()
{
    gameObject().SetActive(false);
}

void Disableafterdelay::Describe(Reflect::Fields<Disableafterdelay>& f)
{
    f.Base<Platform::Component>();
}

void DoTweenEffects::Start()
{
    for (const auto& button : buttonsToAnimateOnClick) {
        if (!button)
            continue;
        auto& relay = button->gameObject().AddComponent<ClickEffectRelay>();
        // The click listener takes no argument, so the relay has to remember whom to call; the
        // button is known from the object the relay sits on.
        relay.effects = this;
        button->onClick.AddListener(&relay, &ClickEffectRelay::Play);
    }
}

void DoTweenEffects::OnClickAnimation(Platform::SceneObject* object)
{
    if (!object)
        return;
    Platform::Ref<Platform::SceneObject> target(object);
    // Auto-kill is off so that the finished tween still exists when the callback rewinds it to the
    // starting scale. The callback holds a Ref and tests it, because the object may be destroyed
    // during the 0.1 s.
    Platform::TweenHelpers::Scale(object->transform(), glm::vec3(0.8f), 0.1f).SetAutoKill(false).OnComplete([target] {
        if (target)
            Platform::TweenHelpers::Rewind(*target);
    });
}

void DoTweenEffects::Describe(Reflect::Fields<DoTweenEffects>& f)
{
    f.Base<Platform::Component>();
    f("buttonsToAnimateOnClick", &DoTweenEffects::buttonsToAnimateOnClick);
    f.Op("OnClickAnimation", &DoTweenEffects::OnClickAnimation);
}

void ClickEffectRelay::Play()
{
    if (effects)
        effects->OnClickAnimation(&gameObject());
}

void ClickEffectRelay::Describe(Reflect::Fields<ClickEffectRelay>& f)
{
    f.Base<Platform::Component>();
    f("effects", &ClickEffectRelay::effects);
}

void EnableDisable::rewind(Platform::SceneObject* object)
{
    // An event wired without an object passes null, which is ignored.
    if (object)
        Platform::TweenHelpers::Rewind(*object, /*includeDelay=*/true);
}

void EnableDisable::OnEnable()
{
    Log::Info("{}", "Script enabled: " + gameObject().name);
    onEnableEvent.Invoke();
}

void EnableDisable::OnDisable()
{
    Log::Info("{}", "Script disabled: " + gameObject().name);
    onDisableEvent.Invoke();
}

void EnableDisable::Describe(Reflect::Fields<EnableDisable>& f)
{
    f.Base<Platform::Component>();
    f("onEnableEvent", &EnableDisable::onEnableEvent)("onDisableEvent", &EnableDisable::onDisableEvent);
    f.Op("rewind", &EnableDisable::rewind);
}

void MonoDebug::OnEnable()
{
    Log::Info("{}", "MonoDebug OnEnable: " + gameObject().name);
}

void MonoDebug::OnDisable()
{
    Log::Info("{}", "MonoDebug OnDisable: " + gameObject().name);
}
