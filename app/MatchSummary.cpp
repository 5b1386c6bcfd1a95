#include "app/MatchSummary.h"

#include <cstdio>

#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

MatchSummary MatchSummary::Read(float seconds) {
    MatchSummary s;
    s.level = _GameManager::currentLevel + 1;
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
    char line[160];
    std::snprintf(line, sizeof line, "level=%d result=%s seconds=%.2f enemies_left=%d player_gunmen=%d", level, result.c_str(),
                  seconds, enemiesLeft, playerGunmen);
    return line;
}
