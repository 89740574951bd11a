// Reading glTF 2.0 files through tinygltf, and the conversion of their right-handed space into ours by mirroring x.
#include <tiny_gltf.h>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <type_traits>

#include "Platform/Animation/Model.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

namespace Platform {

namespace {

// ---- the space conversion: a reflection of x ----------------------------------------------------------------------

glm::vec3 MirrorVector(const glm::vec3& v)
{
    return {-v.x, v.y, v.z};
}

glm::quat MirrorRotation(const glm::quat& q)
{
    // The glm constructor takes w first. Reflecting x reverses turns about y and z and keeps those
    // about x, so a quarter turn about y, (0, 0.707, 0, 0.707) as x, y, z, w, becomes (0, -0.707,
    // 0, 0.707).
    return glm::quat(q.w, q.x, -q.y, -q.z);
}

glm::mat4 MirrorMatrix(const glm::mat4& m)
{
    const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
    // The reflection is its own inverse, so this is a change of basis: mirror into the file's
    // space, apply m, mirror back. Entries in the first row or first column change sign, except
    // the corner they share, which is negated twice.
    return s * m * s;
}

// Splits a matrix without shear into translation, rotation and scale.
void Decompose(const glm::mat4& m, glm::vec3& translation, glm::quat& rotation, glm::vec3& scale)
{
    translation = glm::vec3(m[3]);
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths are never negative, so a reflection in the matrix has to be put back into the scale.
    // The triple product is negative for a left-handed set of axes, and the sign goes to x. Axes
    // (-2, 0, 0), (0, 1, 0), (0, 0, 1) give the scale (-2, 1, 1), and dividing the first axis by
    // -2 leaves (1, 0, 0), so r is a pure rotation that a quaternion can hold.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f)
        scale.x = -scale.x;
    glm::mat3 r;
    // An axis scaled to zero has no direction left; the matching unit axis stands in for it and
    // avoids a division by zero.
    for (int i = 0; i < 3; ++i)
        r[i] = scale[i] != 0.0f ? axes[i] / scale[i] : glm::vec3(i == 0, i == 1, i == 2);
    rotation = glm::normalize(glm::quat_cast(r));
}

// ---- accessors ------------------------------------------------------------------------------------------------------

// One component of type T stored at `p`. A normalized byte or short maps onto [0, 1], or onto [-1, 1] when signed;
// wider types are taken as they are (a double holds every 32-bit integer exactly).
template <class T>
double ComponentAt(const unsigned char* p, bool normalized)
{
    T v;
    // The bytes are copied because an element may start at an address that is not aligned for T.
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::is_integral_v<T> && sizeof(T) < 4) {
        if (normalized) {
            constexpr double top = std::numeric_limits<T>::max();
            // A signed type reaches one step further down than up: the byte -128 gives -128 / 127,
            // about -1.008, and is raised to -1. An unsigned byte of 255 gives exactly 1.
            return std::is_signed_v<T> ? std::max(v / top, -1.0) : v / top;
        }
    }
    return v;
}

// Turns accessor indices into plain arrays of floats or integers. Floats and Indices look the
// accessor up and leave the byte work to ReadInto, which checks the range before it reads.
// Problems end in Fail, so a caller that gets an array back can rely on its size: the accessor's
// count times the components asked for.
class Reader
{
public:
    Reader(const tinygltf::Model& gltf, const std::string& path) : gltf(gltf), path(path) {}

    // It throws and does not return, so the code after a failed check can use the checked value
    // without a branch of its own. `where` names the place inside the file, such as "nodes[3]".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const
    {
        throw Reflect::LoadError(path, where, problem);
    }

    // The elements of an accessor as floats, `components` per element (integers normalized when the accessor
    // says so, or converted as they are). Checks every offset against its buffer.
    std::vector<float> Floats(int index, int components, const std::string& where) const
    {
        const tinygltf::Accessor& accessor = AccessorAt(index, where);
        const int have = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        // The caller fixes the shape it needs; a POSITION stored with two or four components is
        // refused here instead of being read with the wrong spacing.
        if (have != components)
            Fail(where, fmt::format("expected {} components per element, found {}", components, have));
        // Zeros are the defined content of an accessor without a buffer view. Sparse replacements
        // go on top of this base, so they have to be applied after the plain read.
        std::vector<float> out(accessor.count * static_cast<size_t>(components), 0.0f);
        if (accessor.bufferView >= 0)
            ReadInto(accessor.bufferView, accessor.byteOffset, accessor.count, components, accessor.componentType,
                     accessor.normalized, out.data(), nullptr, where);
        if (accessor.sparse.isSparse)
            ApplySparse(accessor, components, out, where);
        return out;
    }

