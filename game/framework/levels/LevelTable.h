#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "game/framework/levels/LevelsData.h"
#include "game/framework/levels/Temp.h"

namespace Orbel::Core::Levels {

/// Finds a level list by its category; the rows are expected sorted by type, type t at or near row t.
class LevelTable {
public:
    struct Level {
        Temp levelType = Temp::None;
        std::shared_ptr<LevelsData> levelData;

        static void Describe(engine::TypeBuilder<Level>& type);
    };

    std::vector<Level> _level;

    void SortByLevelType();
    /// The row of that type, or none (with the error "No such categorie").
    const Level* GetLevel(Temp levelType) const;

    static void Describe(engine::TypeBuilder<LevelTable>& type);

private:
    size_t CandidateRow(Temp levelType) const;
    bool HasType(size_t row, Temp levelType) const { return _level[row].levelType == levelType; }
};

}  // namespace Orbel::Core::Levels
