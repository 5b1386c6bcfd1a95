/*
 * Keeps the running state of a match that rafts, gunmen, camera and interface share. Awake loads
 * the bot names, and Start copies what it needs from the bootstrap's slots, which Init has filled
 * by then. During play, callers report units and kills; the last needed kill asks StageManager for
 * the win. Update only moves the fog, and only once ChangeFog has been called.
 */
#include "game/bootstrap/StageProgressManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Player.h"

namespace {
/// Splits at every line feed, keeping every piece (empty ones and carriage returns included).
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    // "Ann\nBob\n" gives "Ann", "Bob" and an empty last piece, so a text ending in a line feed
    // adds an empty name.
    for (size_t at; (at = text.find('\n', begin)) != std::string::npos; begin = at + 1) pieces.push_back(text.substr(begin, at - begin));
    pieces.push_back(text.substr(begin));
    return pieces;
}

/// Whether `unit` was listed (its first entry is removed).
bool RemoveFirst(std::vector<Unit*>& units, Unit* unit) {
    auto it = std::find(units.begin(), units.end(), unit);
    if (it == units.end()) return false;
    units.erase(it);
    return true;
}
}  // namespace

void StageProgressManager::Awake() {
    if (auto text = engine::Resources::LoadText("boy_users"))
        botNames = SplitLines(*text);
    else
        engine::Log::Error("text resource \"boy_users\" is missing: bots will have no names");
}

void StageProgressManager::Start() {
    stageManager = _GameManager::stageManager();
    gameConfig = _GameManager::GameConfigAsset();
    fogSpeed = gameConfig->fogSpeed;
    // A private copy to count down, which leaves the Level component's own number unchanged.
    enemyNumberToWin_ = _GameManager::level()->enemyNumberToWin;
}

void StageProgressManager::Update() {
    if (!changeFog) return;
    // tFog restarts at 0 with each ChangeFog; at fogSpeed 0.5 it reaches 1 after two seconds.
    tFog += fogSpeed * engine::Time::deltaTime();
    engine::RenderSettings::SetFogStartDistance(engine::Mathf::Lerp(fogStart, fogStartNew, tFog));
    engine::RenderSettings::SetFogEndDistance(engine::Mathf::Lerp(fogEnd, fogEndNew, tFog));
}

void StageProgressManager::SetCurrentJoystickDirection(const engine::Vector2& direction) {
    // The stick's vertical axis becomes depth on the ground plane: (0.6, 0.8) gives (0.6, 0, 0.8).
    JoystickDirection_ = engine::Vector3(direction.x, 0, direction.y);
}

void StageProgressManager::ChangeFog(float fogCoef) {
    // Starting from the distances now in force avoids a jump when a transition is still running.
    // The factor scales those same values: a start of 20 with 1.5 heads for 30.
    fogStart = engine::RenderSettings::fogStartDistance();
    fogEnd = engine::RenderSettings::fogEndDistance();
    fogStartNew = fogStart * fogCoef;
    fogEndNew = fogEnd * fogCoef;
    tFog = 0;
    changeFog = true;
}

void StageProgressManager::AddEnemyUnit(Unit* unit) {
    enemyUnits.push_back(unit);
    ++unitsVersion_;
}
void StageProgressManager::RemoveEnemyUnit(Unit* unit) {
    // The version rises only on a real removal, so a repeated call does not look like a change to
    // whoever compares versions.
    if (RemoveFirst(enemyUnits, unit)) ++unitsVersion_;
}
void StageProgressManager::AddPlayerUnit(Unit* unit) {
    playerUnits.push_back(unit);
    ++unitsVersion_;
}
void StageProgressManager::RemovePlayerUnit(Unit* unit) {
    if (RemoveFirst(playerUnits, unit)) ++unitsVersion_;
}

void StageProgressManager::OnKilledEnemy() {
    // Lowered before the event, so listeners read the new count. Kills past zero call WinGame
    // again, which StageManager ignores once the level has ended.
    --enemyNumberToWin_;
    OnKilledEnemyEvent.Invoke();
    if (enemyNumberToWin_ <= 0) stageManager->WinGame();
}

void StageProgressManager::SetPlayer(Player* value) { player_ = value; }

// Increments first, so a fresh match hands out 1, 2, 3.
int32_t StageProgressManager::GetRaftIndex() { return ++raftIndex; }

std::string StageProgressManager::GetRandomBotName() {
    // Without this guard a missing name resource would lead to indexing an empty list.
    if (botNames.empty()) return "";
    return botNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(botNames.size())))];
}

void StageProgressManager::Describe(engine::TypeBuilder<StageProgressManager>& type) { type.Base<engine::Behaviour>(); }
