/*
 * Prepares what engine tests need: options for a quiet headless engine, component types for
 * probing, and scratch directories. TestOptions does the setup as well as returning values, since
 * it installs the game and test modules; ShippedGameOptions goes through it and then replaces the
 * seed.
 */
#include "tests/support/TestEngine.h"

#include <atomic>
#include <random>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "game/GameModule.h"
#include "tests/support/Probe.h"

namespace testsupport {

// One list serves all probes, including derived ones, so entries keep the order of calls across
// objects.
std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {
void RegisterTestTypes(engine::TypeRegistry& r) {
    r.Component<Probe>("Probe", [](engine::TypeBuilder<Probe>& type) {
        type.Base<engine::Behaviour>()
            .Field("label", &Probe::label)
            .Field("other", &Probe::other)
            .Field("peer", &Probe::peer)
            .Method("Ping", &Probe::Ping);
    });
    r.Component<EarlyProbe>("EarlyProbe", [](engine::TypeBuilder<EarlyProbe>& type) { type.Base<Probe>(); });
    r.Component<QuietProbe>("QuietProbe", [](engine::TypeBuilder<QuietProbe>& type) { type.Base<engine::Behaviour>(); });
}
}  // namespace

TempDir::TempDir() {
    // The counter separates directories made within one process, and the random number separates
    // processes running at the same time.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = (std::filesystem::temp_directory_path() /
             ("flotilla-test-" + std::to_string(rd()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, remove_all reports file system errors there instead of throwing, which
    // would end the program if it escaped this destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

engine::EngineOptions TestOptions(const std::string& assetsRoot) {
    engine::Log::SetConsoleEnabled(false);  // captures still see every line
    InstallGame();
    engine::Engine::InstallModule({"tests", RegisterTestTypes, [] { Probe::Journal().clear(); }});
    return engine::EngineOptions{.assetsRoot = assetsRoot, .headless = true, .seed = 7, .dataDir = ":memory:"};
}

std::string GameAssetsRoot() { return FLOTILLA_ASSETS_DIR; }

engine::EngineOptions ShippedGameOptions(uint64_t seed) {
    engine::EngineOptions options = TestOptions(GameAssetsRoot());
    options.seed = seed;
    return options;
}

}  // namespace testsupport
