/*
 * Maps an ever-growing level number onto a finite list of entries. Problem holds the rules for a
 * usable list, and the constructor applies them by throwing. GetLevel relies on those rules and
 * does not check them again.
 */
#include "game/framework/levels/LevelsData.h"

#include <stdexcept>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Orbel::Core::Levels {

LevelsData::LevelsData(int32_t offset, std::vector<std::shared_ptr<LevelsSetting>> levels)
    : loopOffset(offset), _levels(std::move(levels)) {
    if (const std::optional<std::string> problem = Problem()) throw std::invalid_argument(*problem);
}

std::optional<std::string> LevelsData::Problem() const {
    // Tested first, because the message below computes size() - 1, which would wrap for an empty
    // list.
    if (_levels.empty()) return "the level list _levels is empty";
    if (loopOffset < 0 || static_cast<size_t>(loopOffset) >= _levels.size())
        return "loopOffset " + std::to_string(loopOffset) + " is not an entry of _levels (0 to " +
               std::to_string(_levels.size() - 1) + ")";
    return std::nullopt;
}

const std::shared_ptr<LevelsSetting>& LevelsData::GetLevel(int32_t level) const {
    if (level < 0) {
        engine::Log::Warning("level {} is below 0; the level list plays its first entry", level);
        return _levels.front();
    }
    const auto n = static_cast<int32_t>(_levels.size());
    // With 5 entries and loopOffset 2, level 7 gives 2 + 2 % 3 = 4 and level 8 gives 2 + 3 % 3 =
    // 2. The divisor is at least 1 because loopOffset is below n.
    const int32_t index = level < n ? level : loopOffset + (level - n) % (n - loopOffset);
    return _levels[static_cast<size_t>(index)];
}

void LevelsData::Describe(engine::TypeBuilder<LevelsData>& type) {
    type.Field("loopOffset", &LevelsData::loopOffset).Field("_levels", &LevelsData::_levels);
}

}  // namespace Orbel::Core::Levels
