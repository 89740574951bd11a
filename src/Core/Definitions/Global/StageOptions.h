#pragma once
// One stage of the configuration: how its scene is loaded, its picture and music, friction and limits.
#include <memory>
#include <string>

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/FPLibrary/FPVector.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

struct StageOptions
{
    std::string stageName; // also the SetStage(name) key
    PrefabStorageType stageLoadingMethod = PrefabStorageType::PrefabReference;
    std::string stagePath; // resource path, or scene path or name
    std::shared_ptr<Platform::Texture> screenshot;
    std::shared_ptr<Platform::Template> prefab;
    std::shared_ptr<Platform::AudioClip> music; // battle music
    FPLibrary::Fix64 groundFriction = 100;
    FPLibrary::Fix64 leftBoundary = -38; // horizontal limits of the fight
    FPLibrary::Fix64 rightBoundary = 38;
    FPLibrary::FPVector position; // placement of the stage object
    FPLibrary::FPVector rotation;
    FPLibrary::FPVector scale{1, 1, 1};

    StageOptions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<StageOptions>& f);
};

} // namespace Ovak3D
