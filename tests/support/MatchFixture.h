#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/support/TestEngine.h"

class StageManager;
class StageProgressManager;

namespace testsupport {

/// An engine with a match scene loaded from the fixtures (or the shipped assets), advanced in
/// fixed frames of 1/60 s.
class MatchFixture {
public:
    explicit MatchFixture(const std::string& scene = "Match", engine::EngineOptions options = TestOptions());

    engine::Engine& engine() { return *engine_; }
    StageManager& stage();
    StageProgressManager& progress();
    void Step() { engine_->Step(kFrame); }
    void Advance(float seconds) { engine_->Advance(seconds, kFrame); }

    static constexpr float kFrame = 1.0f / 60;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
