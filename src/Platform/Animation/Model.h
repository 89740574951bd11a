#pragma once
// A model: the CPU-side data of one glTF 2.0 file (.glb or .gltf), converted on loading into the engine's space:
// left-handed, x right, y up, z away from the camera, lengths as the file gives them (the art is made so that a
// fighter stands about 6 units tall), facing +z before it is turned. The conversion mirrors the file's x axis:
// positions and normals get -x and rotations (x, y, z, w) become (x, -y, -z, w). Triangles keep their corners in
// the file's order, which in our space is counter-clockwise seen from the front (the mirror and the change of
// handedness cancel out).
//
// A field naming "fighter.glb" loads a Model; "fighter.glb#Punch" loads the AnimationClip named "Punch" of that
// file (or, when no clip has that name and it is a number, the clip at that index; a clip is always named with
// its '#'). Both need the loaders that
// RegisterModelLoaders installs; a model file is read once, and its clips are shared with every field that names
// them.
//
// Drawing: InstantiateModel (Platform/Animation/ModelInstance.h) makes a scene object per node; a skinned mesh
// reads its bone matrices from the Skeleton component (Platform/Animation/Skeleton.h) on the instance's root and
// is drawn in that root's space; a static mesh is drawn with its own node's world matrix.
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Assets/Resource.h"

namespace Platform {

class AssetDatabase;

// One vertex of a mesh, ready for a vertex buffer. Static meshes leave joints and weights at zero.
struct ModelVertex
{
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};      // (0, 0) is the first pixel of the image's first row, as in the file
    glm::u16vec4 joints{0};  // indices into the skin's `joints` (not node indices)
    glm::vec4 weights{0.0f}; // sum to 1 for skinned vertices
};

// Triangles of one material.
struct ModelPrimitive
{
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices; // three per triangle, counter-clockwise seen from the front
    int material = -1;             // index into Model::materials; -1 draws with the default material
    glm::vec3 boundsMin{0.0f};     // of the vertices at rest, in the mesh node's space
    glm::vec3 boundsMax{0.0f};
};

struct ModelMesh
{
    std::string name;
    std::vector<ModelPrimitive> primitives;
};

// A decoded picture of the file: 8-bit RGBA, rows from the first (top) one down.
struct ModelImage
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

struct ModelMaterial
{
    VELLMOR_NESTED_ENUM(AlphaMode, uint8_t, Opaque, Mask, Blend)

    std::string name;
    glm::vec4 baseColor{1.0f}; // linear RGBA, multiplied with the texture
    int baseColorTexture = -1; // index into Model::images; -1: none
    int baseColorUvSet = 0;    // only set 0 is loaded
    float metallic = 1.0f;
    float roughness = 1.0f;
    glm::vec3 emissive{0.0f};
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool nearestFilter = false; // the file asks for nearest-pixel magnification
};

// A node of the hierarchy with its rest placement (its local transform in the file).
struct ModelNode
{
    std::string name; // unique within the model: unnamed or repeated names get "_<index>"
    int parent = -1;  // index into Model::nodes; -1 for a root
    std::vector<int> children;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int mesh = -1; // index into Model::meshes
    int skin = -1; // index into Model::skins; the node's mesh is skinned when set

    glm::mat4 LocalMatrix() const;
};

// The joints that deform a skinned mesh.
struct ModelSkin
{
    std::string name;
    std::vector<int> joints;                    // node indices; vertex joint i is joints[i]
    std::vector<glm::mat4> inverseBindMatrices; // one per joint: model space to the joint's space at bind
    int skeleton = -1;                          // the file's suggested root node, or -1
};

class Model : public Resource
{
public:
    std::vector<ModelNode> nodes; // parents come before their children
    std::vector<int> roots;       // nodes without a parent: the file's scene's first, in order
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelImage> images;
    std::vector<ModelSkin> skins;
    std::vector<std::shared_ptr<AnimationClip>> clips; // in file order; each clip's path is "file#name"

    // The index of the node of that name, or -1.
    int FindNode(std::string_view name) const;
    // The clip of that name (or index, as text), or null.
    std::shared_ptr<AnimationClip> FindClip(std::string_view nameOrIndex) const;
    // The rest transform of a node relative to the model's origin.
    glm::mat4 RestWorldMatrix(int node) const;

    // Reads a .glb or .gltf file. `path` is the name used in the data files and error messages. Throws
    // Reflect::LoadError naming the file and what is wrong (unreadable file, bad buffers, unsupported data).
    static std::shared_ptr<Model> Load(const std::filesystem::path& fullPath, const std::string& path);

    static void Describe(Reflect::Fields<Model>& f) { f.Base<Resource>(); }
};

// Installs the loaders of Model ("x.glb") and AnimationClip ("x.glb#Clip") into a database; a clip's file is
// loaded as a Model of that database.
void RegisterModelLoaders(AssetDatabase& database);

} // namespace Platform
