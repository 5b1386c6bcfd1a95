#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/framework/levels/LevelsSetting.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Orbel::Core::Levels {

/// The framework's level list: played once in full, then the part from `loopOffset` on repeats for ever.
/// A usable list has entries and a `loopOffset` among them; loading refuses any other.
class LevelsData : public engine::DataAsset {
public:
    LevelsData() = default;
    /// Throws std::invalid_argument for a list that loading would refuse.
    LevelsData(int32_t offset, std::vector<std::shared_ptr<LevelsSetting>> levels);

    /// The entry for a level number counted from 0, however large. A negative number, which no stored
    /// level should be, gets the first entry and a warning.
    const std::shared_ptr<LevelsSetting>& GetLevel(int32_t level) const;
    std::optional<std::string> Problem() const override;

    static void Describe(engine::TypeBuilder<LevelsData>& type);

private:
    int32_t loopOffset = 0;
    std::vector<std::shared_ptr<LevelsSetting>> _levels;
};

}  // namespace Orbel::Core::Levels
