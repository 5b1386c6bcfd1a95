#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace {

/// A raft as the game builds it: a body on the water plane with a 2x2 set of 3.5-unit plates.
void SpawnRaft(const engine::Vector3& position, const engine::Vector3& velocity) {
    engine::GameObject* raft = engine::GameObject::Create("raft");
    raft->transform()->SetPosition(position);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* plate = engine::GameObject::Create("plate");
        plate->transform()->SetParent(raft->transform(), false);
        plate->transform()->SetLocalPosition({(i % 2 - 0.5f) * 3.5f, 0, (i / 2 - 0.5f) * 3.5f});
        plate->AddComponent<engine::BoxCollider>()->SetSize({3.5f, 0.5f, 3.5f});
    }
    auto* body = raft->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    body->SetVelocity(velocity);
}

/// One physics step with N rafts on a grid: every other row touches its neighbours; all drift
/// towards the middle, so contacts keep coming.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine eng({.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = true, .seed = 1, .dataDir = ":memory:"});
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        const int row = i / side, column = i % side;
        const float spacing = row % 2 == 0 ? 7.0f : 8.0f;  // 7: plates edge to edge
        const engine::Vector3 p(column * spacing - side * 3.5f, 0, row * 8.0f - side * 4.0f);
        SpawnRaft(p, -p * 0.05f);
    }
    eng.Step(0.0f);  // Start
    auto* physics = eng.GetSystem<engine::PhysicsWorld>();
    // Every heap block the steps take. Contacts keep starting and ending, whose collision algorithms and
    // manifolds Bullet makes and frees (recycled, see BulletMemory); as the rafts close in, more of them
    // are alive at once, and those new highs are what still comes from the system.
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) physics->FixedStep(0.02f);
    state.counters["allocations_per_step"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
