/*
 * Looks up a level row by category, using the category's number as a first guess at the row index.
 * GetLevel leaves the search to CandidateRow and then checks the answer. The scan direction relies
 * on ascending order, so SortByLevelType must follow any change that breaks it.
 */
#include "game/framework/levels/LevelTable.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Orbel::Core::Levels {

void LevelTable::SortByLevelType() {
    std::sort(_level.begin(), _level.end(), [](const Level& x, const Level& y) { return x.levelType < y.levelType; });
}

const LevelTable::Level* LevelTable::GetLevel(Temp levelType) const {
    const Level& row = _level[CandidateRow(levelType)];
    // CandidateRow can return an edge row it has not compared, so the type is checked here.
    if (row.levelType != levelType) {
        engine::Log::Error("No such categorie");
        return nullptr;
    }
    return &row;
}

// Looks at row t first, then scans away from it toward where rows of type t can still be.
size_t LevelTable::CandidateRow(Temp levelType) const {
    const auto t = static_cast<size_t>(levelType);
    const size_t last = _level.size() - 1;
    if (t > last) return last;
    if (HasType(t, levelType)) return t;
    if (_level[t].levelType > levelType) {
        for (size_t i = t; i >= 1; --i)
            if (HasType(i, levelType)) return i;
        return 0;
    }
    if (t == last) return t;
    // For rows None, None, Something, a search for Something (1) starts at row 1 and ends at row
    // 2.
    for (size_t i = t; i < last; ++i)
        if (HasType(i, levelType)) return i;
    return last;
}

void LevelTable::Level::Describe(engine::TypeBuilder<LevelTable::Level>& type) {
    type.Field("levelType", &LevelTable::Level::levelType).Field("levelData", &LevelTable::Level::levelData);
}

void LevelTable::Describe(engine::TypeBuilder<LevelTable>& type) { type.Field("_level", &LevelTable::_level); }

}  // namespace Orbel::Core::Levels
