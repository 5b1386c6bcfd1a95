// Soak run: in one engine the autopilot plays one level after another for a stretch of simulated time
// (an hour unless told otherwise). Each level is played twice in turn, first carefully (a win), then
// recklessly (a loss), and now and then a match is cut short by reloading the scene; after the last
// level the first comes again. The heap in use is sampled as each match begins, per level; the run fails
// when a level's last sample is more than the tolerance above its first sample after the first minute,
// or when the run saw no win or no loss.
//
//   flotilla_soak [--minutes 60] [--tolerance-percent 3] [--seed 1]
#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/Autopilot.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/GameModule.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"

#if defined(__SANITIZE_ADDRESS__)
#define FLOTILLA_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLOTILLA_SOAK_ASAN 1
#endif
#endif
#ifdef FLOTILLA_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kFirstMinute = 60;
constexpr double kCutShortAfter = 15;   // seconds into a match that is cut short by a reload
constexpr double kGiveUpAfter = 300;    // a match still undecided then is reloaded
constexpr int kCutShortEvery = 7;       // every seventh match

/// Bytes the program holds on the heap (what it allocated and has not freed).
size_t HeapInUse() {
#ifdef FLOTILLA_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

size_t ResidentBytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

class Soak {
public:
    Soak(engine::Engine& engine, double seconds) : engine_(engine), seconds_(seconds) {}

    /// Plays until the simulated time is up.
    void Run() {
        while (Now() < seconds_) {
            if (_GameManager::stageManager() != stage_.get() || !stage_) BeginMatch();
            if (!stage_->isLevelEnded()) {
                Steer();
            } else if (!answered_) {
                AnswerPanel();
            }
            engine_.Step(kFrame);
            ++frames_;
        }
        residentAtEnd_ = ResidentBytes();
    }

    /// Prints the figures; false when the heap grew beyond the tolerance or a win or a loss is missing.
    bool Report(double tolerancePercent, double wallSeconds) const {
        std::printf("soak: %.0f s simulated in %.1f s (%.0f frames/s): %d matches, %d won, %d lost, %d cut short by a reload\n",
                    Now(), wallSeconds, static_cast<double>(frames_) / wallSeconds, matches_, wins_, losses_, cutShort_);
        std::string worst;
        double worstGrowth = -1;
        for (const auto& [level, heap] : heap_) {
            if (heap.samples < 2) continue;
            const double growth = 100.0 * (static_cast<double>(heap.last) - static_cast<double>(heap.first)) / static_cast<double>(heap.first);
            std::printf("soak: %s: heap in use at match start %.2f MB after the first minute, %.2f MB at the end (%+.2f%%, %d samples)\n",
                        level.c_str(), Megabytes(heap.first), Megabytes(heap.last), growth, heap.samples);
            if (growth > worstGrowth) worstGrowth = growth, worst = level;
        }
        std::printf("soak: resident memory %.1f MB after the first minute, %.1f MB at the end\n", Megabytes(residentAfterFirstMinute_),
                    Megabytes(residentAtEnd_));
        bool ok = true;
        if (worst.empty()) {
            std::printf("soak: FAILED: no level was begun twice after the first minute; play longer\n");
            ok = false;
        } else if (worstGrowth > tolerancePercent) {
            std::printf("soak: FAILED: the heap of %s grew by %.2f%%, more than %.1f%%\n", worst.c_str(), worstGrowth, tolerancePercent);
            ok = false;
        }
        if (wins_ == 0 || losses_ == 0) {
            std::printf("soak: FAILED: the run needs both wins and losses\n");
            ok = false;
        }
        return ok;
    }

private:
    struct HeapSamples {
        size_t first = 0;
        size_t last = 0;
        int samples = 0;
    };

    double Now() const { return static_cast<double>(frames_) * kFrame; }

    void BeginMatch() {
        stage_ = _GameManager::stageManager();
        if (!stage_) throw std::runtime_error("the Gameplay scene has no stage manager");
        ++matches_;
        matchStart_ = Now();
        answered_ = false;
        reckless_ = matches_ % 2 == 0;
        pilot_.emplace(engine_, reckless_ ? Autopilot::Style::Reckless : Autopilot::Style::Careful);
        if (Now() >= kFirstMinute && residentAfterFirstMinute_ == 0) residentAfterFirstMinute_ = ResidentBytes();
        if (Now() < kFirstMinute) return;
        HeapSamples& heap = heap_[_GameManager::level()->gameObject()->name()];
        heap.last = HeapInUse();
        if (heap.samples++ == 0) heap.first = heap.last;
    }

    void Steer() {
        const double played = Now() - matchStart_;
        if ((matches_ % kCutShortEvery == 0 && played >= kCutShortAfter) || played >= kGiveUpAfter) {
            ++cutShort_;
            PlayNext(_GameManager::currentLevel);
            engine_.RequestSceneLoad("Gameplay");
            stage_ = nullptr;
            return;
        }
        pilot_->Drive();
    }

    /// Presses the win or loss panel's button once it is shown; the next match is the same level after a
    /// careful one and the next level after a reckless one.
    void AnswerPanel() {
        const bool won = stage_->isGameWin();
        engine::GameObject* button = engine::GameObject::Find(won ? "WinButton" : "LoseButton");
        if (!button) return;
        answered_ = true;
        ++(won ? wins_ : losses_);
        const int levels = static_cast<int>(_GameManager::GameConfig()->Levels.size());
        const int played = std::min(_GameManager::currentLevel, levels - 1);
        PlayNext(reckless_ ? (played + 1) % levels : played);
        // The win button moves the counter on by one itself.
        if (won) --_GameManager::currentLevel;
        button->GetComponent<engine::Button>()->Click();
    }

    static void PlayNext(int level) { _GameManager::currentLevel = level; }

    engine::Engine& engine_;
    double seconds_;
    int64_t frames_ = 0;
    engine::Ref<StageManager> stage_;
    std::optional<Autopilot> pilot_;
    double matchStart_ = 0;
    bool answered_ = false;
    bool reckless_ = false;
    int matches_ = 0, wins_ = 0, losses_ = 0, cutShort_ = 0;
    std::map<std::string, HeapSamples> heap_;
    size_t residentAfterFirstMinute_ = 0;
    size_t residentAtEnd_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    double tolerancePercent = 3;
    uint64_t seed = 1;
    CLI::App cli{"Soak run: the autopilot plays level after level; fails when the heap keeps growing."};
    cli.add_option("--minutes", minutes, "simulated minutes to play")->check(CLI::Range(1.5, 24.0 * 60));
    cli.add_option("--tolerance-percent", tolerancePercent, "largest growth of a level's heap allowed")->check(CLI::Range(0.0, 100.0));
    cli.add_option("--seed", seed, "random seed of the engine");
    CLI11_PARSE(cli, argc, argv);

    engine::Log::SetConsoleEnabled(false);
    InstallGame();
    engine::Engine eng({.assetsRoot = FLOTILLA_ASSETS_DIR, .headless = true, .seed = seed, .dataDir = ":memory:"});
    _GameManager::currentLevel = 0;
    eng.LoadScene("Gameplay");
    Soak soak(eng, minutes * 60);
    const auto start = std::chrono::steady_clock::now();
    soak.Run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return soak.Report(tolerancePercent, wall) ? 0 : 1;
}
