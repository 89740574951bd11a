/*
 * Steps and draws a full-screen colour fade on one shared instance, which is made on demand.
 * StartAlphaFade sets the current colour, the target colour and a rate per second; DoFixedUpdate
 * then moves the colour one step at a time and rewrites the texture that OnGUI draws. When the
 * target is reached, FireFadeFinished calls the callback and removes the object if the colour is
 * all zero. Awake, OnDestroy, instance and Die keep the static reference current, so existing can
 * return it without a search.
 */
#include "Core/Camera/CameraFade.h"

#include <glm/geometric.hpp>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Render/DrawList2D.h"
#include "Platform/Ui/UiInput.h"

namespace Ovak3D {

namespace {
// Compared with squared lengths, so two colours count as equal when they lie less than 1e-5 apart.
constexpr float Nearly = 1e-10f;
float SquaredLength(glm::vec4 v)
{
    return glm::dot(v, v);
}
} // namespace

void CameraFade::Awake()
{
    // The first fade to wake keeps the registration; a later one does not displace it.
    if (!mInstance)
        mInstance = this;
    m_BackgroundStyle.padding = 0;
    m_FadeTexture = Platform::Gui::MakeTexture(m_CurrentScreenOverlayColor);
}

void CameraFade::OnDestroy()
{
    // A fade that was not the registered one leaves the reference alone. After Die the reference
    // is already empty, so the search for a successor below still runs.
    if (mInstance.Get() != this && mInstance)
        return;
    // Another fade that is already awake takes over, so that existing() never has to search the scenes.
    mInstance = nullptr;
    for (CameraFade* other : Platform::FindObjectsOfType<CameraFade>(true))
        if (other != this && !other->IsDestroyed()) {
            mInstance = other;
            break;
        }
}

void CameraFade::OnGUI()
{
    if (m_CurrentScreenOverlayColor.a <= 0 || !m_FadeTexture)
        return;
    const glm::vec2 screen = Platform::UiFrameInput::current.screenSize;
    Platform::Gui::depth = m_FadeGUIDepth;
    Platform::Gui::DrawTexture({-10, -10, screen.x + 10, screen.y + 10}, m_FadeTexture);
}

CameraFade* CameraFade::existing()
{
    // Every fade registers itself when it wakes: the interface step asks each frame, and a search of the scenes
    // for one that is not there would cost that frame dearly.
    return mInstance.Get();
}

CameraFade& CameraFade::instance()
{
    if (CameraFade* found = existing())
        return *found;
    CameraFade& made = Platform::SceneObject::Create("CameraFade").AddComponent<CameraFade>();
    mInstance = &made;
    return made;
}

void CameraFade::StartAlphaFade(glm::vec4 color, bool isFadeIn, float fadeDuration, float,
                                Platform::Delegate<> onFadeFinish)
{
    // Handled apart because the rate below divides by the duration. The callback runs inside this
    // call, and a fade-in makes no object, since Destroy works on an existing fade.
    if (fadeDuration <= 0) {
        if (isFadeIn)
            Destroy();
        else
            SetScreenOverlayColor(color);
        if (onFadeFinish)
            onFadeFinish();
        return;
    }
    CameraFade& fade = instance();
    // Replaces the callback of a fade still running; the earlier one is dropped without being
    // called.
    fade.m_OnFadeFinish = onFadeFinish;
    const glm::vec4 clear(color.r, color.g, color.b, 0.0f);
    fade.m_CurrentScreenOverlayColor = isFadeIn ? color : clear;
    fade.m_TargetScreenOverlayColor = isFadeIn ? clear : color;
    // Change per second: from alpha 0 to 1 over 2 seconds gives 0.5.
    fade.m_DeltaColor = (fade.m_TargetScreenOverlayColor - fade.m_CurrentScreenOverlayColor) / fadeDuration;
    fade.WriteTexture();
}

void CameraFade::SetScreenOverlayColor(glm::vec4 color)
{
    CameraFade& fade = instance();
    fade.m_CurrentScreenOverlayColor = color;
    fade.m_TargetScreenOverlayColor = color;
    fade.m_DeltaColor = glm::vec4(0.0f);
    fade.WriteTexture();
}

void CameraFade::WriteTexture()
{
    if (!m_FadeTexture)
        m_FadeTexture = Platform::Gui::MakeTexture(m_CurrentScreenOverlayColor);
    const uint32_t rgba = Platform::PackRgba(m_CurrentScreenOverlayColor.r, m_CurrentScreenOverlayColor.g,
                                             m_CurrentScreenOverlayColor.b, m_CurrentScreenOverlayColor.a);
    m_FadeTexture->width = 1;
    m_FadeTexture->height = 1;
    m_FadeTexture->channels = 4;
    m_FadeTexture->pixels = {uint8_t(rgba), uint8_t(rgba >> 8), uint8_t(rgba >> 16), uint8_t(rgba >> 24)};
    ++m_FadeTexture->version;
}

void CameraFade::DoFixedUpdate()
{
    // At rest: a finished fade or a colour set by SetScreenOverlayColor stops here, so the
    // callback does not fire again.
    if (SquaredLength(m_CurrentScreenOverlayColor - m_TargetScreenOverlayColor) < Nearly)
        return;
    const float dt = float(Ovak::fixedDeltaTime());
    const FPLibrary::Fix64 left(std::abs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a));
    const FPLibrary::Fix64 step(std::abs(m_DeltaColor.a) * dt);
    // The next step would pass the target. With a rate of 0.5 and 60 frames per second a step is
    // about 0.0083, so a remaining 0.005 ends the fade now.
    if (left < step) {
        m_CurrentScreenOverlayColor = m_TargetScreenOverlayColor;
        FireFadeFinished();
        return;
    }
    m_CurrentScreenOverlayColor += m_DeltaColor * dt;
    WriteTexture();
    if (SquaredLength(m_CurrentScreenOverlayColor - m_TargetScreenOverlayColor) < Nearly)
        FireFadeFinished();
}

void CameraFade::FireFadeFinished()
{
    m_CurrentScreenOverlayColor = m_TargetScreenOverlayColor;
    m_DeltaColor = glm::vec4(0.0f);
    WriteTexture();
    // The callback is copied and cleared before the call, so that one which starts a new fade can
    // store its own without having it wiped here.
    const Platform::Delegate<> callback = m_OnFadeFinish;
    m_OnFadeFinish = {};
    if (callback)
        callback();
    // A fade-in from black ends at (0, 0, 0, 0) and removes the object. One from white ends at (1,
    // 1, 1, 0), squared length 3, and the object stays, undrawn.
    if (SquaredLength(m_CurrentScreenOverlayColor) < Nearly)
        Die();
}

void CameraFade::Destroy()
{
    // Uses existing, not instance, so that no fade is made just to be removed. A pending callback
    // is not called.
    if (CameraFade* fade = existing()) {
        fade->m_CurrentScreenOverlayColor = glm::vec4(0.0f);
        fade->WriteTexture();
        fade->Die();
    }
}

void CameraFade::Die()
{
    mInstance = nullptr;
    Platform::Destroy(&gameObject());
}

void CameraFade::Describe(Reflect::Fields<CameraFade>& f)
{
    f.Base<Platform::Component>();
    f("m_FadeGUIDepth", &CameraFade::m_FadeGUIDepth);
}

} // namespace Ovak3D