    std::vector<uint32_t> Indices(int index, const std::string& where) const
    {
        const tinygltf::Accessor& accessor = AccessorAt(index, where);
        if (accessor.type != TINYGLTF_TYPE_SCALAR)
            Fail(where, "expected scalar indices");
        std::vector<uint32_t> out(accessor.count, 0);
        // Indices are never normalized, and passing the integer output makes ReadInto refuse float
        // components.
        if (accessor.bufferView >= 0)
            ReadInto(accessor.bufferView, accessor.byteOffset, accessor.count, 1, accessor.componentType, false,
                     nullptr, out.data(), where);
        return out;
    }

    // Takes the count the accessor declares without reading its data, so sizes can be compared
    // before anything is converted.
    size_t Count(int index, const std::string& where) const { return AccessorAt(index, where).count; }

private:
    // Every accessor lookup of the reader passes through here, so an index of -1 or one past the
    // end becomes a load error and not a read outside the vector.
    const tinygltf::Accessor& AccessorAt(int index, const std::string& where) const
    {
        if (index < 0 || static_cast<size_t>(index) >= gltf.accessors.size())
            Fail(where, fmt::format("expected an accessor index, found {}", index));
        return gltf.accessors[static_cast<size_t>(index)];
    }

    // Reads `count` elements of `components` values from a buffer view, into floats or into integers.
    void ReadInto(int viewIndex, size_t offset, size_t count, int components, int componentType, bool normalized,
                  float* floats, uint32_t* integers, const std::string& where) const
    {
        if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= gltf.bufferViews.size())
            Fail(where, fmt::format("expected a buffer view index, found {}", viewIndex));
        const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(viewIndex)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= gltf.buffers.size())
            Fail(where, "the buffer view names no buffer");
        const std::vector<unsigned char>& data = gltf.buffers[static_cast<size_t>(view.buffer)].data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(componentType));
        // An unknown component type has no positive size. Floats are refused for integer output,
        // where a fraction would be cut off.
        if (size <= 0 || (integers && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT))
            Fail(where, fmt::format("unsupported component type {}", componentType));
        const size_t elementSize = static_cast<size_t>(size) * static_cast<size_t>(components);
        // A stride of 0 means the elements are packed with no gap. Interleaved data states its
        // own: a position of 12 bytes in a vertex of 32 is read with a stride of 32.
        const size_t stride = view.byteStride ? view.byteStride : elementSize;
        // An empty accessor has to leave before the range check, where count - 1 would wrap around
        // for an unsigned 0.
        if (count == 0)
            return;
        const size_t start = view.byteOffset + offset;
        // The last element counts only its own bytes, not the padding after it. Three elements of
        // 12 bytes with a stride of 16 need 2 * 16 + 12 = 44 bytes, not 48.
        const size_t last = start + (count - 1) * stride + elementSize;
        // The first test keeps the accessor inside its view, the second keeps the view's part
        // inside the buffer's actual data; the view's own length is only what the file claims.
        if (offset + (count - 1) * stride + elementSize > view.byteLength || last > data.size())
            Fail(where, "the accessor reaches past the end of its buffer");
        for (size_t e = 0; e < count; ++e) {
            const unsigned char* element = data.data() + start + e * stride;
            for (int c = 0; c < components; ++c) {
                const unsigned char* p = element + static_cast<size_t>(c) * static_cast<size_t>(size);
                // A double carries every supported type without loss, 32-bit indices included,
                // where a float would round integers above 16777216.
                double value = 0;
                switch (componentType) {
                case TINYGLTF_COMPONENT_TYPE_BYTE:
                    value = ComponentAt<int8_t>(p, normalized);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    value = ComponentAt<uint8_t>(p, normalized);
                    break;
                case TINYGLTF_COMPONENT_TYPE_SHORT:
                    value = ComponentAt<int16_t>(p, normalized);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                    value = ComponentAt<uint16_t>(p, normalized);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    value = ComponentAt<uint32_t>(p, normalized);
                    break;
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    value = ComponentAt<float>(p, normalized);
                    break;
                default:
                    Fail(where, fmt::format("unsupported component type {}", componentType));
                }
                // The output is packed whatever the stride of the input: component 1 of element 2
                // in a three-component accessor goes to slot 2 * 3 + 1 = 7.
                const size_t slot = e * static_cast<size_t>(components) + static_cast<size_t>(c);
                if (integers)
                    integers[slot] = static_cast<uint32_t>(value);
                else
                    floats[slot] = static_cast<float>(value);
            }
        }
    }

    // Overwrites chosen elements of the base array. The file stores two parallel lists, element
    // indices and their replacement values, and both are read through ReadInto so that they get
    // the same range checks.
    void ApplySparse(const tinygltf::Accessor& accessor, int components, std::vector<float>& out,
                     const std::string& where) const
    {
        const auto& sparse = accessor.sparse;
        const size_t count = static_cast<size_t>(sparse.count);
        std::vector<uint32_t> indices(count);
        ReadInto(sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), count, 1,
                 sparse.indices.componentType, false, nullptr, indices.data(), where);
        std::vector<float> values(count * static_cast<size_t>(components));
        // The values use the accessor's own component type and normalization, while the indices
        // above have a type of their own.
        ReadInto(sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), count, components,
                 accessor.componentType, accessor.normalized, values.data(), nullptr, where);
        for (size_t i = 0; i < count; ++i) {
            // `out` holds accessor.count elements, so an index equal to the count would already
            // write past its end.
            if (indices[i] >= accessor.count)
                Fail(where, "a sparse index is out of range");
            // A replacement covers the whole element: with three components, index 5 overwrites
            // slots 15 to 17.
            for (int c = 0; c < components; ++c)
                out[indices[i] * static_cast<size_t>(components) + static_cast<size_t>(c)] =
                    values[i * static_cast<size_t>(components) + static_cast<size_t>(c)];
        }
    }

    // Both members are references: the parsed file and the path have to outlive the reader.
    const tinygltf::Model& gltf;
    const std::string& path;
};

