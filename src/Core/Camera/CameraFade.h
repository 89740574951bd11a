#pragma once
// The screen fade: one full-screen colour overlay that fades in or out over a number of seconds, stepped once per
// simulated frame by the interface step. Presentation only: nothing of it feeds back into the simulation.
// The overlay is a one-pixel texture of the current colour, drawn over the whole screen (and a margin) by the
// immediate-mode pass at m_FadeGUIDepth, above the interface. The object lives from the first fade until a
// fade-in ends fully transparent black or Destroy is called.
#include <memory>

#include <glm/vec4.hpp>

#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/Gui.h"

namespace Platform {
struct CpuImage;
}

namespace Ovak3D {

class CameraFade : public Platform::Component
{
    VELLMOR_COMPONENT(CameraFade)
public:
    Platform::GuiStyle m_BackgroundStyle;              // no padding, no frame: the texture fills the rectangle
    std::shared_ptr<Platform::CpuImage> m_FadeTexture; // one pixel of the overlay colour
    glm::vec4 m_CurrentScreenOverlayColor{0.0f};
    glm::vec4 m_TargetScreenOverlayColor{0.0f};
    glm::vec4 m_DeltaColor{0.0f};
    int32_t m_FadeGUIDepth = -1000; // drawn above the interface
    Platform::Delegate<> m_OnFadeFinish;

    void Awake() override;
    void OnGUI() override; // draws the overlay while its alpha is above 0
    void OnDestroy() override;

    // The one instance: the existing one, the first in the scenes, or a new object "CameraFade" with it.
    static CameraFade& instance();
    // The one instance when there is one, without making it.
    static CameraFade* existing();
    // A fade from `color` to transparent (fade-in) or from transparent to `color` over `fadeDuration` seconds;
    // `fadeDelay` is accepted and not used. A duration of 0 or less ends the fade at once.
    static void StartAlphaFade(glm::vec4 color, bool isFadeIn, float fadeDuration, float fadeDelay = 0,
                               Platform::Delegate<> onFadeFinish = {});
    static void SetScreenOverlayColor(glm::vec4 color);
    // One simulated frame of the fade (the interface step calls it).
    void DoFixedUpdate();
    void FireFadeFinished();
    // Removes the overlay: transparent black, then Die.
    static void Destroy();
    void Die();

    static void Describe(Reflect::Fields<CameraFade>& f);

private:
    void WriteTexture();
    static inline Platform::Ref<CameraFade> mInstance;
};

} // namespace Ovak3D
