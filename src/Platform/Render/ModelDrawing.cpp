/*
 * Turns a loaded model into the meshes, textures and materials that renderers draw, and shares the
 * result between callers. DrawDataOf looks in a cache first; on a miss it builds textures, then
 * materials, then meshes, because materials point to textures and the per-primitive lists point to
 * materials. The cache holds weak pointers only, so callers must keep the returned pointer for the
 * data to be shared.
 */
#include "Platform/Render/ModelDrawing.h"

#include <cmath>
#include <map>

namespace Platform {

namespace {

// Applies the sRGB curve to each channel: linear 0.5 becomes about 0.735. Clamping first keeps pow
// away from negative input, and also cuts emission brighter than 1 down to 1.
glm::vec3 ToPictureSpace(glm::vec3 linear)
{
    auto channel = [](float c) {
        c = std::clamp(c, 0.0f, 1.0f);
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    };
    return {channel(linear.r), channel(linear.g), channel(linear.b)};
}

// Joins all primitives into one set of arrays, with a sub-mesh for each in the same order, since
// materials are matched to sub-meshes by position.
std::shared_ptr<Mesh> MeshFromModel(const ModelMesh& source)
{
    auto mesh = std::make_shared<Mesh>();
    bool skinned = false;
    // One weighted vertex anywhere makes the whole mesh skinned. Joints and weights are then
    // stored for all vertices, as Mesh::Skinned() requires as many joints as positions.
    for (const ModelPrimitive& p : source.primitives)
        for (const ModelVertex& v : p.vertices)
            skinned = skinned || v.weights != glm::vec4(0.0f);
    for (const ModelPrimitive& p : source.primitives) {
        const auto base = static_cast<uint32_t>(mesh->positions.size());
        for (const ModelVertex& v : p.vertices) {
            mesh->positions.push_back(v.position);
            mesh->normals.push_back(v.normal);
            mesh->uvs.push_back(v.uv);
            if (skinned) {
                mesh->joints.emplace_back(v.joints);
                mesh->weights.push_back(v.weights);
            }
        }
        Mesh::SubMesh range{static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(p.indices.size())};
        // A primitive's indices count from its own first vertex. If 100 vertices came before it,
        // its index 3 becomes 103.
        for (uint32_t index : p.indices)
            mesh->indices.push_back(base + index);
        mesh->subMeshes.push_back(range);
    }
    mesh->path = source.name;
    mesh->RecalculateBounds();
    return mesh;
}

// Copies the pixels, so the texture does not depend on the model staying loaded.
std::shared_ptr<PixelTexture> TextureFromModel(const ModelImage& image, bool nearest)
{
    auto texture = std::make_shared<PixelTexture>();
    texture->path = image.name;
    texture->width = image.width;
    texture->height = image.height;
    texture->rgba = image.rgba;
    texture->nearestFilter = nearest;
    return texture;
}

} // namespace

Material MaterialFromModel(const ModelMaterial& source, const std::vector<std::shared_ptr<PixelTexture>>& textures)
{
    Material m;
    m.color = glm::vec4(ToPictureSpace(glm::vec3(source.baseColor)), source.baseColor.a);
    // A negative or out-of-range index leaves the texture null, which draws as plain colour.
    if (source.baseColorTexture >= 0 && static_cast<size_t>(source.baseColorTexture) < textures.size())
        m.texture = textures[static_cast<size_t>(source.baseColorTexture)];
    m.emission = ToPictureSpace(source.emissive);
    m.doubleSided = source.doubleSided;
    m.alphaCutoff = source.alphaCutoff;
    switch (source.alphaMode) {
    case ModelMaterial::AlphaMode::Opaque:
        m.renderMode = Material::RenderMode::Opaque;
        break;
    case ModelMaterial::AlphaMode::Mask:
        m.renderMode = Material::RenderMode::Cutout;
        break;
    case ModelMaterial::AlphaMode::Blend:
        m.renderMode = Material::RenderMode::Transparent;
        break;
    }
    // Smooth surfaces get a brighter highlight; metal is left to the toon look.
    m.specularStrength = 0.3f * (1.0f - std::clamp(source.roughness, 0.0f, 1.0f));
    // Blended() reads `renderMode`, so this must follow the switch. Cutout materials get the
    // outline too; DrawDataOf may still take it away.
    m.outlineWidth = m.Blended() ? 0.0f : 2.0f;
    return m;
}

// `model` must not be null: a miss reads its arrays straight away.
std::shared_ptr<const ModelDrawData> DrawDataOf(const std::shared_ptr<const Model>& model)
{
    // Weakly held: the data goes when neither the model nor any renderer needs it.
    static std::map<const Model*, std::pair<std::weak_ptr<const Model>, std::weak_ptr<const ModelDrawData>>> made;
    // Drops the entries of models that are gone, so the map does not grow with every model ever
    // loaded.
    std::erase_if(made, [](const auto& entry) { return entry.second.first.expired(); });
    auto& slot = made[model.get()];
    // The key is a bare address, which a new model may reuse after an old one is freed. Comparing
    // the locked owner keeps the old model's data from being handed out for it.
    if (auto existing = slot.second.lock(); existing && slot.first.lock() == model)
        return existing;
    auto data = std::make_shared<ModelDrawData>();
    // Filtering belongs to the texture, not the material, so when several materials share an
    // image, one asking for nearest decides for all of them.
    std::vector<bool> nearest(model->images.size(), false);
    for (const ModelMaterial& m : model->materials)
        if (m.baseColorTexture >= 0 && static_cast<size_t>(m.baseColorTexture) < nearest.size() && m.nearestFilter)
            nearest[static_cast<size_t>(m.baseColorTexture)] = true;
    for (size_t i = 0; i < model->images.size(); ++i)
        data->textures.push_back(TextureFromModel(model->images[i], nearest[i]));
    // Outlines cost a second drawing of every triangle: characters (skinned meshes) get them, scenery does not.
    std::vector<bool> onSkin(model->materials.size(), false);
    // What counts is a node that has both a skin and a mesh. A material used by a character and by
    // scenery keeps its outline on both.
    for (const ModelNode& node : model->nodes)
        if (node.skin >= 0 && node.mesh >= 0 && static_cast<size_t>(node.mesh) < model->meshes.size())
            for (const ModelPrimitive& p : model->meshes[static_cast<size_t>(node.mesh)].primitives)
                if (p.material >= 0 && static_cast<size_t>(p.material) < onSkin.size())
                    onSkin[static_cast<size_t>(p.material)] = true;
    for (size_t i = 0; i < model->materials.size(); ++i) {
        auto material = std::make_shared<Material>(MaterialFromModel(model->materials[i], data->textures));
        if (!onSkin[i])
            material->outlineWidth = 0.0f;
        data->materials.push_back(std::move(material));
    }
    for (const ModelMesh& mesh : model->meshes) {
        data->meshes.push_back(MeshFromModel(mesh));
        // A primitive without a valid material still gets a null entry; skipping it would shift
        // the later materials onto the wrong sub-meshes.
        std::vector<std::shared_ptr<Material>> perPrimitive;
        for (const ModelPrimitive& p : mesh.primitives)
            perPrimitive.push_back(p.material >= 0 && static_cast<size_t>(p.material) < data->materials.size()
                                       ? data->materials[static_cast<size_t>(p.material)]
                                       : nullptr);
        data->meshMaterials.push_back(std::move(perPrimitive));
    }
    // Both pointers are stored weakly, so `data` lives on only through the returned pointer. If
    // every caller lets go while the model stays loaded, the next call builds it again.
    slot = {model, data};
    return data;
}

} // namespace Platform
