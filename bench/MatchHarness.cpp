/*
 * Prepares benchmark matches and samples what goes on in them. StressLevel derives a level from
 * the shipped stress level, AddLevel writes it below a temporary assets root, and StartMatch
 * builds an engine on a root and loads the scene with that level selected. Census::Take then reads
 * the running match through the game's global manager, and CensusLog turns the samples into
 * counters.
 */
#include "bench/MatchHarness.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectUtility.h"
#include "game/GameModule.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Bullet.h"
#include "game/combat/Unit.h"

namespace bench {

namespace fs = std::filesystem;
using nlohmann::json;

// Only the difference between two readings on the same thread means anything; time spent waiting
// is not in it. A reading of 2 s and 500,000,000 ns comes back as 2.5.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

BenchAssets::BenchAssets() {
    std::string pattern = (fs::temp_directory_path() / "flotilla-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the string holds the real folder name from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary assets folder");
    root_ = pattern;
    for (const auto& entry : fs::directory_iterator(FLOTILLA_ASSETS_DIR))
        fs::create_directory_symlink(entry.path(), fs::path(root_) / entry.path().filename());
    fs::create_directory(fs::path(root_) / "generated");
}

BenchAssets::~BenchAssets() {
    std::error_code ignored;
    // Removes the links themselves, not what they point to; with the error code a failed removal
    // does not throw out of the destructor.
    fs::remove_all(root_, ignored);
}

std::string BenchAssets::AddLevel(const std::string& name, const json& level) {
    const std::string path = "generated/" + name + ".prefab.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(fs::path(root_) / path) << level.dump(1);
    return path;
}

json BenchAssets::StressLevel(int bots, int playerPlates, int playerGunmen) {
    std::ifstream in(fs::path(FLOTILLA_ASSETS_DIR) / "levels/Stress.prefab.json");
    const json stress = json::parse(in);
    const json& objects = stress["objects"];
    // One pass in file order: an object is taken when its parent was taken before it, so parents
    // must be listed ahead of their children.
    const auto subtree = [&](int rootId) {
        std::vector<json> out;
        std::vector<int> wanted{rootId};
        for (const json& o : objects) {
            const int id = o["id"];
            const bool inside = id == rootId || (o.contains("parent") && std::find(wanted.begin(), wanted.end(), o["parent"].get<int>()) != wanted.end());
            if (!inside) continue;
            wanted.push_back(id);
            out.push_back(o);
        }
        return out;
    };
    json level{{"objects", json::array()}};
    level["objects"].push_back(objects[0]);
    level["objects"][0]["components"][0]["enemyNumberToWin"] = bots;
    for (json o : subtree(2)) {  // the player's raft
        if (o["id"] == 2) {
            o["components"][0]["initPlates"] = playerPlates;
            o["components"][0]["initUnits"] = playerGunmen;
        }
        level["objects"].push_back(o);
    }
    const std::vector<json> bot = subtree(7);
    // Copies are numbered from 1000 up, so ids kept from the shipped level must stay below that.
    int nextId = 1000;
    int placed = 0;
    for (int ring = 1; placed < bots; ++ring) {
        // Slots grow with the radius, which keeps neighbours about 9.4 units apart along each ring
        // (75.4 / 8, then 150.8 / 16). 48 bots fill three rings: 8 + 16 + 24.
        const int onRing = 8 * ring;
        for (int i = 0; i < onRing && placed < bots; ++i, ++placed) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(onRing);
            const float radius = 12.0f * static_cast<float>(ring);
            std::map<int, int> ids;
            // All new ids are handed out before any link is rewritten; a parent outside the
            // subtree keeps its id.
            for (const json& o : bot) ids[o["id"]] = nextId++;
            for (json o : bot) {
                o["id"] = ids[o["id"]];
                if (ids.contains(o["parent"])) o["parent"] = ids[o["parent"]];
                if (o["name"] == "Bot1") {
                    o["name"] = "Bot" + std::to_string(placed + 1);
                    o["position"] = {radius * std::cos(angle), 0, radius * std::sin(angle)};
                }
                level["objects"].push_back(o);
            }
        }
    }
    return level;
}

std::unique_ptr<engine::Engine> StartMatch(const std::string& assetsRoot, const std::string& levelTemplate, uint64_t seed) {
    engine::Log::SetConsoleEnabled(false);
    InstallGame();
    auto eng = std::make_unique<engine::Engine>(
        engine::EngineOptions{.assetsRoot = assetsRoot, .headless = true, .seed = seed, .dataDir = ":memory:"});
    if (!levelTemplate.empty()) {
        // Plays a template that is not in the shipped list: appended to the shared config record.
        auto config = eng->assets().Load<GameConfig>("config/GameConfig.asset.json");
        config->Levels.push_back(eng->assets().LoadPrefab(levelTemplate));
        // The index of the entry just appended: a list of three becomes four, and level 3 is
        // selected before the scene loads.
        _GameManager::currentLevel = static_cast<int32_t>(config->Levels.size() - 1);
    }
    eng->LoadScene("Gameplay");
    return eng;
}

// With no match running, every count stays zero.
Census Census::Take() {
    Census c;
    StageProgressManager* match = _GameManager::stageProgressManager();
    if (!match) return c;
    c.playerGunmen = static_cast<int>(match->getPlayerUnits().size());
    c.botGunmen = static_cast<int>(match->getEnemyUnits().size());
    for (const auto* side : {&match->getPlayerUnits(), &match->getEnemyUnits()})
        for (const Unit* unit : *side)
            if (unit->focusedUnit) ++c.withTarget;
    c.bulletsInFlight = static_cast<int>(engine::FindObjectsOfType<Bullet>().size());
    return c;
}

void CensusLog::Add(const Census& c) {
    last_ = c;
    withTarget_ += c.withTarget;
    bullets_ += c.bulletsInFlight;
    ++samples_;
}

void CensusLog::Publish(benchmark::State& state) const {
    // Without samples the divisor is 1, so the averages come out as 0.
    const double n = samples_ > 0 ? samples_ : 1;
    state.counters["gunmen_with_target"] = withTarget_ / n;
    state.counters["bullets_in_flight"] = bullets_ / n;
    state.counters["player_gunmen_left"] = last_.playerGunmen;
    state.counters["bot_gunmen_left"] = last_.botGunmen;
}

}  // namespace bench
