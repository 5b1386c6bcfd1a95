#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;

/// One tween of the mix for object i: every property kind the layer drives, endless loops of each kind,
/// eases across the numbering, so they all keep running however long the benchmark goes.
engine::Tween MakeTween(engine::Transform& t, int i) {
    using engine::Tweens;
    const float seconds = 0.5f + static_cast<float>(i % 7) * 0.25f;
    engine::Tween tween;
    switch (i % 5) {
        case 0: tween = Tweens::LocalMove(t, {1, 2, 3}, seconds); break;
        case 1: tween = Tweens::Move(t, {-1, 0, 4}, seconds); break;
        case 2: tween = Tweens::LocalScale(t, {2, 2, 2}, seconds); break;
        case 3: tween = Tweens::LocalRotate(t, {0, 720, 0}, seconds, engine::RotateMode::Beyond360); break;
        default: tween = Tweens::Rotate(t, {30, 120, 0}, seconds, engine::RotateMode::Shortest); break;
    }
    const auto loopType = static_cast<engine::LoopType>(i % 3);
    return tween.SetEase(static_cast<engine::Ease>(i % 36)).SetLoops(-1, loopType);
}

std::unique_ptr<engine::Engine> StartEngine() {
    engine::Log::SetConsoleEnabled(false);
    return std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 1, .dataDir = ":memory:"});
}

void Measure(benchmark::State& state, engine::Engine& eng) {
    eng.Advance(1.0f, bench::kFrame);  // every tween has begun; the slots exist
    // Counted inside the loop's body, so the benchmark library's own bookkeeping stays out.
    uint64_t before = 0, after = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames == 0) before = AllocationCount();
        eng.Step(bench::kFrame);
        after = AllocationCount();
        ++frames;
    }
    state.counters["tweens"] = static_cast<double>(eng.GetSystem<engine::TweenSystem>()->activeCount());
    state.counters["allocations_per_frame"] = static_cast<double>(after - before) / static_cast<double>(frames);
}

/// Frames of an engine whose only work is 10,000 running tweens, one per object.
void BM_TenThousandRunningTweens(benchmark::State& state) {
    auto eng = StartEngine();
    for (int i = 0; i < kTweens; ++i) MakeTween(*engine::GameObject::Create("t")->transform(), i);
    Measure(state, *eng);
}
BENCHMARK(BM_TenThousandRunningTweens)->Unit(benchmark::kMicrosecond);

/// The same 10,000 tweens joined four to a sequence, each after its own delay.
void BM_TenThousandTweensInSequences(benchmark::State& state) {
    auto eng = StartEngine();
    engine::Sequence sequence;
    for (int i = 0; i < kTweens; ++i) {
        if (i % 4 == 0) sequence = engine::Tweens::NewSequence();
        sequence.Join(MakeTween(*engine::GameObject::Create("t")->transform(), i).SetDelay(static_cast<float>(i % 4) * 0.1f));
    }
    Measure(state, *eng);
}
BENCHMARK(BM_TenThousandTweensInSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
