#pragma once
#include <memory>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

class Character;
class Plate;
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
    /// A raft from a fixture prefab ("PlayerRaft" or "BotRaft") at a position, with its build counts set
    /// before its first frame (it builds itself in the next Step).
    template <class T = Character>
    T* SpawnRaft(const std::string& prefab, const engine::Vector3& position, int initPlates = 1, int initUnits = 0) {
        return dynamic_cast<T*>(SpawnCharacter(prefab, position, initPlates, initUnits));
    }
    /// A plate from the fixture plate prefab added to a raft at a world position.
    Plate* AddPlate(Character& raft, const engine::Vector3& position);
    void Advance(float seconds) { engine_->Advance(seconds, kFrame); }

    static constexpr float kFrame = 1.0f / 60;

private:
    Character* SpawnCharacter(const std::string& prefab, const engine::Vector3& position, int initPlates, int initUnits);
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
