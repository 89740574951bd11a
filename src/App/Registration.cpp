// Every type that scene and data files may name, and the loaders of the files they name.
#include "Core/Registration.h"
#include "App/Program.h"
#include "App/Showcase.h"
#include "Devices/Audio/OpenAlOutput.h"
#include "Devices/Gfx/Images.h"
#include "Devices/Video/MovieDecoder.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Effects/ParticleSystemRenderer.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Render/Components.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/GameLayer.h"
#include "UI_Templates/Registration.h"

namespace App {

void RegisterTypes()
{
    Platform::AssetDatabase& assets = Platform::AssetDatabase::Main();
    Platform::RegisterSceneComponents();
    Platform::RegisterRenderComponents();
    Platform::RegisterAudioComponents();
    Platform::RegisterFeedbackComponents();
    Platform::Ui::RegisterComponents();
    RegisterShowcase();
    GameLayer::RegisterComponents();
    Ovak3D::RegisterCoreTypes();
    UITemplates::RegisterComponents();
    Platform::RegisterAnimationComponents();
    Platform::RegisterEffectComponents();
    Devices::RegisterTextureLoaders(assets);
    Devices::RegisterAudioLoader(assets);
    Platform::RegisterVideoComponents(assets);
    Devices::RegisterVideoDecoder();
}

} // namespace App
