/*
 * Builds primitive meshes by name and checks their raw vertex floats: size, centring, unit
 * normals, index range and which way the flat shapes face. The tests read vertices through At,
 * which counts on a position at float 0 of a vertex and a normal at float 3. An unknown name has
 * to throw.
 */
#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"
#include "engine/render/gl/PrimitiveMeshBuilder.h"

using engine::MeshData;
using engine::PrimitiveMeshBuilder;
using engine::Vector3;

namespace {
Vector3 At(const std::vector<float>& v, uint32_t vertex, int offset) {
    const size_t i = vertex * MeshData::kFloatsPerVertex + offset;
    return {v[i], v[i + 1], v[i + 2]};
}
}  // namespace

TEST(PrimitiveMeshBuilder, PrimitivesHaveTheirSizeAndOutwardNormals) {
    struct Case {
        const char* name;
        Vector3 extent;  // full size along each axis
    };
    const Case cases[] = {{"Cube", {1, 1, 1}},     {"Sphere", {1, 1, 1}}, {"Capsule", {1, 2, 1}},
                          {"Cylinder", {1, 2, 1}}, {"Quad", {1, 1, 0}},   {"Plane", {1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = PrimitiveMeshBuilder::Build(c.name);
        ASSERT_GT(mesh.indices.size(), 0u);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // The box starts inside out, so the first vertex replaces both bounds.
        Vector3 lo(1e9f), hi(-1e9f);
        for (uint32_t i = 0; i < mesh.vertexCount(); ++i) {
            const Vector3 p = At(mesh.vertices, i, 0), n = At(mesh.vertices, i, 3);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            EXPECT_NEAR(glm::length(n), 1, 1e-4);
            // On a convex solid around the origin the position itself points outwards, so its dot
            // product with the normal must not be negative. Quad and Plane lie through the origin,
            // where the product is zero whichever way they face.
            if (c.extent.x > 0 && c.extent.y > 0 && c.extent.z > 0) {
                EXPECT_GE(glm::dot(n, p), -1e-4) << "inward normal";
            }
        }
        for (uint32_t index : mesh.indices) EXPECT_LT(index, mesh.vertexCount());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis] - lo[axis], c.extent[axis], 1e-4) << "axis " << axis;
            EXPECT_NEAR(hi[axis] + lo[axis], 0, 1e-4) << "not centred on axis " << axis;
        }
    }
}

TEST(PrimitiveMeshBuilder, FlatPrimitivesFaceTheirSides) {
    // A quad faces a camera looking along +Z (its normal is -Z); a plane faces up.
    EXPECT_EQ(At(PrimitiveMeshBuilder::Build("Quad").vertices, 0, 3), Vector3(0, 0, -1));
    EXPECT_EQ(At(PrimitiveMeshBuilder::Build("Plane").vertices, 0, 3), Vector3(0, 1, 0));
    EXPECT_THROW(PrimitiveMeshBuilder::Build("Teapot"), std::invalid_argument);
}
