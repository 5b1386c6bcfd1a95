#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/AllocationCount.h"
#include "bench/Frame.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectUtility.h"
#include "engine/runtime/Engine.h"
#include "game/GameModule.h"
#include "game/presentation/match/MatchEffects.h"
#include "game/presentation/sound/SoundManager.h"

namespace {

/// The shipped match's effects and sounds at a fight's pace: each frame three shots and two hits, with a
/// splash and a defeated raft every half second, through MatchEffects as the match's listeners play
/// them (argument 1; 0 plays nothing, for the frame's own allocations). The sounds go through the scene's
/// SoundManager to OpenAL Soft's null driver (a real mixer without a sound card). Heap allocations per
/// frame once the pools have grown to the busiest moment.
void BM_MatchEffectsInWarmPools(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    setenv("ALSOFT_DRIVERS", "null", 0);
    InstallGame();
    engine::Engine eng({.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = true, .seed = 1, .dataDir = ":memory:"});
    auto audio = engine::OpenSoundOutput(eng.assets());
    const bool silent = audio->silent();
    eng.AddSystem(std::move(audio));
    eng.LoadScene("Gameplay");
    eng.Step(bench::kFrame);
    MatchEffects& hub = *MatchEffects::Instance();
    int64_t frame = 0;
    const bool effects = state.range(0) != 0;
    auto play = [&] {
        for (int i = 0; i < 3 && effects; ++i) hub.Play(hub.shot, {static_cast<float>(i), 0, 5});
        for (int i = 0; i < 2 && effects; ++i) hub.Play(hub.hit, {static_cast<float>(i), 0, 8});
        if (effects && frame % 30 == 0) {
            hub.Play(hub.join, {0, 0, 3});
            hub.Play(hub.raftDefeated, {0, 0, 12});
        }
        eng.Step(bench::kFrame);
        ++frame;
    };
    while (frame < 600) play();  // ten seconds: every effect and copy has come back at least once
    const uint64_t before = AllocationCount();
    int64_t measured = 0;
    for (auto _ : state) {
        play();
        ++measured;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(measured);
    state.counters["pooled_effects"] = static_cast<double>(engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull.size());
    state.counters["sound_copies"] = static_cast<double>(SoundManager::Instance()->instantiatedAudioSources.size());
    if (silent) state.SetLabel("no OpenAL device: silent backend");
}
BENCHMARK(BM_MatchEffectsInWarmPools)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
