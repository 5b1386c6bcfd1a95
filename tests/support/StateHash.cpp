/*
 * Folds the active scene and the match counters into one 64-bit number. Objects are visited depth
 * first, each parent before its children, and every byte updates the same running value, so a
 * change in sibling order also changes the result.
 */
#include "tests/support/StateHash.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

namespace testsupport {

namespace {
// FNV-1a over raw bytes.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw memory of a value, so 0.0f and -0.0f differ. Pass only types without padding
    // or pointers. Strings take the overload below, which reads their characters instead of the
    // string object.
    template <class T> void Add(const T& v) { Bytes(&v, sizeof v); }
    void Add(const std::string& s) { Bytes(s.data(), s.size()); }
};

void HashObject(Hasher& h, const engine::GameObject& o) {
    h.Add(o.name());
    h.Add(o.activeSelf());
    const engine::Vector3 p = o.transform()->position();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(p.z);
    for (const engine::Transform* child : o.transform()->children()) HashObject(h, *child->gameObject());
}
}  // namespace

// A manager that is null adds nothing, so scenes without a match can be hashed too.
uint64_t StateHash(engine::Engine& engine) {
    Hasher h;
    for (engine::GameObject* root : engine.world().activeScene().roots()) HashObject(h, *root);
    if (StageProgressManager* progress = _GameManager::stageProgressManager()) {
        h.Add(progress->enemyNumberToWin());
        h.Add(progress->getPlayerUnits().size());
        h.Add(progress->getEnemyUnits().size());
    }
    if (StageManager* stage = _GameManager::stageManager()) {
        h.Add(stage->isGameWin());
        h.Add(stage->isGameFailure());
    }
    return h.value;
}

}  // namespace testsupport
