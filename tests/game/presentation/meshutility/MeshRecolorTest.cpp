/*
 * Tests two components that paint the sub-meshes of a mesh with a base and a specular colour, one
 * through the renderer's additional vertex streams, the other through a skinned renderer's shared
 * mesh. Base colours land in the vertex colours and specular ones in uv2 of a copy, which a static
 * cache per component stores by source mesh and colour key. The fixture fills a component's fields
 * while its object is off, then switches it on so that set-up runs. The tests then compare mesh
 * pointers to see who shares a copy, revisions to see whether it was written again, and the
 * channels themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/meshutility/SkinnedMeshRecolorable.h"
#include "game/presentation/meshutility/VertexStreamsRecolorable.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector4;
using Quarrow::Runtime::MeshUtility::MeshColoring;
using Quarrow::Runtime::MeshUtility::SkinnedMeshRecolorable;
using Quarrow::Runtime::MeshUtility::SubMeshVertices;
using Quarrow::Runtime::MeshUtility::VertexStreamsRecolorable;

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
const Color kShiny{0.9f, 0.9f, 0.9f, 1}, kDull{0.1f, 0.1f, 0.1f, 0};

// Specular colours are kept in uv2 as four floats, so an expected colour needs this form to be
// compared with what the mesh holds.
Vector4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Three separate triangles, one sub-mesh each, with bones as a skinned model has them.
std::shared_ptr<Mesh> ThreeParts() {
    // No vertex is shared here: sub-mesh s owns vertices 3s to 3s + 2, so reading vertex 0, 3 or 6
    // tells what sub-mesh 0, 1 or 2 shows.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Parts");
    std::vector<engine::Vector3> vertices;
    for (int i = 0; i < 9; ++i) vertices.emplace_back(i, i % 3, 0);
    mesh->SetVertices(vertices);
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(9, engine::BoneWeight{{1, 0, 0, 0}, {1, 0, 0, 0}}));
    // The two bindposes differ, so a copy that mixed them up or repeated one would not compare
    // equal to the source.
    mesh->SetBindposes({engine::Matrix4x4(1), engine::Matrix4x4(2)});
    // The count comes first because SetTriangles below addresses sub-meshes 0 to 2 by index.
    mesh->SetSubMeshCount(3);
    for (uint32_t s = 0; s < 3; ++s) mesh->SetTriangles({3 * s, 3 * s + 1, 3 * s + 2}, static_cast<int>(s));
    return mesh;
}

// Owns a running engine and a small model of four vertices in two sub-meshes, whose vertices 1 and
// 2 belong to both.
class MeshRecolor : public ::testing::Test {
protected:
    MeshRecolor() : engine_(testsupport::TestOptions()), tri_(engine_.assets().LoadMesh("models/Tri.gltf")) {}

    // The component wakes when its object is switched on, after its fields are set, as a loaded one does.
    VertexStreamsRecolorable* Streams(const std::shared_ptr<Mesh>& mesh, std::vector<Color> bases) {
        GameObject* o = GameObject::Create("static");
        // Switched off before anything is added: on an active object the component would wake at
        // AddComponent, with no filter, renderer or colours yet.
        o->SetActive(false);
        auto* filter = o->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = mesh;
        auto* recolor = o->AddComponent<VertexStreamsRecolorable>();
        recolor->filter = filter;
        recolor->renderer = o->AddComponent<engine::MeshRenderer>();
        // The specular is the same for each entry, so two lists built here differ in their keys
        // just where their base colours differ.
        for (const Color& c : bases) recolor->colors.push_back({"part", c, kDull});
        o->SetActive(true);
        return recolor;
    }

    // Follows the same off, fill, on order as the static helper. The source goes into originMesh
    // and the renderer's sharedMesh is left alone, so a mesh found there afterwards was put there
    // by the component. A null origin is accepted and makes the case without a source.
    SkinnedMeshRecolorable* Skinned(const std::shared_ptr<Mesh>& origin, std::vector<Color> bases) {
        GameObject* o = GameObject::Create("skinned");
        o->SetActive(false);
        auto* recolor = o->AddComponent<SkinnedMeshRecolorable>();
        recolor->renderer = o->AddComponent<engine::SkinnedMeshRenderer>();
        recolor->originMesh = origin;
        for (const Color& c : bases) recolor->colors.push_back({c, kDull});
        o->SetActive(true);
        return recolor;
    }

    // Must stay declared before the mesh: members are built in this order and the mesh is loaded
    // through the engine. On destruction the mesh reference goes first.
    engine::Engine engine_;
    std::shared_ptr<Mesh> tri_;
};
}  // namespace

// Covers the sharing rule for both components: equal source and equal colours give the same mesh
// pointer, and one differing base colour gives another mesh.
TEST_F(MeshRecolor, SameSourceAndColoursShareOneMeshAndOneChangedColourMakesAnother) {
    VertexStreamsRecolorable* a = Streams(tri_, {kRed, kGreen});
    VertexStreamsRecolorable* b = Streams(tri_, {kRed, kGreen});
    VertexStreamsRecolorable* c = Streams(tri_, {kRed, kBlue});
    // An entry gives 16 hex digits, base then specular, two per channel in the order r, g, b, a.
    // Red is FF0000FF; the dull specular is 1A1A1A00, as 0.1 * 255 = 25.5 rounds up to 26, which
    // is 1A, and its alpha is 0.
    EXPECT_EQ(a->colorKey, "FF0000FF1A1A1A00" "00FF00FF1A1A1A00");
    EXPECT_EQ(a->vertexStreamsMesh, b->vertexStreamsMesh);
    EXPECT_NE(a->vertexStreamsMesh, c->vertexStreamsMesh);
    EXPECT_EQ(a->renderer->additionalVertexStreams, a->vertexStreamsMesh);
    // The copy is named after the instance that made it. The second component shows the same mesh,
    // so the name does not tell who uses it.
    EXPECT_EQ(a->vertexStreamsMesh->name(), "Tri " + std::to_string(a->GetInstanceID()));
    EXPECT_EQ(a->vertexStreamsMesh->vertices(), tri_->vertices());
    // Three components but two distinct colour lists, hence two stored meshes for this source.
    EXPECT_EQ(VertexStreamsRecolorable::cachedRecolors.CountFor(tri_), 2u);

    SkinnedMeshRecolorable* d = Skinned(tri_, {kRed, kGreen});
    SkinnedMeshRecolorable* e = Skinned(tri_, {kRed, kGreen});
    SkinnedMeshRecolorable* f = Skinned(tri_, {kGreen, kGreen});
    EXPECT_EQ(d->colorMesh, e->colorMesh);
    EXPECT_NE(d->colorMesh, f->colorMesh);
    // Even the first instance shows a copy, so the loaded model is not painted.
    EXPECT_NE(d->colorMesh, tri_);
    EXPECT_EQ(d->renderer->sharedMesh, d->colorMesh);
    EXPECT_EQ(SkinnedMeshRecolorable::cachedRecolors.CountFor(tri_), 2u);  // a cache of its own
}

// The model's sub-meshes use vertices 0, 1, 2 and 2, 1, 3. A vertex has room for one colour, so
// for the shared vertices 1 and 2 the later sub-mesh wins.
TEST_F(MeshRecolor, AVertexOfTwoSubMeshesTakesTheColoursOfTheLast) {
    // The flag picks the order: false keeps the order in which the triangles first name a vertex
    // (2, 1, 3), true sorts by index (1, 2, 3).
    EXPECT_EQ(VertexStreamsRecolorable::OneVertexArrPerSubmesh(*tri_, false), (std::vector<std::vector<int32_t>>{{0, 1, 2}, {2, 1, 3}}));
    EXPECT_EQ(VertexStreamsRecolorable::OneVertexArrPerSubmesh(*tri_, true), (std::vector<std::vector<int32_t>>{{0, 1, 2}, {1, 2, 3}}));
    const Mesh& streams = *Streams(tri_, {kRed, kGreen})->vertexStreamsMesh;
    // Red is left on vertex 0 alone, because green is written over it on vertices 1 and 2. With
    // the sub-meshes taken in the other order, vertices 1 and 2 would be red.
    EXPECT_EQ(streams.colors(), (std::vector<Color>{kRed, kGreen, kGreen, kGreen}));
    EXPECT_EQ(streams.uv2(), std::vector<Vector4>(4, V(kDull)));
    const Mesh& skinned = *Skinned(tri_, {kGreen, kBlue})->colorMesh;
    EXPECT_EQ(skinned.colors(), (std::vector<Color>{kGreen, kBlue, kBlue, kBlue}));
}

TEST(MeshColoring, EachSubMeshListsItsVerticesOnceInOrderOfFirstUse) {
    // One index layout with the lists expected for both settings of the sort flag.
    struct Case {
        const char* name;
        std::vector<std::vector<uint32_t>> triangles;  // per sub-mesh
        SubMeshVertices asListed, sorted;
    };
    // In the second case the indices 3, 2, 1, 1, 2, 0 become 3, 2, 1, 0: a repeat is dropped
    // within its sub-mesh, yet 0, 1 and 2 are listed although the first sub-mesh has them too. An
    // empty sub-mesh keeps an empty list, so that list s still belongs to sub-mesh s.
    const Case cases[] = {
        {"a quad's two triangles share two vertices", {{2, 1, 0, 0, 3, 2}}, {{2, 1, 0, 3}}, {{0, 1, 2, 3}}},
        {"a vertex of two sub-meshes is listed in both", {{0, 1, 2}, {3, 2, 1, 1, 2, 0}}, {{0, 1, 2}, {3, 2, 1, 0}}, {{0, 1, 2}, {0, 1, 2, 3}}},
        {"an empty sub-mesh lists none", {{}, {4, 3, 2}}, {{}, {4, 3, 2}}, {{}, {2, 3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        // Five vertices cover the highest index used, 4. Vertices that no triangle names appear in
        // no list.
        mesh.SetVertices(std::vector<engine::Vector3>(5));
        mesh.SetSubMeshCount(static_cast<int>(c.triangles.size()));
        for (size_t s = 0; s < c.triangles.size(); ++s) mesh.SetTriangles(c.triangles[s], static_cast<int>(s));
        EXPECT_EQ(MeshColoring::VerticesPerSubMesh(mesh, false), c.asListed);
        EXPECT_EQ(MeshColoring::VerticesPerSubMesh(mesh, true), c.sorted);
    }
}

// Spawning many of a kind costs one recolouring: later instances take the stored mesh untouched, unless
// it was changed in place since, when they write their colours into it again as the first one did.
TEST_F(MeshRecolor, AnInstanceFindingItsMeshUnchangedLeavesItAndOneChangedSinceIsWrittenAgain) {
    VertexStreamsRecolorable* firstStatic = Streams(tri_, {kRed, kGreen});
    // The revision rises when the mesh is uploaded, so an equal number later shows that the next
    // instance wrote nothing.
    const uint64_t streamsUploaded = firstStatic->vertexStreamsMesh->revision();
    EXPECT_EQ(Streams(tri_, {kRed, kGreen})->vertexStreamsMesh->revision(), streamsUploaded);

    SkinnedMeshRecolorable* first = Skinned(tri_, {kRed, kGreen});
    const uint64_t uploaded = first->colorMesh->revision();
    SkinnedMeshRecolorable* second = Skinned(tri_, {kRed, kGreen});
    EXPECT_EQ(second->colorMesh->revision(), uploaded) << "written and uploaded again though nothing changed";
    // This compares pointers, not contents: both instances must hold the very same stored lists.
    // The next check looks at what is in them.
    EXPECT_EQ(second->subMeshVerticies, first->subMeshVerticies) << "the source's vertices worked out again";
    EXPECT_EQ(*second->subMeshVerticies, MeshColoring::VerticesPerSubMesh(*tri_, false));

    // The specular is written into the shared mesh in place and the colour key stays as it was, so
    // the next instance with these colours finds this altered mesh under its key.
    first->RuntimeRecolorSpecular(0, kShiny);
    const uint64_t changed = first->colorMesh->revision();
    SkinnedMeshRecolorable* third = Skinned(tri_, {kRed, kGreen});
    // The third instance gets the stored mesh but has to restore its colours, which costs one more
    // upload and so a higher revision.
    EXPECT_GT(third->colorMesh->revision(), changed) << "not uploaded";
    EXPECT_EQ(third->colorMesh->uv2()[0], V(kDull)) << "shows another instance's change, not its own colours";
    EXPECT_EQ(third->colorMesh->colors()[0], kRed);
}

// The colour list may be shorter or longer than the mesh has sub-meshes. A short one is filled
// with its last entry, a long one is cut, and an empty one gives a default per sub-mesh whose base
// is white.
TEST_F(MeshRecolor, ColourListsFitTheSubMeshes) {
    struct Case {
        const char* name;
        std::vector<Color> bases;
        std::vector<Color> perSubMesh;  // what sub-meshes 0, 1, 2 show
        size_t keyEntries;              // entries the key was made of
        size_t listAfter;               // skinned list length after set-up
    };
    const Color white = Color::white();
    const Case cases[] = {
        {"one entry colours all three", {kRed}, {kRed, kRed, kRed}, 1, 3},
        {"two entries repeat the last", {kRed, kGreen}, {kRed, kGreen, kGreen}, 2, 3},
        {"four entries are cut after keying", {kRed, kGreen, kBlue, kRed}, {kRed, kGreen, kBlue}, 4, 3},
        {"none give the default", {}, {white, white, white}, 0, 3},
    };
    const std::shared_ptr<Mesh> parts = ThreeParts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinnedMeshRecolorable* skinned = Skinned(parts, c.bases);
        // The key is made from the list as it was set, at 16 characters an entry, before the list
        // is fitted. Four entries give 64 characters though three remain, and an empty list gives
        // an empty key.
        EXPECT_EQ(skinned->colorKey.size(), 16 * c.keyEntries);
        EXPECT_EQ(skinned->colors.size(), c.listAfter);
        VertexStreamsRecolorable* streams = Streams(parts, c.bases);
        // The static component keeps its list as set (an empty one counts as missing: one default a sub-mesh).
        EXPECT_EQ(streams->colors.size(), c.bases.empty() ? 3 : c.bases.size());
        // Both components must show the same colours, whatever they do to their own lists. Vertex
        // 3s is the first of sub-mesh s.
        for (const Mesh* mesh : {skinned->colorMesh.get(), streams->vertexStreamsMesh.get()})
            for (int s = 0; s < 3; ++s) EXPECT_EQ(mesh->colors()[static_cast<size_t>(3 * s)], c.perSubMesh[static_cast<size_t>(s)]) << "sub-mesh " << s;
    }
}

TEST_F(MeshRecolor, ASkinnedCopyKeepsBonesAndWithoutASourceNothingHappens) {
    const std::shared_ptr<Mesh> parts = ThreeParts();
    SkinnedMeshRecolorable* recolor = Skinned(parts, {kRed});
    EXPECT_TRUE(recolor->Instantiated());
    EXPECT_EQ(recolor->colorMesh->boneWeights(), parts->boneWeights());
    EXPECT_EQ(recolor->colorMesh->bindposes(), parts->bindposes());
    EXPECT_EQ(recolor->colorMesh->name(), "Parts " + std::to_string(recolor->GetInstanceID()));
    // The source was built without vertex colours, so an empty list proves that the painting went
    // to the copy.
    EXPECT_TRUE(parts->colors().empty()) << "the source was written";

    // Capturing has to begin before the component is created, because the message is logged while
    // it wakes.
    engine::LogCapture log;
    SkinnedMeshRecolorable* none = Skinned(nullptr, {kRed});
    const std::shared_ptr<Mesh> before = none->renderer->sharedMesh;
    EXPECT_TRUE(log.Contains("No mesh selected"));
    EXPECT_FALSE(none->Instantiated());
    // With no copy to write to, both calls must return early: the renderer's mesh, the missing
    // copy and even the entry in the colour list stay as they were.
    none->RuntimeRecolorBase(0, kBlue);
    none->RuntimeRecolorSpecular(0, kShiny);
    EXPECT_EQ(none->renderer->sharedMesh, before);
    EXPECT_EQ(none->colorMesh, nullptr);
    EXPECT_EQ(none->colors[0].baseColor, kRed);
}

// A base change at run time moves the instance to another mesh, so those that shared the old one
// keep their look. A specular change made after that must go to the mesh now shown.
TEST_F(MeshRecolor, RuntimeBaseRecolourShowsANewMeshWithTheInstancesSpecularAndSpecularFollowsIt) {
    SkinnedMeshRecolorable* recolor = Skinned(ThreeParts(), {kRed, kGreen, kBlue});
    // Built from the same source pointer on purpose: a second ThreeParts() would be a different
    // cache key and nothing would be shared.
    SkinnedMeshRecolorable* sharer = Skinned(recolor->originMesh, {kRed, kGreen, kBlue});
    const std::shared_ptr<Mesh> shared = recolor->colorMesh;
    const uint64_t uploaded = shared->revision();

    // Entry 1 belongs to sub-mesh 1, whose vertices start at 3, so the checks below read index 3.
    recolor->RuntimeRecolorBase(1, kRed);
    ASSERT_NE(recolor->colorMesh, shared);
    EXPECT_EQ(recolor->renderer->sharedMesh, recolor->colorMesh);
    EXPECT_EQ(recolor->colorMesh->colors()[3], kRed);
    // Has to be an assertion that stops the test: with an empty uv2 the next line would read past
    // the end.
    ASSERT_EQ(recolor->colorMesh->uv2().size(), 9u) << "the new copy lost the instance's specular";
    EXPECT_EQ(recolor->colorMesh->uv2()[3], V(kDull)) << "the new copy lost the instance's specular";
    EXPECT_EQ(sharer->renderer->sharedMesh, shared);
    // Neither the pointer nor the contents may change for the sharer; an unchanged revision rules
    // out a write in place.
    EXPECT_EQ(shared->revision(), uploaded);

    // Sub-mesh 2 starts at vertex 6. The new mesh turns shiny there while the old shared one stays
    // dull.
    recolor->RuntimeRecolorSpecular(2, kShiny);
    EXPECT_EQ(recolor->renderer->sharedMesh->uv2()[6], V(kShiny)) << "written where it is not shown";
    EXPECT_EQ(shared->uv2()[6], V(kDull));
}

// Unlike the base, the specular is written into the mesh that is already shown, so an instance
// that was not called changes with it.
TEST_F(MeshRecolor, RuntimeSpecularRecolourChangesEveryInstanceSharingTheMesh) {
    SkinnedMeshRecolorable* a = Skinned(tri_, {kRed, kGreen});
    SkinnedMeshRecolorable* b = Skinned(tri_, {kRed, kGreen});
    const uint64_t before = b->renderer->sharedMesh->revision();
    a->RuntimeRecolorSpecular(0, kShiny);
    EXPECT_EQ(b->renderer->sharedMesh->uv2()[0], V(kShiny));
    EXPECT_GT(b->renderer->sharedMesh->revision(), before) << "not uploaded";
    EXPECT_EQ(a->colorKey, b->colorKey) << "the key is not recomputed";
}

TEST_F(MeshRecolor, AnIndexOutsideTheListWarnsOnceAndChangesNothing) {
    VertexStreamsRecolorable* streams = Streams(tri_, {kRed, kGreen});
    SkinnedMeshRecolorable* skinned = Skinned(tri_, {kRed, kGreen});
    const std::shared_ptr<Mesh> shown = skinned->colorMesh;
    // The nearest indices outside a list of two entries, one on either side.
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        // The operator returns a reference even for a bad index, so the assignment is legal but
        // must not reach an entry of the list.
        streams->operator[](index).baseColor = kBlue;
        skinned->operator[](index).baseColor = kBlue;
        skinned->RuntimeRecolorBase(index, kBlue);
        skinned->RuntimeRecolorSpecular(index, kShiny);
        // Two operator calls and two recolour calls, with one warning from each.
        EXPECT_EQ(log.Entries().size(), 4u);
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Warning);
        EXPECT_EQ(streams->colors[0].baseColor, kRed);
        EXPECT_EQ(streams->colors[1].baseColor, kGreen);
        EXPECT_EQ(skinned->colors[1].baseColor, kGreen);
        EXPECT_EQ(skinned->colorMesh, shown);
        EXPECT_EQ(shown->colors()[0], kRed);
    }
    streams->operator[](1).baseColor = kBlue;  // inside the list the entry changes in place
    EXPECT_EQ(streams->colors[1].baseColor, kBlue);
}

TEST_F(MeshRecolor, TheCacheHoldsItsSourcesSoNoOtherMeshCanTakeTheirPlace) {
    // A weak reference watches the source without keeping it alive, so it can tell whether
    // something else still does.
    std::weak_ptr<Mesh> source;
    std::shared_ptr<Mesh> made;
    {
        const std::shared_ptr<Mesh> parts = ThreeParts();
        source = parts;
        made = Streams(parts, {kRed})->vertexStreamsMesh;
        // The scene's filter would keep the source alive too. Once it lets go and the block ends,
        // the cache has to be what holds it.
        engine::GameObject::Find("static")->GetComponent<engine::MeshFilter>()->sharedMesh = nullptr;
    }
    // If a cached source could be freed, a new mesh might be given its address and then be handed
    // colours made for the old one.
    ASSERT_FALSE(source.expired()) << "the cache keyed a mesh it does not hold";
    const std::shared_ptr<Mesh> again = source.lock();
    EXPECT_EQ(Streams(again, {kRed})->vertexStreamsMesh, made);
}

// The caches are static and would outlive an engine if nothing emptied them. This test does
// without the fixture because it needs to end one engine before it starts the next.
TEST(MeshRecolorCaches, ANewEngineStartsWithThemEmptyAsANewProcessDoes) {
    // Declared outside the block so that the same pointer can be looked up under both engines; a
    // new mesh would give 0 in either case.
    const std::shared_ptr<Mesh> parts = ThreeParts();
    {
        engine::Engine first(testsupport::TestOptions());
        GameObject* o = GameObject::Create("static");
        o->SetActive(false);
        auto* recolor = o->AddComponent<VertexStreamsRecolorable>();
        recolor->filter = o->AddComponent<engine::MeshFilter>();
        recolor->filter->sharedMesh = parts;
        o->SetActive(true);
        ASSERT_EQ(VertexStreamsRecolorable::cachedRecolors.CountFor(parts), 1u);
    }
    engine::Engine second(testsupport::TestOptions());
    EXPECT_EQ(VertexStreamsRecolorable::cachedRecolors.CountFor(parts), 0u);
}
