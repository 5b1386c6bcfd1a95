#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/framework/levels/LevelsSetting.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Orbel::Core::Levels {

/// The framework's level list: played once in full, then the part from `loopOffset` on repeats for ever.
class LevelsData : public engine::DataAsset {
public:
    LevelsData() = default;
    LevelsData(int32_t offset, std::vector<std::shared_ptr<LevelsSetting>> levels)
        : loopOffset(offset), _levels(std::move(levels)) {}

    /// The entry for a level number counted from 0, however large.
    const std::shared_ptr<LevelsSetting>& GetLevel(int32_t level) const;

    static void Describe(engine::TypeBuilder<LevelsData>& type);

private:
    int32_t loopOffset = 0;
    std::vector<std::shared_ptr<LevelsSetting>> _levels;
};

}  // namespace Orbel::Core::Levels
