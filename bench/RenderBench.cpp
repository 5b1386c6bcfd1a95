/*
 * Measures how long the OpenGL renderer takes to draw and read back a grid of plates, each
 * carrying a gunman. The benchmark argument picks what the grid is built from: plain primitives,
 * or models with recolouring components. Window, engine, renderer, camera, light and crowd are set
 * up once per run, in that order, and the engine is stepped a single time. After that the timed
 * loop only captures frames, so loading and simulation stay out of the result.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "game/GameModule.h"
#include "game/presentation/meshutility/SkinnedMeshRecolorable.h"
#include "game/presentation/meshutility/VertexStreamsRecolorable.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Quarrow::Runtime::MeshUtility::SkinnedMeshRecolorable;
using Quarrow::Runtime::MeshUtility::VertexStreamsRecolorable;

// Fills a plate with child objects in one of two looks. It keeps a reference to the engine's asset
// database, so a Crowd must not outlive its engine; the benchmark declares it after the engine,
// and it is therefore destroyed first.
class Crowd {
public:
    explicit Crowd(engine::Engine& eng) : assets_(eng.assets()) {}

    GameObject* Part(GameObject* parent, const char* mesh, const char* material, const Vector3& at, const Vector3& scale) {
        GameObject* o = GameObject::Create(mesh);
        // The parent is set before position and scale, so the local values written next are final,
        // whatever the parenting did to them.
        o->transform()->SetParent(parent->transform());
        o->transform()->SetLocalPosition(at);
        o->transform()->SetLocalScale(scale);
        // The mesh argument may be a primitive's name such as "Cube" or the path of a .gltf model,
        // since LoadMesh accepts both; it also serves as the object's name.
        o->AddComponent<engine::MeshFilter>()->sharedMesh = assets_.LoadMesh(mesh);
        o->AddComponent<engine::MeshRenderer>()->sharedMaterials = {Material(material)};
        return o;
    }

    // A plate with a gunman as the prefabs had them before the models: a box, a capsule, a ball and a bar.
    void Primitives(GameObject* plate) {
        Part(plate, "Cube", "materials/Wood.material.json", {0, 0, 0}, {3.4f, 0.4f, 3.4f});
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetParent(plate->transform());
        body->transform()->SetLocalPosition({0, 0.75f, 0});
        body->transform()->SetLocalScale({0.5f, 0.55f, 0.5f});
        // This one is not built by Part, because it needs a skinned renderer in place of a mesh
        // filter and a mesh renderer.
        body->AddComponent<engine::SkinnedMeshRenderer>()->sharedMaterials = {Material("materials/Gunman.material.json")};
        Part(plate, "Sphere", "materials/Skin.material.json", {0, 1.45f, 0}, Vector3(0.32f));
        Part(plate, "Cube", "materials/Gun.material.json", {0.25f, 0.9f, 0.4f}, {0.12f, 0.12f, 0.9f});
    }

    // The same as the shipped prefabs draw it now: the deck model, a recoloured gunman and his gun.
    void Models(GameObject* plate) {
        Part(plate, "models/Deck.gltf", "materials/VertexColor.material.json", {0, 0, 0}, Vector3(1));
        GameObject* body = GameObject::Create("Body");
        // The body stays inactive while its components are added and filled in, so that switching
        // it on at the end finds the renderer, the mesh and the colours already set.
        body->SetActive(false);
        body->transform()->SetParent(plate->transform());
        body->transform()->SetLocalPosition({0, 0.2f, 0});
        auto* skinned = body->AddComponent<engine::SkinnedMeshRenderer>();
        skinned->sharedMaterials = {Material("materials/Gunman.material.json"), Material("materials/VertexColor.material.json")};
        auto* recolor = body->AddComponent<SkinnedMeshRecolorable>();
        recolor->renderer = skinned;
        recolor->originMesh = assets_.LoadMesh("models/Rifle.gltf");
        recolor->colors = {{{1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.3f}}, {{0.9f, 0.7f, 0.5f, 1}, {0, 0, 0, 0}}, {{0.4f, 0.45f, 0.3f, 1}, {0, 0, 0, 0}}};
        body->SetActive(true);
        GameObject* gun = Part(plate, "models/RifleGun.gltf", "materials/VertexColor.material.json", {0.25f, 0.9f, 0}, Vector3(1));
        // Part returns an active object, so the gun is switched off here before the recolouring
        // component is added. That component works on the very filter and renderer that Part
        // attached.
        gun->SetActive(false);
        auto* streams = gun->AddComponent<VertexStreamsRecolorable>();
        streams->filter = gun->GetComponent<engine::MeshFilter>();
        streams->renderer = gun->GetComponent<engine::MeshRenderer>();
        streams->colors = {{"Metal", {0.2f, 0.2f, 0.22f, 1}, {0.8f, 0.8f, 0.8f, 0.7f}}, {"Stock", {0.55f, 0.33f, 0.16f, 1}, {0, 0, 0, 0}}};
        gun->SetActive(true);
    }

private:
    std::shared_ptr<engine::Material> Material(const char* path) { return assets_.Load<engine::Material>(path); }
    engine::AssetDatabase& assets_;
};

/// One rendered frame of 64 plates with a gunman each, seen as the match camera sees a large fight, under
/// whatever OpenGL the display offers: argument 0 draws them as the primitives the prefabs once were, 1 as
/// the models they are now. The frame is read back, so the time includes the drawing itself.
void BM_RenderCrowdOfGunmen(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const auto window = engine::Window::Create(540, 960, "render benchmark");
    // Leaving here marks the benchmark as skipped with an error, before any engine is built.
    if (!window) return state.SkipWithError("no display for an OpenGL 3.3 window");
    InstallGame();
    // The engine is declared after the window, so it is destroyed first, and the renderer it owns
    // goes while the window still exists.
    engine::Engine eng({.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = false, .seed = 1, .dataDir = ":memory:"});
    eng.AddSystem(std::make_unique<engine::GlRenderer>(*window, std::string(FLOTILLA_ASSETS_DIR) + "/fonts/DejaVuSans.ttf"));
    GameObject* camera = GameObject::Create("camera");
    camera->transform()->SetPosition({0, 30, -26});
    // Taking the pitch as downward and +z as ahead, the line of sight meets the ground at z = -26
    // + 30 / tan(50°), about -0.8, which is close to the middle of the grid.
    camera->transform()->SetRotation(engine::Quat::Euler(50, 0, 0));
    camera->AddComponent<engine::Camera>();
    GameObject::Create("light")->AddComponent<engine::Light>();
    Crowd crowd(eng);
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 8; ++z) {
            GameObject* plate = GameObject::Create("plate");
            // Subtracting 3.5 centres the eight indices on zero: 0 becomes -3.5 and 7 becomes 3.5,
            // so plates run from -12.25 to 12.25 on both axes.
            plate->transform()->SetPosition({(x - 3.5f) * 3.5f, 0, (z - 3.5f) * 3.5f});
            state.range(0) ? crowd.Models(plate) : crowd.Primitives(plate);
        }
    auto& renderer = *eng.GetSystem<engine::GlRenderer>();
    // The only step is taken before timing starts; the loop then captures the same standing scene
    // again and again.
    eng.Step(1.0f / 60);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.Capture());
    }
}
// Each argument is a run of its own, timed for at least three seconds.
BENCHMARK(BM_RenderCrowdOfGunmen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
