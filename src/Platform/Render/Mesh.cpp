/*
 * Builds triangle meshes for simple shapes and keeps the axis-aligned boxes that culling reads.
 * Sphere and Capsule only work out a side profile and hand it to Lathe, which turns it about y;
 * Box, Plane and Quad place their vertices directly. Each shape passes its quads through AddQuad,
 * so the winding is decided in one place, and ends in Finish, which measures the bounds once the
 * positions are complete.
 */
#include "Platform/Render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

#include "Platform/Scene/PortableMath.h"

namespace Platform {

// The inverted default box (min 1e30, max -1e30) lets the first point set both ends without a
// special case. After one point min equals max, which no longer counts as empty.
void Bounds::Add(const glm::vec3& point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other)
{
    // The inverted limits of an empty box must not go in as points: 1e30 would land in `max` and
    // blow this box up.
    if (other.Empty())
        return;
    Add(other.min);
    Add(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const
{
    Bounds out;
    // An empty box stays empty; transforming its inverted corners would give a huge box that looks
    // filled.
    if (Empty())
        return out;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick max or min per axis: 5 (binary 101) is max.x, min.y,
        // max.z. All eight are needed because a rotation can make any of them the new extreme.
        const glm::vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        out.Add(glm::vec3(matrix * glm::vec4(p, 1.0f)));
    }
    return out;
}

std::vector<Mesh::SubMesh> Mesh::Ranges() const
{
    if (!subMeshes.empty())
        return subMeshes;
    // A mesh without indices still gives one range, of count 0.
    return {SubMesh{0, static_cast<uint32_t>(indices.size())}};
}

void Mesh::RecalculateBounds()
{
    // Adding points can only grow a box, so it starts afresh or points since moved inwards would
    // keep it too large.
    bounds = {};
    for (const glm::vec3& p : positions)
        bounds.Add(p);
}

namespace {

// Adds the quad a-b-c-d, listed clockwise seen from the front, as two counter-clockwise triangles.
void AddQuad(std::vector<uint32_t>& indices, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // Both triangles share the diagonal a-c. Corners 0, 1, 2, 3 become 0, 2, 1 and 0, 3, 2.
    indices.insert(indices.end(), {a, c, b, a, d, c});
}

// The last step of every shape here: without it the bounds would stay empty and InFrustum would
// reject the mesh.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh)
{
    mesh->RecalculateBounds();
    return mesh;
}

// A surface of revolution about y: `profile` gives (radius, height) from the bottom pole to the top pole. Its
// bounds can be a hurt box of the fight, so its points are the same on every processor.
std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& profileNormals,
                            int segments)
{
    auto mesh = std::make_shared<Mesh>();
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // `<=` repeats the first column at the end of each row, so the seam has one vertex with u
        // = 0 and another with u = 1 at the same place. Sharing one would squeeze the whole
        // texture backwards into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = PortableMath::Cos(angle), sz = PortableMath::Sin(angle);
            mesh->positions.emplace_back(profile[r].x * cx, profile[r].y, profile[r].x * sz);
            // The tiny y term keeps normalize from dividing by zero should a profile normal have
            // no length.
            mesh->normals.push_back(
                glm::normalize(glm::vec3(profileNormals[r].x * cx, profileNormals[r].y, profileNormals[r].x * sz) +
                               glm::vec3(0, 1e-9f, 0)));
            mesh->uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                                   static_cast<float>(r) / static_cast<float>(rows - 1));
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments the stride is 25, so row 1, column 2 is vertex 27 and its quad uses
            // 27, 52, 53 and 28.
            const uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            // Seen from outside, the angle grows to the right (x towards z): a, a+stride, a+stride+1 is clockwise.
            AddQuad(mesh->indices, a, a + stride, a + stride + 1, a + 1);
        }
    return Finish(mesh);
}

} // namespace

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size)
{
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two axes (u to the right, v up, seen from outside).
    struct Face
    {
        glm::vec3 n, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        // Faces share no vertices: four for each of the six gives 24, so that every face keeps its
        // own flat normal and full texture square.
        const uint32_t base = static_cast<uint32_t>(mesh->positions.size());
        const glm::vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const glm::vec2& c : corners) {
            // For size (2, 4, 6) h is (1, 2, 3); the +x face with corner (-1, -1) gives (1, -1,
            // -1) * h = (1, -2, -3).
            mesh->positions.push_back((f.n + f.u * c.x + f.v * c.y) * h);
            mesh->normals.push_back(f.n);
            mesh->uvs.emplace_back(c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f);
        }
        AddQuad(mesh->indices, base, base + 1, base + 2, base + 3);
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings)
{
    // Fewer than 3 segments or 2 rings would enclose no volume, and 0 would divide by zero.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile, normals;
    for (int r = 0; r <= rings; ++r) {
        // phi climbs from -90 to +90 degrees, the bottom-to-top order Lathe's winding relies on.
        // On the unit circle the point is also its own normal.
        const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings) - glm::half_pi<float>();
        normals.emplace_back(PortableMath::Cos(phi), PortableMath::Sin(phi));
        profile.push_back(normals.back() * radius);
    }
    return Lathe(profile, normals, segments);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings)
{
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Distance from the middle to each cap's centre: radius 0.5 and height 2 give 0.5, with the
    // tips at y = -1 and 1. A height below twice the radius gives 0, so the result is a full
    // sphere, taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile, normals;
    for (int cap = 0; cap < 2; ++cap)
        for (int r = 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            // The lower cap runs from -90 to 0 degrees and the upper from 0 to 90. Both include 0,
            // and the strip Lathe puts between those two equator rows is the straight wall.
            const float phi = (cap == 0 ? t - 1.0f : t) * glm::half_pi<float>();
            normals.emplace_back(PortableMath::Cos(phi), PortableMath::Sin(phi));
            profile.push_back(normals.back() * radius + glm::vec2(0, cap == 0 ? -half : half));
        }
    return Lathe(profile, normals, segments);
}

std::shared_ptr<Mesh> Mesh::Plane(const glm::vec2& size, int subdivisions)
{
    subdivisions = std::max(subdivisions, 1);
    auto mesh = std::make_shared<Mesh>();
    const int n = subdivisions;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n),
                        v = static_cast<float>(j) / static_cast<float>(n);
            mesh->positions.emplace_back((u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y);
            mesh->normals.emplace_back(0, 1, 0);
            // v is flipped so that the far edge (+z) reads the top row of the texture.
            mesh->uvs.emplace_back(u, 1.0f - v);
        }
    const uint32_t stride = static_cast<uint32_t>(n + 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
            // Seen from above (+y) with x right and z up the page: a, a+stride (further), a+stride+1, a+1.
            AddQuad(mesh->indices, a, a + stride, a + stride + 1, a + 1);
        }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Quad()
{
    auto mesh = std::make_shared<Mesh>();
    // Corners go clockwise as seen from -z, the order AddQuad expects.
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->normals.assign(4, glm::vec3(0, 0, -1));
    mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    AddQuad(mesh->indices, 0, 1, 2, 3);
    return Finish(mesh);
}

} // namespace Platform
