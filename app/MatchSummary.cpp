/*
 * Takes a snapshot of the match from the game's managers and renders it as one text line or as
 * JSON. Read copes with an absent level, manager or player: the level is then named "none", the
 * result is "unfinished", and the other fields stay as constructed. Line and Json work from the
 * stored fields alone, so both describe the moment of the Read.
 */
#include "app/MatchSummary.h"

#include <cinttypes>
#include <cstdio>

#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Player.h"
#include "game/ui/UWin.h"

namespace {
/// The template's own name: the level's root object is a copy of it, named with Instantiate's suffix.
std::string TemplateName(const Level* level) {
    if (!level) return "none";
    std::string name = level->gameObject()->name();
    const std::string suffix = "(Clone)";
    // Only a whole suffix at the very end is cut, so "Raft(Clone)" gives "Raft"; the size test
    // comes first because the unsigned subtraction would wrap for a shorter name.
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

/// `text` as a JSON string.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}
}  // namespace

MatchSummary MatchSummary::Read(float seconds) {
    MatchSummary s;
    s.level = _GameManager::currentLevel + 1;
    s.levelTemplate = TemplateName(_GameManager::level());
    s.seconds = seconds;
    const StageManager* stage = _GameManager::stageManager();
    // A missing stage reads as unfinished, and the winner is asked for only once the level has
    // ended.
    s.result = !stage || !stage->isLevelEnded() ? "unfinished" : stage->isGameWin() ? "win" : "loss";
    if (StageProgressManager* progress = _GameManager::stageProgressManager()) {
        s.enemiesLeft = progress->enemyNumberToWin();
        s.playerGunmen = static_cast<int>(progress->getPlayerUnits().size());
        if (const Player* player = progress->player()) s.playerRaft = player->getCenterOfGroupPos();
    }
    // One active win object among the panels found is enough.
    for (const UWin* panel : engine::FindObjectsOfType<UWin>())
        s.winPanelShown = s.winPanelShown || (panel->winObj && panel->winObj->activeInHierarchy());
    s.frames = engine::Time::frameCount();
    return s;
}

std::string MatchSummary::Line() const {
    char line[256];
    std::snprintf(line, sizeof line, "level=%d template=%s result=%s seconds=%.2f enemies_left=%d player_gunmen=%d", level,
                  levelTemplate.c_str(), result.c_str(), seconds, enemiesLeft, playerGunmen);
    return line;
}

std::string MatchSummary::Json() const {
    // Without a raft position this stays the bare JSON word null, inserted without quotes.
    char raft[96] = "null";
    if (playerRaft) std::snprintf(raft, sizeof raft, "[%.3f, %.3f, %.3f]", playerRaft->x, playerRaft->y, playerRaft->z);
    char numbers[320];
    // The format ends with the brace that closes the object opened in the return below, where the
    // strings of free length are joined outside the fixed buffer.
    std::snprintf(numbers, sizeof numbers,
                  "\"seconds\": %.2f, \"enemies_left\": %d, \"player_gunmen\": %d, \"player_raft\": %s, "
                  "\"win_panel\": %s, \"frames\": %" PRId64 "}",
                  seconds, enemiesLeft, playerGunmen, raft, winPanelShown ? "true" : "false", frames);
    return "{\"level\": " + std::to_string(level) + ", \"template\": " + Quoted(levelTemplate) +
           ", \"result\": " + Quoted(result) + ", " + numbers;
}
