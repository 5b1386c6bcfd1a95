#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/framework/levels/IClearable.h"
#include "game/framework/levels/IResetable.h"
#include "game/framework/levels/LevelsSetting.h"

namespace Orbel::Core::Levels {

/// Sets a level up: clears every registered clearable, resets every registered resettable, builds the
/// level. The registries are process-wide: registered objects stay until they remove themselves.
class LevelController : public SceneSingleton<LevelController> {
public:
    static void AddResetable(IResetable* resetable) { resetables.insert(resetable); }
    static void AddClearable(IClearable* clearable) { clearables.insert(clearable); }
    static void RemoveResetable(IResetable* resetable) { resetables.erase(resetable); }
    static void RemoveClearable(IClearable* clearable) { clearables.erase(clearable); }

    void SetUpLevel(const std::shared_ptr<LevelsSetting>& levelSettings);
    void ClearLvl();
    void ResetObjects();
    void BuildLevel(const std::shared_ptr<LevelsSetting>& levelSettings);

    /// Empties the registries and the instance slot, as a fresh process finds them.
    static void ResetStatics();

    static void Describe(engine::TypeBuilder<LevelController>& type);

private:
    /// Calls `method` on every member present when the pass starts that is still registered when its
    /// turn comes, so members may remove themselves or each other during the pass.
    template <class T>
    static void CallEach(const std::unordered_set<T*>& registry, void (T::*method)()) {
        const std::vector<T*> snapshot(registry.begin(), registry.end());
        for (T* member : snapshot)
            if (registry.contains(member)) (member->*method)();
    }

    static inline std::unordered_set<IResetable*> resetables;
    static inline std::unordered_set<IClearable*> clearables;
};

}  // namespace Orbel::Core::Levels
