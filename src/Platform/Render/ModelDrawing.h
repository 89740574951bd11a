#pragma once
// The drawing side of a loaded model: its meshes as Mesh (each primitive one sub-mesh), its materials as toon
// materials and its pictures as textures. Made once per model on first use and shared by all its instances.
#include <memory>
#include <vector>

#include "Platform/Animation/Model.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/PixelTexture.h"

namespace Platform {

struct ModelDrawData
{
    std::vector<std::shared_ptr<Mesh>> meshes;                         // by model mesh
    std::vector<std::vector<std::shared_ptr<Material>>> meshMaterials; // by model mesh, then primitive
    std::vector<std::shared_ptr<Material>> materials;                  // by model material
    std::vector<std::shared_ptr<PixelTexture>> textures;               // by model image
};

// The drawing data of a model (made on the first call for that model, then the same object). Materials that no
// skinned mesh uses (scenery) get no outline: an outline draws its triangles a second time.
std::shared_ptr<const ModelDrawData> DrawDataOf(const std::shared_ptr<const Model>& model);

// One model material as a toon material: the colours go from the file's linear space to the picture space the
// shading works in; masked materials become Cutout, blended ones Transparent; opaque ones get an outline.
Material MaterialFromModel(const ModelMaterial& source, const std::vector<std::shared_ptr<PixelTexture>>& textures);

} // namespace Platform
