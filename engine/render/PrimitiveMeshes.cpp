/*
 * Builds the named primitive meshes once and hands out the same shared instances afterwards. Boxes
 * and flat shapes are put together from rectangles, round ones by sweeping a profile around the Y
 * axis. Both ways wind triangles clockwise as seen from the side the normal points to, and new
 * shapes must keep to that. The finished lists go through Mesh's checked setters.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr int kSegments = 24;

// Positions, normals and one triangle list as they are built, before they become a Mesh.
struct Triangles {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;
    uint32_t vertexCount() const { return static_cast<uint32_t>(positions.size()); }
};

void AddVertex(Triangles& mesh, const Vector3& p, const Vector3& n) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
}

// A flat rectangle spanning centre ± u/2 ± v/2.
void AddFace(Triangles& mesh, const Vector3& centre, const Vector3& u, const Vector3& v) {
    const uint32_t base = mesh.vertexCount();
    // The order of u and v picks the visible side: u = X and v = Y face -Z, while u = X and v = Z
    // face +Y.
    const Vector3 n = glm::normalize(glm::cross(v, u));
    for (const Vector2 c : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        AddVertex(mesh, centre + u * (0.5f * c.x) + v * (0.5f * c.y), n);
    // Two triangles share the diagonal from the first corner to the third.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Triangles Cube() {
    Triangles mesh;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        const Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        // The edges are swapped between the two opposite faces so that both normals point
        // outwards. Faces share no vertices, which keeps the cube's edges sharp.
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
Triangles Lathe(const std::vector<ProfilePoint>& profile) {
    // The profile must run from top to bottom; the reverse order would turn the triangles inside
    // out.
    Triangles mesh;
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            // The last step repeats the first position at a full turn, so each row has 25 vertices
            // for 24 segments and the band closes without wrapping indices.
            const float a = Mathf::PI * 2 * static_cast<float>(s) / kSegments;
            const Vector3 dir(std::cos(a), 0, std::sin(a));
            AddVertex(mesh, dir * p.radius + Vector3(0, p.y, 0), glm::normalize(dir * p.normalRadial + Vector3(0, p.normalY, 0)));
        }
    const uint32_t row = kSegments + 1;
    for (uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < kSegments; ++s) {
            // For r = 1 and s = 0, a is 25 and b is 50, giving triangles 25, 50, 26 and 26, 50,
            // 51.
            const uint32_t a = r * row + s, b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return mesh;
}

// Half a sphere of radius 0.5 from the pole (top or bottom) to the equator, lifted by `offset`.
void Hemisphere(std::vector<ProfilePoint>& profile, bool top, float offset) {
    constexpr int kRings = 8;
    for (int i = 0; i <= kRings; ++i) {
        // The bottom half counts backwards, from equator to pole, so the profile keeps descending
        // after a top half.
        const float t = static_cast<float>(top ? i : kRings - i) / kRings;
        const float polar = t * Mathf::PI * 0.5f;  // from the pole
        const float ny = std::cos(polar) * (top ? 1.0f : -1.0f);
        profile.push_back({0.5f * std::sin(polar), 0.5f * ny + offset, std::sin(polar), ny});
    }
}

Triangles Capsule(float halfCylinder) {
    std::vector<ProfilePoint> profile;
    // The band between the two equators becomes the straight wall. With halfCylinder 0 it has no
    // height and the result is a sphere; with 0.5 the capsule is 2 units tall.
    Hemisphere(profile, true, halfCylinder);
    Hemisphere(profile, false, -halfCylinder);
    return Lathe(profile);
}

Triangles Cylinder() {
    // Rim points appear twice, once with the cap's normal and once with the wall's, for a hard
    // edge; the band between such twins has no area.
    return Lathe({{0, 1, 0, 1}, {0.5f, 1, 0, 1}, {0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}, {0.5f, -1, 0, -1}, {0, -1, 0, -1}});
}

Triangles SingleFace(const Vector3& u, const Vector3& v) {
    Triangles mesh;
    AddFace(mesh, Vector3(0), u, v);
    return mesh;
}

std::shared_ptr<Mesh> MakeMesh(const std::string& name, Triangles triangles) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetName(name);
    // Positions go first because the normals and indices are checked against them, and the
    // sub-mesh must exist before it gets triangles.
    mesh->SetVertices(std::move(triangles.positions));
    mesh->SetNormals(std::move(triangles.normals));
    mesh->SetSubMeshCount(1);
    mesh->SetTriangles(std::move(triangles.indices), 0);
    return mesh;
}

std::map<std::string, std::shared_ptr<Mesh>> BuildAll() {
    std::map<std::string, std::shared_ptr<Mesh>> all;
    const std::pair<const char*, Triangles> built[] = {
        {"Cube", Cube()},
        {"Sphere", Capsule(0)},
        {"Capsule", Capsule(0.5f)},
        {"Cylinder", Cylinder()},
        {"Quad", SingleFace(Vector3(1, 0, 0), Vector3(0, 1, 0))},
        {"Plane", SingleFace(Vector3(1, 0, 0), Vector3(0, 0, 1))},
    };
    for (const auto& [name, triangles] : built) all.emplace(name, MakeMesh(name, triangles));
    return all;
}
}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Find(const std::string& name) {
    // Built on the first call. Callers share these meshes, so a change to one shows everywhere it
    // is used; take a Copy() to edit.
    static const std::map<std::string, std::shared_ptr<Mesh>> all = BuildAll();
    const auto it = all.find(name);
    // Names match exactly, including case; an unknown one gives null.
    return it == all.end() ? nullptr : it->second;
}

}  // namespace engine
