#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/meshutility/SkinnedMeshRecolorable.h"
#include "game/presentation/meshutility/VertexStreamsRecolorable.h"
#include "tests/support/TestEngine.h"

using Quarrow::Runtime::MeshUtility::SkinnedMeshRecolorable;
using Quarrow::Runtime::MeshUtility::VertexStreamsRecolorable;

// The models script and the prefabs are edited apart: every model loads, and each prefab colours exactly
// the parts its model has (a part without a colour entry would repeat another's; one entry too many is a
// part that went missing from the model).
TEST(ShippedModels, LoadAndThePrefabsColourEveryPartTheyHave) {
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    engine::AssetDatabase& assets = eng.assets();
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::GameAssetsRoot() + "/models")) {
        if (entry.path().extension() != ".gltf") continue;  // a model's buffer file beside it
        SCOPED_TRACE(entry.path().string());
        const std::shared_ptr<engine::Mesh> mesh = assets.LoadMesh("models/" + entry.path().filename().string());
        EXPECT_GT(mesh->subMeshCount(), 0);
        EXPECT_EQ(mesh->colors().size(), mesh->vertices().size());
        ++models;
    }
    EXPECT_GT(models, 0) << "no models shipped";

    for (const char* kind : {"Pistol", "Rifle", "Minigun"}) {
        for (const std::string& prefab : {std::string("prefabs/units/") + kind, std::string("prefabs/floating/Floating") + kind}) {
            SCOPED_TRACE(prefab);
            engine::GameObject* root = assets.LoadPrefab(prefab + ".prefab.json");
            const auto* body = root->GetComponentInChildren<SkinnedMeshRecolorable>(true);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->originMesh->assetPath(), std::string("models/") + kind + ".gltf");
            EXPECT_EQ(body->colors.size(), static_cast<size_t>(body->originMesh->subMeshCount()));
            EXPECT_EQ(body->renderer->sharedMaterials.size(), 2u) << "the raft's colour and the parts' own";
        }
        const auto* gun = assets.LoadPrefab(std::string("prefabs/units/") + kind + ".prefab.json")->GetComponentInChildren<VertexStreamsRecolorable>(true);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->colors.size(), static_cast<size_t>(gun->filter->sharedMesh->subMeshCount())) << kind;
    }

    // Raft colours go to material 0 of every border piece and to material 1 of the flag posts and pennants.
    for (const engine::MeshRenderer* piece : assets.LoadPrefab("prefabs/Plate.prefab.json")->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        SCOPED_TRACE(piece->name());
        const auto& mesh = piece->GetComponent<engine::MeshFilter>()->sharedMesh;
        if (mesh->assetPath() == "models/Deck.gltf") continue;
        EXPECT_EQ(mesh->subMeshCount(), 2);
        EXPECT_EQ(piece->sharedMaterials.size(), 2u);
    }
}
