#include "engine/render/gl/PrimitiveMeshBuilder.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr int kSegments = 24;

void AddVertex(MeshData& mesh, const Vector3& p, const Vector3& n) {
    mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// A flat rectangle spanning centre ± u/2 ± v/2.
void AddFace(MeshData& mesh, const Vector3& centre, const Vector3& u, const Vector3& v) {
    const uint32_t base = mesh.vertexCount();
    const Vector3 n = glm::normalize(glm::cross(v, u));
    for (const Vector2 c : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        AddVertex(mesh, centre + u * (0.5f * c.x) + v * (0.5f * c.y), n);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Cube() {
    MeshData mesh;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        const Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        AddFace(mesh, axes[a] * 0.5f, v, u);
        AddFace(mesh, axes[a] * -0.5f, u, v);
    }
    return mesh;
}

// A point of a surface of revolution around Y: distance from the axis, height, and the normal's
// radial and vertical parts.
struct ProfilePoint {
    float radius, y, normalRadial, normalY;
};

// Sweeps the profile around the Y axis; neighbouring profile points are joined by a band of quads.
MeshData Lathe(const std::vector<ProfilePoint>& profile) {
    MeshData mesh;
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = Mathf::PI * 2 * static_cast<float>(s) / kSegments;
            const Vector3 dir(std::cos(a), 0, std::sin(a));
            AddVertex(mesh, dir * p.radius + Vector3(0, p.y, 0), glm::normalize(dir * p.normalRadial + Vector3(0, p.normalY, 0)));
        }
    const uint32_t row = kSegments + 1;
    for (uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = r * row + s, b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return mesh;
}

// Half a sphere of radius 0.5 from the pole (top or bottom) to the equator, lifted by `offset`.
void Hemisphere(std::vector<ProfilePoint>& profile, bool top, float offset) {
    constexpr int kRings = 8;
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(top ? i : kRings - i) / kRings;
        const float polar = t * Mathf::PI * 0.5f;  // from the pole
        const float ny = std::cos(polar) * (top ? 1.0f : -1.0f);
        profile.push_back({0.5f * std::sin(polar), 0.5f * ny + offset, std::sin(polar), ny});
    }
}

MeshData Capsule(float halfCylinder) {
    std::vector<ProfilePoint> profile;
    Hemisphere(profile, true, halfCylinder);
    Hemisphere(profile, false, -halfCylinder);
    return Lathe(profile);
}

MeshData Cylinder() {
    return Lathe({{0, 1, 0, 1}, {0.5f, 1, 0, 1}, {0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}, {0.5f, -1, 0, -1}, {0, -1, 0, -1}});
}

MeshData SingleFace(const Vector3& u, const Vector3& v) {
    MeshData mesh;
    AddFace(mesh, Vector3(0), u, v);
    return mesh;
}
}  // namespace

MeshData PrimitiveMeshBuilder::Build(const std::string& name) {
    if (name == "Cube") return Cube();
    if (name == "Sphere") return Capsule(0);
    if (name == "Capsule") return Capsule(0.5f);
    if (name == "Cylinder") return Cylinder();
    if (name == "Quad") return SingleFace(Vector3(1, 0, 0), Vector3(0, 1, 0));
    if (name == "Plane") return SingleFace(Vector3(1, 0, 0), Vector3(0, 0, 1));
    throw std::invalid_argument("no primitive mesh named '" + name + "'");
}

}  // namespace engine
