#include "game/framework/levels/LevelsData.h"

#include "engine/assets/TypeBuilder.h"

namespace Orbel::Core::Levels {

const std::shared_ptr<LevelsSetting>& LevelsData::GetLevel(int32_t level) const {
    const auto n = static_cast<int32_t>(_levels.size());
    const int32_t index = level < n ? level : loopOffset + (level - n) % (n - loopOffset);
    return _levels[static_cast<size_t>(index)];
}

void LevelsData::Describe(engine::TypeBuilder<LevelsData>& type) {
    type.Field("loopOffset", &LevelsData::loopOffset).Field("_levels", &LevelsData::_levels);
}

}  // namespace Orbel::Core::Levels
