/*
 * Reads a small glTF model from the fixtures and compares the resulting mesh with known values,
 * then damages copies of the same document to see how loading fails. Good and bad files go
 * straight through the static loader, with no engine running. The last test goes through an
 * engine's asset database instead, where meshes are looked up by name or path and shared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/GltfMeshLoader.h"
#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::GltfMeshLoader;
using engine::Json;
using engine::Mesh;
using engine::Vector3;
using engine::Vector4;

namespace {
const std::string kFixture = FLOTILLA_FIXTURES_DIR "/assets/models/Tri.gltf";

// Returns the whole file as one string, so the fixture can be parsed as JSON and altered in memory
// without touching the original.
std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// The fixture: four vertices, two triangles sharing an edge as two sub-meshes of the same vertex run,
// a colour each, one specular colour, two bones.
TEST(GltfMeshLoader, ReadsEveryStreamSubMeshAndBindPose) {
    // The first argument is the file to open, the second the name the mesh reports as its asset
    // path. Keeping them apart lets the failure test below read from a temporary folder and still
    // expect "models/..." in messages.
    const std::shared_ptr<Mesh> mesh = GltfMeshLoader::Load(kFixture, "models/Tri.gltf");
    EXPECT_EQ(mesh->name(), "Tri");
    EXPECT_EQ(mesh->assetPath(), "models/Tri.gltf");
    // The size checks are ASSERTs because the lines after them index into the streams. A wrong
    // count ends the test here instead of reading past a vector.
    ASSERT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->vertices()[3], Vector3(1, 1, 0));
    EXPECT_EQ(mesh->normals()[0], Vector3(0, 0, -1));
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<uint32_t>{2, 1, 3}));  // shared vertices, not copies
    EXPECT_EQ(mesh->colors(), (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}));
    ASSERT_EQ(mesh->uv2().size(), 4u);
    EXPECT_NEAR(mesh->uv2()[2].w, 0.4f, 1e-6);
    ASSERT_EQ(mesh->boneWeights().size(), 4u);
    EXPECT_EQ(mesh->boneWeights()[0].boneIndex, (std::array<uint16_t, 4>{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(mesh->boneWeights()[0].weight[0], 0.75f);
    ASSERT_EQ(mesh->bindposes().size(), 2u);
    EXPECT_FLOAT_EQ(mesh->bindposes()[1][3][1], -1.0f);  // the tip bone one unit up, inverted

    // A copy holds equal data in a new object but has an empty asset path, since it no longer
    // stands for the file.
    const std::shared_ptr<Mesh> copy = mesh->Copy();
    EXPECT_NE(copy, mesh);
    EXPECT_EQ(copy->GetTriangles(1), mesh->GetTriangles(1));
    EXPECT_EQ(copy->colors(), mesh->colors());
    EXPECT_EQ(copy->boneWeights(), mesh->boneWeights());
    EXPECT_EQ(copy->bindposes(), mesh->bindposes());
    EXPECT_EQ(copy->assetPath(), "");
}

TEST(GltfMeshLoader, BadFilesFailWithOneLineNamingTheFileAndTheProblem) {
    // One way to damage the document: spoil edits a fresh copy of the good JSON, and problem is a
    // piece of text the error must contain.
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* problem;
    };
    // Applies a change to the accessor behind each attribute of the first primitive. The vertex
    // streams have to shrink together: cutting just one would make their lengths disagree, which
    // is a different fault from the one wanted.
    const auto allVertexStreams = [](Json& doc, const std::function<void(Json&)>& change) {
        for (const auto& [name, index] : doc["meshes"][0]["primitives"][0]["attributes"].items()) change(doc["accessors"][index.get<int>()]);
    };
    // Some cases depend on the fixture's numbers. With counts cut to 3, triangle 0, 1, 2 still
    // fits but 2, 1, 3 does not, so primitive 1 is blamed for vertex 3. Four float positions take
    // 48 bytes, so starting them at byte 40 needs 88. "%2E%2E" decodes to "..", and the message
    // quotes the decoded path, so the folder check has to look at the URI after decoding.
    const Case cases[] = {
        {"no meshes", [](Json& doc) { doc["meshes"] = Json::array(); }, "holds 0 meshes"},
        {"two meshes", [](Json& doc) { doc["meshes"].push_back(doc["meshes"][0]); doc["nodes"].push_back({{"mesh", 1}}); }, "holds 2 meshes"},
        {"lines", [](Json& doc) { doc["meshes"][0]["primitives"][1]["mode"] = 1; }, "primitive 1 is not a triangle list"},
        {"no positions", [](Json& doc) { doc["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); }, "primitive 0 has no POSITION"},
        {"no normals", [](Json& doc) { doc["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL"); }, "primitive 0 has no NORMAL"},
        {"index past the vertices", [&](Json& doc) { allVertexStreams(doc, [](Json& a) { a["count"] = 3; }); },
         "primitive 1 indices name vertex 3 of 3"},
        {"colours of two channels", [](Json& doc) { doc["accessors"][doc["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"].get<int>()]["type"] = "VEC2"; },
         "COLOR_0 has 2 components"},
        {"accessor past its buffer", [](Json& doc) { doc["accessors"][0]["byteOffset"] = 40; }, "POSITION reaches past the end of its buffer"},
        {"buffer outside the folder", [](Json& doc) { doc["buffers"][0]["uri"] = "../../secret.bin"; }, "lies outside the model's folder"},
        {"buffer outside the folder, its URI encoded", [](Json& doc) { doc["buffers"][0]["uri"] = "%2E%2E/%2E%2E/secret.bin"; },
         "buffer \"../../secret.bin\" lies outside the model's folder"},
        {"buffer at an absolute path", [](Json& doc) { doc["buffers"][0]["uri"] = "/etc/hostname"; }, "lies outside the model's folder"},
        {"missing buffer file", [](Json& doc) { doc["buffers"][0]["uri"] = "Missing.bin"; }, "not a usable glTF file"},
        {"no version", [](Json& doc) { doc.erase("asset"); }, "not a usable glTF file"},
    };
    const Json good = Json::parse(Read(kFixture));
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an undamaged copy, so one edit can't leak into the next.
        Json doc = good;
        c.spoil(doc);
        const std::string file = dir.path() + "/Bad.gltf";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(file) << doc.dump();
        try {
            GltfMeshLoader::Load(file, "models/Bad.gltf");
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            // A result of 0 from rfind with start 0 means the message begins with the asset path,
            // not merely that it contains it.
            EXPECT_EQ(message.rfind("models/Bad.gltf: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    // Text that isn't JSON at all must surface as the same LoadError, not as an exception of the
    // JSON library.
    std::ofstream(dir.path() + "/Text.gltf") << "{ not json";
    EXPECT_THROW(GltfMeshLoader::Load(dir.path() + "/Text.gltf", "models/Text.gltf"), engine::LoadError);
}

TEST(GltfMeshLoader, FilesNameMeshesByModelPathOrPrimitiveAndShareThem) {
    engine::Engine eng(testsupport::TestOptions());
    engine::AssetDatabase& assets = eng.assets();
    const std::shared_ptr<Mesh> model = assets.LoadMesh("models/Tri.gltf");
    // Comparing shared pointers compares addresses, so a second load must hand back the same mesh
    // object, not an equal one.
    EXPECT_EQ(assets.LoadMesh("models/Tri.gltf"), model);
    EXPECT_EQ(assets.LoadMesh("Sphere"), engine::PrimitiveMeshes::Find("Sphere"));
    try {
        assets.LoadMesh("materials/Wood.material.json");
        ADD_FAILURE() << "a material loaded as a mesh";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("a mesh is a primitive"), std::string::npos) << e.what();
    }
}
