/*
 * Lists the rafts and floating units of the current level without searching the scene at each
 * look. Refresh gathers both lists when the level instance changes, and KeepActive then filters
 * one of them into a reused buffer. Callers get a reference to that buffer, so the next call of
 * the same method overwrites what they hold.
 */
#include "app/LevelCensus.h"

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"

namespace {
// Every component of kind T in the loaded scenes, active or not, in hierarchy order.
template <class T>
void Gather(std::vector<engine::Ref<T>>& out) {
    out.clear();
    for (engine::Scene* scene : engine::EngineContext::Current().world().loadedScenes())
        for (engine::GameObject* root : scene->roots())
            for (T* t : root->GetComponentsInChildren<T>(true)) out.emplace_back(t);
}

template <class T>
const std::vector<T*>& KeepActive(const std::vector<engine::Ref<T>>& all, std::vector<T*>& active) {
    active.clear();
    for (const engine::Ref<T>& ref : all)
        if (T* t = ref.get(); t && t->gameObject()->activeInHierarchy()) active.push_back(t);
    return active;
}
}  // namespace

void LevelCensus::Refresh() {
    Level* level = _GameManager::level();
    // The null test keeps an absent level from matching an empty ref; without a level, each call
    // searches anew.
    if (level && level_.get() == level) return;
    level_ = level;
    Gather(rafts_);
    Gather(floatingUnits_);
}

const std::vector<Enemy*>& LevelCensus::Rafts() {
    Refresh();
    return KeepActive(rafts_, activeRafts_);
}

const std::vector<FloatingUnit*>& LevelCensus::FloatingUnits() {
    Refresh();
    return KeepActive(floatingUnits_, activeFloatingUnits_);
}
