/*
 * Makes the component types known by calling the registration function of each layer in turn: the
 * platform's groups first, then the fight core, the game layer and the screen templates.
 */
#include "Scripts/SceneTypes.h"
#include "Core/Registration.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Effects/ParticleSystemRenderer.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/GameLayer.h"
#include "UI_Templates/Registration.h"

namespace GameLayer {

void RegisterSceneTypes()
{
    Platform::RegisterSceneComponents();
    Platform::RegisterRenderComponents();
    Platform::RegisterAudioComponents();
    Platform::RegisterFeedbackComponents();
    Platform::RegisterEffectComponents();
    Platform::RegisterAnimationComponents();
    Platform::Ui::RegisterComponents();
    Ovak3D::RegisterCoreTypes();
    // Without a qualifier this name resolves inside GameLayer; the interface and template layers
    // have functions of the same name.
    RegisterComponents();              // the touch kit's buttons and the game layer's helpers
    UITemplates::RegisterComponents(); // screens, overlays and scene helpers
}

} // namespace GameLayer
