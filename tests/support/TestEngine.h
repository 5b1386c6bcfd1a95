#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace testsupport {

/// A fresh temporary directory, removed again when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Engine options for tests: headless, a fixed seed, an in-memory settings store, and the given
/// assets root (the test fixtures by default). Installs the game's and the tests' component types.
engine::EngineOptions TestOptions(const std::string& assetsRoot = FLOTILLA_FIXTURES_DIR "/assets");

/// The game's shipped assets.
std::string GameAssetsRoot();
/// TestOptions on the shipped assets with the given seed: the game as it ships.
engine::EngineOptions ShippedGameOptions(uint64_t seed);

}  // namespace testsupport
