#include "app/MatchSummary.h"

#include <cstdio>

#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {
/// The template's own name: the level's root object is a copy of it, named with Instantiate's suffix.
std::string TemplateName(const Level* level) {
    if (!level) return "none";
    std::string name = level->gameObject()->name();
    const std::string suffix = "(Clone)";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}
}  // namespace

MatchSummary MatchSummary::Read(float seconds) {
    MatchSummary s;
    s.level = _GameManager::currentLevel + 1;
    s.levelTemplate = TemplateName(_GameManager::level());
    s.seconds = seconds;
    const StageManager* stage = _GameManager::stageManager();
    s.result = !stage || !stage->isLevelEnded() ? "unfinished" : stage->isGameWin() ? "win" : "loss";
    if (StageProgressManager* progress = _GameManager::stageProgressManager()) {
        s.enemiesLeft = progress->enemyNumberToWin();
        s.playerGunmen = static_cast<int>(progress->getPlayerUnits().size());
    }
    return s;
}

std::string MatchSummary::Line() const {
    char line[256];
    std::snprintf(line, sizeof line, "level=%d template=%s result=%s seconds=%.2f enemies_left=%d player_gunmen=%d", level,
                  levelTemplate.c_str(), result.c_str(), seconds, enemiesLeft, playerGunmen);
    return line;
}
