#pragma once
// Triangles on the processor: what a model file or a procedural shape gives, and what renderers draw. The drawing
// device uploads a mesh once per `version`; bump it after changing the arrays.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Assets/Resource.h"

namespace Platform {

// An axis-aligned box; empty until a point is added.
struct Bounds
{
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool Empty() const { return min.x > max.x; }
    void Add(const glm::vec3& point);
    void Add(const Bounds& other);
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    // The box around this one after `matrix` (a point transform).
    Bounds Transformed(const glm::mat4& matrix) const;
};

class Mesh : public Resource
{
public:
    // A range of `indices` drawn with one material (renderer materials are matched by position).
    struct SubMesh
    {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // empty, or one per position
    std::vector<glm::vec2> uvs;     // empty, or one per position
    std::vector<glm::vec4> colors;  // empty (white), or one per position
    std::vector<glm::uvec4> joints; // skinned meshes: four joint indices per position
    std::vector<glm::vec4> weights; // and their weights (summing to 1)
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from the front (as models load)
    std::vector<SubMesh> subMeshes; // empty means one range over all indices
    Bounds bounds;                  // in the mesh's own space; RecalculateBounds after editing positions
    uint64_t version = 1;

    size_t TriangleCount() const { return indices.size() / 3; }
    bool Skinned() const { return !joints.empty() && joints.size() == positions.size(); }
    // The ranges to draw: `subMeshes`, or one range over everything.
    std::vector<SubMesh> Ranges() const;
    void RecalculateBounds();

    // Procedural shapes centred on the origin (a plane lies in x-z facing +y). Counts are clamped to sane minimums.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    // Upright along y; `height` includes both caps.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 20, int rings = 8);
    static std::shared_ptr<Mesh> Plane(const glm::vec2& size, int subdivisions = 1);
    // A unit quad in x-y facing -z (towards a camera looking along +z), for sprites and billboards.
    static std::shared_ptr<Mesh> Quad();

    static void Describe(Reflect::Fields<Mesh>& f) { f.Base<Resource>(); }
};

} // namespace Platform