// ---- the parts of a model
// --------------------------------------------------------------------------------------------

class Converter
{
public:
    // Only references are stored, so the parsed file, the model and the path have to stay alive
    // until Run has returned. The reader shares the same file and path.
    Converter(const tinygltf::Model& gltf, Model& model, const std::string& path)
        : gltf(gltf), model(model), path(path), read(gltf, path)
    {}

    // The order matters. Nodes are numbered first because skins and clips translate file indices
    // through newIndex, and clips take the final node names. Images precede materials and
    // materials precede meshes, since each checks its indices against the list already built. The
    // skin check needs nodes, meshes and skins complete. Run is meant for one call on an empty
    // model, as it appends to the model's lists.
    void Run()
    {
        OrderNodes();
        ReadNodes();
        ReadImages();
        ReadMaterials();
        ReadMeshes();
        ReadSkins();
        CheckSkinnedMeshes();
        ReadClips();
    }

private:
    // Depth first from the scene's roots (then any other parentless node), so that parents precede children.
    void OrderNodes()
    {
        const size_t count = gltf.nodes.size();
        // -1 marks a node that has not been placed yet; Visit relies on it.
        newIndex.assign(count, -1);
        std::vector<int> parentOf(count, -1);
        for (size_t i = 0; i < count; ++i)
            for (int child : gltf.nodes[i].children) {
                // A second parent, a node listing itself or an index outside the file is refused.
                // With at most one parent per node, what remains is a set of trees or closed
                // loops, and the count at the end tells them apart.
                if (child < 0 || static_cast<size_t>(child) >= count || parentOf[static_cast<size_t>(child)] != -1 ||
                    static_cast<size_t>(child) == i)
                    read.Fail(fmt::format("nodes[{}].children", i), "expected each node to have one parent");
                parentOf[static_cast<size_t>(child)] = static_cast<int>(i);
            }
        std::vector<int> starts;
        // The file's default scene is used, or its first scene when none is chosen. A file without
        // scenes gives -1, and all roots then come from the loop over parentless nodes.
        const int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : (gltf.scenes.empty() ? -1 : 0);
        if (sceneIndex >= 0 && static_cast<size_t>(sceneIndex) < gltf.scenes.size())
            for (int n : gltf.scenes[static_cast<size_t>(sceneIndex)].nodes)
                if (n >= 0 && static_cast<size_t>(n) < count && parentOf[static_cast<size_t>(n)] == -1)
                    starts.push_back(n);
        // Roots outside the chosen scene are still loaded, after the scene's own, so that every
        // node of a tree gets a new index.
        for (size_t i = 0; i < count; ++i)
            if (parentOf[i] == -1 && std::find(starts.begin(), starts.end(), static_cast<int>(i)) == starts.end())
                starts.push_back(static_cast<int>(i));
        for (int start : starts)
            Visit(start);
        // Nodes on a loop all have a parent, so none of them is a start and none is reached. If
        // node 0 lists 1 and node 1 lists 0, the order holds 0 nodes out of 2.
        if (order.size() != count)
            read.Fail("nodes", "expected a tree of nodes, found a cycle");
    }

    // Numbers a node and everything below it in depth-first order, with an explicit stack so that
    // a deep hierarchy does not use up the call stack.
    void Visit(int node)
    {
        std::vector<int> stack{node};
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            // A scene may list the same root twice; the second visit ends here and keeps the first
            // number.
            if (newIndex[static_cast<size_t>(n)] != -1)
                continue;
            newIndex[static_cast<size_t>(n)] = static_cast<int>(order.size());
            order.push_back(n);
            const auto& children = gltf.nodes[static_cast<size_t>(n)].children;
            // The stack hands back the last entry first, so children go on in reverse: for
            // children 4 and 7, 7 is pushed before 4 and 4 is numbered first, as in the file.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
    }

