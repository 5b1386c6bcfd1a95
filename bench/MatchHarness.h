#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/Frame.h"

namespace engine {
class Engine;
}

namespace bench {

/// CPU time of this thread, in seconds: what one core spends, whatever else the machine runs.
double ThreadSeconds();

/// An assets root for benchmarks: every folder of the shipped assets, plus level files made by the
/// benchmark itself under "generated/". Removed with the object.
class BenchAssets {
public:
    BenchAssets();
    ~BenchAssets();
    BenchAssets(const BenchAssets&) = delete;
    BenchAssets& operator=(const BenchAssets&) = delete;

    const std::string& root() const { return root_; }
    /// Writes a level template; returns its asset path.
    std::string AddLevel(const std::string& name, const nlohmann::json& level);

    /// The stress level with `bots` bot rafts of four full plates on rings around the player's raft
    /// (eight on the first ring 12 units out, sixteen on the next, ...), the player's raft of `playerPlates`
    /// plates and `playerGunmen` gunmen.
    static nlohmann::json StressLevel(int bots, int playerPlates, int playerGunmen);

private:
    std::string root_;
};

/// Starts the "Gameplay" scene of a fresh engine on a level template (an asset path; the shipped level
/// list when empty).
std::unique_ptr<engine::Engine> StartMatch(const std::string& assetsRoot, const std::string& levelTemplate, uint64_t seed);

/// What the gunmen of a match are doing at one moment.
struct Census {
    int playerGunmen = 0;
    int botGunmen = 0;
    int withTarget = 0;  // gunmen of either side aiming at somebody
    int bulletsInFlight = 0;
    static Census Take();
};

/// Averages of censuses taken during a benchmark, published as counters.
class CensusLog {
public:
    void Add(const Census& c);
    /// gunmen_with_target, bullets_in_flight (averages), player_gunmen_left, bot_gunmen_left (last).
    void Publish(benchmark::State& state) const;

private:
    Census last_;
    double withTarget_ = 0;
    double bullets_ = 0;
    int samples_ = 0;
};

}  // namespace bench
