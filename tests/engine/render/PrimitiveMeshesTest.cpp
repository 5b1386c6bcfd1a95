/*
 * Looks up built-in meshes by name and measures them: size and centring on each axis, unit normals
 * that point outward, and whole triangles in a single submesh. It also checks that a repeated
 * lookup gives the same mesh and an unknown name gives null.
 */
#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"
#include "engine/render/PrimitiveMeshes.h"

using engine::Mesh;
using engine::PrimitiveMeshes;
using engine::Vector3;

TEST(PrimitiveMeshes, PrimitivesHaveTheirSizeAndOutwardNormals) {
    struct Case {
        const char* name;
        Vector3 extent;  // full size along each axis
    };
    const Case cases[] = {{"Cube", {1, 1, 1}},     {"Sphere", {1, 1, 1}}, {"Capsule", {1, 2, 1}},
                          {"Cylinder", {1, 2, 1}}, {"Quad", {1, 1, 0}},   {"Plane", {1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Mesh> mesh = PrimitiveMeshes::Find(c.name);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->name(), c.name);
        EXPECT_EQ(mesh->assetPath(), c.name);
        ASSERT_EQ(mesh->subMeshCount(), 1);
        const std::vector<uint32_t>& triangles = mesh->GetTriangles(0);
        ASSERT_GT(triangles.size(), 0u);
        ASSERT_EQ(triangles.size() % 3, 0u);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        // Starts far beyond the shapes in the wrong direction, so the first vertex replaces both
        // bounds.
        Vector3 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < mesh->vertexCount(); ++i) {
            const Vector3 p = mesh->vertices()[i], n = mesh->normals()[i];
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            EXPECT_NEAR(glm::length(n), 1, 1e-4);
            // On these solids, centred on the origin, an outward normal never points against the
            // vertex position. Flat shapes are left out: there the product is 0 whichever way the
            // normal faces.
            if (c.extent.x > 0 && c.extent.y > 0 && c.extent.z > 0) {
                EXPECT_GE(glm::dot(n, p), -1e-4) << "inward normal";
            }
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], c.extent[axis], 1e-4) << "axis " << axis;
            // The sum is twice the centre: bounds of -0.5 and 0.5 give 0.
            EXPECT_NEAR(hi[axis] + lo[axis], 0, 1e-4) << "not centred on axis " << axis;
        }
    }
}

TEST(PrimitiveMeshes, FlatPrimitivesFaceTheirSidesAndEachNameIsOneSharedMesh) {
    // A quad faces a camera looking along +Z (its normal is -Z); a plane faces up.
    EXPECT_EQ(PrimitiveMeshes::Find("Quad")->normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(PrimitiveMeshes::Find("Plane")->normals()[0], Vector3(0, 1, 0));
    // Compares the pointers, so a second mesh with equal contents would fail.
    EXPECT_EQ(PrimitiveMeshes::Find("Cube"), PrimitiveMeshes::Find("Cube"));
    EXPECT_EQ(PrimitiveMeshes::Find("Teapot"), nullptr);
}