    // Fills the model's nodes in the new order. Indices between nodes are translated through
    // newIndex, while mesh and skin indices stay as in the file because those lists keep the
    // file's order.
    void ReadNodes()
    {
        std::set<std::string> used;
        // All nodes exist before the loop starts, so a parent can write its index into children
        // that are filled in later.
        model.nodes.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t source = static_cast<size_t>(order[i]);
            const tinygltf::Node& in = gltf.nodes[source];
            ModelNode& out = model.nodes[i];
            out.name = in.name.empty() ? fmt::format("Node_{}", source) : in.name;
            // Bones are found by name, so a repeated name gets the file index added: a second
            // "Arm" at file index 7 becomes "Arm_7".
            if (!used.insert(out.name).second) {
                out.name = fmt::format("{}_{}", out.name, source);
                used.insert(out.name);
            }
            // A node gives either a full matrix or separate parts. The sixteen numbers are column
            // by column, which is also how glm lays out a mat4, so they are copied straight
            // through.
            if (in.matrix.size() == 16) {
                glm::mat4 m;
                for (int k = 0; k < 16; ++k)
                    glm::value_ptr(m)[k] = static_cast<float>(in.matrix[static_cast<size_t>(k)]);
                // Mirroring comes before the split, so that the parts already describe the
                // placement in our space.
                Decompose(MirrorMatrix(m), out.translation, out.rotation, out.scale);
            } else {
                // A part the file leaves out keeps the default of ModelNode: no translation, no
                // rotation, scale 1.
                if (in.translation.size() == 3)
                    out.translation = MirrorVector(glm::vec3(in.translation[0], in.translation[1], in.translation[2]));
                // The file stores x, y, z, w and glm's constructor wants w first, hence index 3 in
                // front. The quaternion is normalized so that rounding in the file does not turn
                // into scaling.
                if (in.rotation.size() == 4)
                    out.rotation = MirrorRotation(glm::normalize(
                        glm::quat(static_cast<float>(in.rotation[3]), static_cast<float>(in.rotation[0]),
                                  static_cast<float>(in.rotation[1]), static_cast<float>(in.rotation[2]))));
                // Scale needs no mirroring: reflecting x before and after a scale along the axes
                // cancels out.
                if (in.scale.size() == 3)
                    out.scale = glm::vec3(in.scale[0], in.scale[1], in.scale[2]);
            }
            out.mesh = in.mesh;
            out.skin = in.skin;
            // Only indices past the end are refused; -1 passes and means that the node has no mesh
            // or no skin.
            if (out.mesh >= static_cast<int>(gltf.meshes.size()) || out.skin >= static_cast<int>(gltf.skins.size()))
                read.Fail(fmt::format("nodes[{}]", source), "expected a mesh and skin of the file");
            for (int child : in.children)
                out.children.push_back(newIndex[static_cast<size_t>(child)]);
            // A child comes later in the order than its parent, and its own pass leaves this field
            // alone.
            for (int child : out.children)
                model.nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
        }
        // Every parent is known only after the loop above. Going through the nodes in order keeps
        // the scene's roots ahead of the others.
        for (size_t i = 0; i < order.size(); ++i)
            if (model.nodes[i].parent == -1)
                model.roots.push_back(static_cast<int>(i));
    }

    // Brings every decoded picture to four channels of 8 bits. One entry is added per image of the
    // file, so an image index of the file is also valid in the model.
    void ReadImages()
    {
        for (size_t i = 0; i < gltf.images.size(); ++i) {
            const tinygltf::Image& in = gltf.images[i];
            ModelImage out;
            out.name = in.name.empty() ? in.uri : in.name;
            out.width = in.width;
            out.height = in.height;
            // A negative size counts as 0 and gives an empty picture instead of a huge unsigned
            // product.
            const size_t pixels =
                static_cast<size_t>(std::max(in.width, 0)) * static_cast<size_t>(std::max(in.height, 0));
            const size_t bytesPerChannel = in.bits == 16 ? 2 : 1;
            const size_t channels = in.component > 0 ? static_cast<size_t>(in.component) : 4;
            // The size is checked once for the whole picture, so the copy below can index the
            // pixels without further tests. A 2 by 2 RGB picture of 16 bits needs 4 * 3 * 2 = 24
            // bytes.
            if (in.image.size() < pixels * channels * bytesPerChannel)
                read.Fail(fmt::format("images[{}]", i), "expected decoded pixels");
            out.rgba.resize(pixels * 4);
            for (size_t p = 0; p < pixels; ++p)
                for (size_t c = 0; c < 4; ++c) {
                    // Fewer channels: grey (and grey with alpha) spread to RGB; a missing alpha is opaque.
                    size_t from = c;
                    // With two channels, red, green and blue all read channel 0 and alpha reads
                    // channel 1.
                    if (channels <= 2)
                        from = c < 3 ? 0 : 1;
                    uint8_t value = 255;
                    // When the source lacks the channel, value stays 255: alpha of an RGB picture
                    // asks for channel 3 of 3 and so comes out opaque.
                    if (from < channels && !(channels == 1 && c == 3)) {
                        // For 16-bit RGB, the green of pixel 2 is at (2 * 3 + 1) * 2 = 14, and its
                        // high byte at 15 is the one kept.
                        const size_t at = (p * channels + from) * bytesPerChannel;
                        value =
                            bytesPerChannel == 2 ? in.image[at + 1] : in.image[at]; // 16-bit: little-endian high byte
                    }
                    out.rgba[p * 4 + c] = value;
                }
            model.images.push_back(std::move(out));
        }
    }

    // Copies the factors and resolves the base colour texture. Factors of an unexpected length are
    // ignored and leave the default in place.
    void ReadMaterials()
    {
        for (const tinygltf::Material& in : gltf.materials) {
            ModelMaterial out;
            out.name = in.name;
            const auto& pbr = in.pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4)
                out.baseColor = glm::vec4(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2],
                                          pbr.baseColorFactor[3]);
            out.metallic = static_cast<float>(pbr.metallicFactor);
            out.roughness = static_cast<float>(pbr.roughnessFactor);
            if (in.emissiveFactor.size() == 3)
                out.emissive = glm::vec3(in.emissiveFactor[0], in.emissiveFactor[1], in.emissiveFactor[2]);
            // Any mode other than "BLEND" and "MASK" is drawn opaque.
            out.alphaMode = in.alphaMode == "BLEND"  ? ModelMaterial::AlphaMode::Blend
                            : in.alphaMode == "MASK" ? ModelMaterial::AlphaMode::Mask
                                                     : ModelMaterial::AlphaMode::Opaque;
            out.alphaCutoff = static_cast<float>(in.alphaCutoff);
            out.doubleSided = in.doubleSided;
            const int texture = pbr.baseColorTexture.index;
            // The file reaches a picture in two steps, from the material to a texture entry and
            // from there to an image and a sampler. The model keeps only the image index, and a
            // broken link leaves it at -1, so the material is drawn without a texture.
            if (texture >= 0 && static_cast<size_t>(texture) < gltf.textures.size()) {
                const tinygltf::Texture& t = gltf.textures[static_cast<size_t>(texture)];
                if (t.source >= 0 && static_cast<size_t>(t.source) < model.images.size())
                    out.baseColorTexture = t.source;
                if (t.sampler >= 0 && static_cast<size_t>(t.sampler) < gltf.samplers.size())
                    out.nearestFilter =
                        gltf.samplers[static_cast<size_t>(t.sampler)].magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
                out.baseColorUvSet = pbr.baseColorTexture.texCoord;
            }
            model.materials.push_back(std::move(out));
        }
    }

    void ReadMeshes()
    {
        for (size_t m = 0; m < gltf.meshes.size(); ++m) {
            ModelMesh mesh;
            mesh.name = gltf.meshes[m].name;
            for (size_t p = 0; p < gltf.meshes[m].primitives.size(); ++p) {
                const tinygltf::Primitive& in = gltf.meshes[m].primitives[p];
                const std::string where = fmt::format("meshes[{}].primitives[{}]", m, p);
                // Strips and fans are accepted because Triangles rewrites them as plain lists.
                if (in.mode != TINYGLTF_MODE_TRIANGLES && in.mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
                    in.mode != TINYGLTF_MODE_TRIANGLE_FAN) {
                    Log::Warning("{}: {}: points and lines are not drawn; skipped", path, where);
                    continue;
                }
                mesh.primitives.push_back(ReadPrimitive(in, where));
            }
            // A mesh is added even when all its primitives were skipped, so that the mesh indices
            // held by nodes still match.
            model.meshes.push_back(std::move(mesh));
        }
    }

    // Builds one vertex array from the file's separate attribute arrays. POSITION is required and
    // sets the vertex count; the other attributes are optional but must have the same count.
    ModelPrimitive ReadPrimitive(const tinygltf::Primitive& in, const std::string& where)
    {
        ModelPrimitive out;
        // An index past the loaded materials falls back to the default material instead of failing
        // the file.
        out.material = in.material < static_cast<int>(model.materials.size()) ? in.material : -1;
        auto attribute = [&](const char* name) {
            auto it = in.attributes.find(name);
            return it == in.attributes.end() ? -1 : it->second;
        };
        const int positions = attribute("POSITION");
        if (positions < 0)
            read.Fail(where, "expected a POSITION attribute");
        const size_t count = read.Count(positions, where + ".POSITION");
        out.vertices.resize(count);
        const std::vector<float> p = read.Floats(positions, 3, where + ".POSITION");
        for (size_t v = 0; v < count; ++v)
            out.vertices[v].position = MirrorVector({p[v * 3], p[v * 3 + 1], p[v * 3 + 2]});
        // An attribute the file leaves out gives an empty array, and the vertices keep their
        // defaults, such as a normal of (0, 1, 0). The count is compared first because the loops
        // below index the array by vertex.
        auto perVertex = [&](const char* name, int components) {
            const int index = attribute(name);
            if (index < 0)
                return std::vector<float>();
            if (read.Count(index, where + "." + name) != count)
                read.Fail(where + "." + name, "expected one value per vertex");
            return read.Floats(index, components, where + "." + name);
        };
        // A normal is mirrored like a position, by negating x; a reflection keeps its length.
        if (const auto n = perVertex("NORMAL", 3); !n.empty())
            for (size_t v = 0; v < count; ++v)
                out.vertices[v].normal = MirrorVector({n[v * 3], n[v * 3 + 1], n[v * 3 + 2]});
        if (const auto uv = perVertex("TEXCOORD_0", 2); !uv.empty())
            for (size_t v = 0; v < count; ++v)
                out.vertices[v].uv = {uv[v * 2], uv[v * 2 + 1]};
        const auto joints = perVertex("JOINTS_0", 4);
        const auto weights = perVertex("WEIGHTS_0", 4);
        // Joints and weights are useful only together; with either one absent the vertices stay
        // unskinned, with all weights 0.
        if (!joints.empty() && !weights.empty())
            for (size_t v = 0; v < count; ++v) {
                glm::vec4 w(weights[v * 4], weights[v * 4 + 1], weights[v * 4 + 2], weights[v * 4 + 3]);
                const float sum = w.x + w.y + w.z + w.w;
                // Weights are scaled to sum to 1, so (1, 1, 0, 0) becomes (0.5, 0.5, 0, 0). A
                // vertex with no weight at all is bound fully to its first joint, which avoids
                // dividing by zero.
                out.vertices[v].weights = sum > 0.0f ? w / sum : glm::vec4(1, 0, 0, 0);
                // The joints were read as floats, which hold every 16-bit index exactly.
                for (int c = 0; c < 4; ++c)
                    out.vertices[v].joints[c] = static_cast<uint16_t>(joints[v * 4 + static_cast<size_t>(c)]);
            }
        std::vector<uint32_t> indices;
        // Without an index list the vertices are used in their stored order, so the rest of the
        // method has one case to handle.
        if (in.indices >= 0)
            indices = read.Indices(in.indices, where + ".indices");
        else
            for (uint32_t i = 0; i < count; ++i)
                indices.push_back(i);
        // Checked before the triangles are built, since they only reuse these values: every index
        // in the result then names an existing vertex.
        for (uint32_t index : indices)
            if (index >= count)
                read.Fail(where + ".indices", "an index names no vertex");
        out.indices = Triangles(indices, in.mode);
        // The box starts from the first vertex and not from zero, which would pull the origin into
        // it. A primitive without vertices keeps the zero box.
        if (!out.vertices.empty()) {
            out.boundsMin = out.boundsMax = out.vertices[0].position;
            for (const ModelVertex& v : out.vertices) {
                out.boundsMin = glm::min(out.boundsMin, v.position);
                out.boundsMax = glm::max(out.boundsMax, v.position);
            }
        }
        return out;
    }

    // A triangle list. The order of corners is kept: mirroring x and reading the result as left-handed are two
    // reversals, so the file's counter-clockwise front faces stay counter-clockwise seen from the front.
    static std::vector<uint32_t> Triangles(const std::vector<uint32_t>& in, int mode)
    {
        std::vector<uint32_t> out;
        auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
            out.push_back(a);
            out.push_back(b);
            out.push_back(c);
        };
        if (mode == TINYGLTF_MODE_TRIANGLES) {
            // Corners left over at the end are dropped: seven indices give two triangles. Writing
            // i + 2 on the left keeps the test right for lists shorter than three, where size() -
            // 2 would wrap.
            for (size_t i = 0; i + 2 < in.size(); i += 3)
                add(in[i], in[i + 1], in[i + 2]);
        } else if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
            // Each index from the third on adds a triangle. Every second one would face the other
            // way, so its first two corners are swapped: 0, 1, 2, 3 gives (0, 1, 2) and (2, 1, 3).
            for (size_t i = 0; i + 2 < in.size(); ++i)
                if (i % 2 == 0)
                    add(in[i], in[i + 1], in[i + 2]);
                else
                    add(in[i + 1], in[i], in[i + 2]);
        } else {
            // All triangles of a fan share the first corner: 0, 1, 2, 3 gives (0, 1, 2) and (0, 2,
            // 3).
            for (size_t i = 1; i + 1 < in.size(); ++i)
                add(in[0], in[i], in[i + 1]);
        }
        return out;
    }

    void ReadSkins()
    {
        for (size_t s = 0; s < gltf.skins.size(); ++s) {
            const tinygltf::Skin& in = gltf.skins[s];
            const std::string where = fmt::format("skins[{}]", s);
            ModelSkin out;
            out.name = in.name;
            // Joints keep their place in the list, since vertices refer to them by position; only
            // the node each one names is translated to the new numbering.
            for (int joint : in.joints) {
                if (joint < 0 || static_cast<size_t>(joint) >= newIndex.size())
                    read.Fail(where + ".joints", "expected node indices");
                out.joints.push_back(newIndex[static_cast<size_t>(joint)]);
            }
            out.skeleton = in.skeleton >= 0 && static_cast<size_t>(in.skeleton) < newIndex.size()
                               ? newIndex[static_cast<size_t>(in.skeleton)]
                               : -1;
            // A skin without matrices gets the identity for each joint, so the two lists have the
            // same length either way.
            out.inverseBindMatrices.assign(out.joints.size(), glm::mat4(1.0f));
            if (in.inverseBindMatrices >= 0) {
                // Extra matrices are tolerated and ignored; too few would make the copy below read
                // past the array.
                if (read.Count(in.inverseBindMatrices, where) < out.joints.size())
                    read.Fail(where + ".inverseBindMatrices", "expected one matrix per joint");
                const std::vector<float> m = read.Floats(in.inverseBindMatrices, 16, where + ".inverseBindMatrices");
                for (size_t j = 0; j < out.joints.size(); ++j) {
                    glm::mat4 matrix;
                    std::memcpy(glm::value_ptr(matrix), m.data() + j * 16, sizeof(float) * 16);
                    // The matrix has to be mirrored like the nodes and the vertices, or the bind
                    // pose would not cancel out against the bones' matrices.
                    out.inverseBindMatrices[j] = MirrorMatrix(matrix);
                }
            }
            model.skins.push_back(std::move(out));
        }
    }

    // A vertex bound to a joint its skin does not have would read past the skin's matrices when drawn.
    void CheckSkinnedMeshes() const
    {
        for (size_t n = 0; n < model.nodes.size(); ++n) {
            const ModelNode& node = model.nodes[n];
            // The joint limit belongs to the skin, and the pairing of mesh and skin is made by the
            // node, so the test goes through nodes. A mesh used with two skins is checked against
            // both.
            if (node.mesh < 0 || node.skin < 0)
                continue;
            const size_t joints = model.skins[static_cast<size_t>(node.skin)].joints.size();
            for (const ModelPrimitive& primitive : model.meshes[static_cast<size_t>(node.mesh)].primitives)
                for (const ModelVertex& v : primitive.vertices)
                    for (int c = 0; c < 4; ++c)
                        if (v.weights[c] > 0.0f && v.joints[c] >= joints)
                            read.Fail(fmt::format("meshes[{}]", node.mesh),
                                      fmt::format("a vertex is bound to joint {} of a skin of {} joints", v.joints[c],
                                                  joints));
        }
    }

    // Builds one clip per animation, with one track per played channel. A clip's length is the
    // latest key time of its tracks, measured from 0 even when the first key comes later.
    void ReadClips()
    {
        std::set<std::string> used;
        for (size_t a = 0; a < gltf.animations.size(); ++a) {
            const tinygltf::Animation& in = gltf.animations[a];
            auto clip = std::make_shared<AnimationClip>();
            clip->name = in.name.empty() ? fmt::format("Clip_{}", a) : in.name;
            // Clips are looked up by name, so a repeated name gets the animation's index: a second
            // "Punch" at index 4 becomes "Punch_4". The path is made afterwards and carries the
            // final name.
            if (!used.insert(clip->name).second)
                clip->name = fmt::format("{}_{}", clip->name, a);
            clip->path = path + "#" + clip->name;
            auto tracks = std::make_shared<ClipTracks>();
            float densest = 0.0f;
            for (size_t c = 0; c < in.channels.size(); ++c) {
                const std::string where = fmt::format("animations[{}].channels[{}]", a, c);
                const tinygltf::AnimationChannel& channel = in.channels[c];
                if (channel.target_path == "weights")
                    continue; // morph weights are not played
                if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= newIndex.size())
                    continue; // a channel without a node targets an extension's object
                if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= in.samplers.size())
                    read.Fail(where, "expected a sampler of the animation");
                ClipTrack track = ReadTrack(in.samplers[static_cast<size_t>(channel.sampler)], channel, where);
                if (!track.times.empty()) {
                    clip->length = std::max(clip->length, track.times.back());
                    // Estimates the key rate as intervals per second: 31 keys from 0 to 1 second
                    // give 30 / 1 = 30. A single key, or keys all at one time, would divide by
                    // zero and are left out.
                    if (track.times.size() > 1 && track.times.back() > track.times.front())
                        densest = std::max(densest, static_cast<float>(track.times.size() - 1) /
                                                        (track.times.back() - track.times.front()));
                }
                tracks->tracks.push_back(std::move(track));
            }
            // The densest track sets the clip's rate, rounded and held between 1 and 240. Without
            // a usable track the clip keeps its default rate.
            if (densest > 0.0f)
                clip->frameRate = std::clamp(std::round(densest), 1.0f, 240.0f);
            clip->tracks = std::move(tracks);
            model.clips.push_back(std::move(clip));
        }
    }

    // Converts one channel with its sampler into a track in our space. The caller has already
    // checked the target node and the sampler index.
    ClipTrack ReadTrack(const tinygltf::AnimationSampler& sampler, const tinygltf::AnimationChannel& channel,
                        const std::string& where)
    {
        ClipTrack track;
        // The track names its bone by the model's final node name, after renaming of duplicates,
        // so the nodes have to be read first.
        track.bone = model.nodes[static_cast<size_t>(newIndex[static_cast<size_t>(channel.target_node)])].name;
        int components = 3;
        if (channel.target_path == "translation")
            track.property = ClipTrack::Property::Translation;
        else if (channel.target_path == "rotation") {
            track.property = ClipTrack::Property::Rotation;
            components = 4;
        } else if (channel.target_path == "scale")
            track.property = ClipTrack::Property::Scale;
        else
            read.Fail(where + ".target.path", fmt::format("unknown target path '{}'", channel.target_path));
        if (sampler.interpolation == "STEP")
            track.interpolation = ClipTrack::Interpolation::Step;
        else if (sampler.interpolation == "CUBICSPLINE")
            track.interpolation = ClipTrack::Interpolation::CubicSpline;
        else if (sampler.interpolation.empty() || sampler.interpolation == "LINEAR")
            track.interpolation = ClipTrack::Interpolation::Linear;
        else
            read.Fail(where, fmt::format("unknown interpolation '{}'", sampler.interpolation));
        track.times = read.Floats(sampler.input, 1, where + ".input");
        // Equal neighbouring times are accepted; only a step back in time is refused.
        for (size_t i = 1; i < track.times.size(); ++i)
            if (track.times[i] < track.times[i - 1])
                read.Fail(where + ".input", "expected ascending key times");
        const std::vector<float> values = read.Floats(sampler.output, components, where + ".output");
        // A cubic spline stores three entries per key: the incoming tangent, the value and the
        // outgoing tangent. Four rotation keys therefore need 12 entries of four floats, 48 floats
        // in all.
        const size_t stride = track.interpolation == ClipTrack::Interpolation::CubicSpline ? 3 : 1;
        if (values.size() / static_cast<size_t>(components) != track.times.size() * stride)
            read.Fail(where + ".output", fmt::format("expected {} values", track.times.size() * stride));
        track.values.resize(values.size() / static_cast<size_t>(components));
        for (size_t i = 0; i < track.values.size(); ++i) {
            const float* v = values.data() + i * static_cast<size_t>(components);
            // Rotations stay in the file's x, y, z, w order and get the signs of MirrorRotation;
            // translations negate x as MirrorVector does, and scales are copied. The fourth slot
            // of the last two is unused and set to 0.
            if (track.property == ClipTrack::Property::Rotation)
                track.values[i] = {v[0], -v[1], -v[2], v[3]}; // tangents mirror like the values: the map is linear
            else if (track.property == ClipTrack::Property::Translation)
                track.values[i] = {-v[0], v[1], v[2], 0.0f};
            else
                track.values[i] = {v[0], v[1], v[2], 0.0f};
        }
        return track;
    }

    const tinygltf::Model& gltf;
    Model& model;
    const std::string& path;
    Reader read;
    // The two lists are inverses: if order[2] is 5, then newIndex[5] is 2.
    std::vector<int> order;    // new index -> file index
    std::vector<int> newIndex; // file index -> new index
};

} // namespace

// Parses the file with tinygltf and converts the result in one pass. The parsed data lives only
// for this call, so the model has to own copies of everything it needs. An error thrown during
// conversion passes to the caller, and the unfinished model is released on the way.
std::shared_ptr<Model> Model::Load(const std::filesystem::path& fullPath, const std::string& path)
{
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const std::string file = fullPath.string();
    // The extension alone decides the format, in all lower or all upper case; any other is read as
    // the JSON form.
    const bool binary = fullPath.extension() == ".glb" || fullPath.extension() == ".GLB";
    const bool ok = binary ? loader.LoadBinaryFromFile(&gltf, &error, &warning, file)
                           : loader.LoadASCIIFromFile(&gltf, &error, &warning, file);
    // Some failures may come without an error text, in which case the warning is the best
    // explanation at hand.
    if (!ok)
        throw Reflect::LoadError(path, "", "expected a glTF 2.0 model: " + (error.empty() ? warning : error));
    // Warnings do not stop a load that succeeded; they are logged under the name the data files
    // use.
    if (!warning.empty())
        Log::Warning("{}: {}", path, warning);
    auto model = std::make_shared<Model>();
    model->path = path;
    Converter(gltf, *model, path).Run();
    return model;
}

} // namespace Platform
