#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "game/combat/UnitGrid.h"

class GameConfig;
class Player;
class StageManager;
class Unit;

/// The shared blackboard of one match: enemies left, gunmen by side, raft indices, bot names, the
/// steering direction, the fog transition and the tutorial hint.
class StageProgressManager : public engine::Behaviour {
public:
    engine::Ref<StageManager> stageManager;
    std::shared_ptr<GameConfig> gameConfig;
    std::vector<std::string> botNames;
    float fogSpeed = 0;
    float fogStart = 0;
    float fogEnd = 0;
    float fogStartNew = 0;
    float fogEndNew = 0;
    float tFog = 0;
    bool changeFog = false;
    std::vector<Unit*> enemyUnits;  // gunmen remove themselves when they die
    std::vector<Unit*> playerUnits;
    engine::Event<> OnKilledEnemyEvent;
    int32_t raftIndex = 0;

    int32_t enemyNumberToWin() const { return enemyNumberToWin_; }
    const engine::Vector3& JoystickDirection() const { return JoystickDirection_; }
    engine::GameObject* tutorialObj() const { return tutorialObj_.get(); }
    Player* player() const { return player_.get(); }
    void SetPlayer(Player* value);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetCurrentJoystickDirection(const engine::Vector2& direction);
    void ChangeFog(float fogCoef);
    void AddEnemyUnit(Unit* unit);
    void RemoveEnemyUnit(Unit* unit);
    std::vector<Unit*>& getEnemyUnits() { return enemyUnits; }
    void AddPlayerUnit(Unit* unit);
    void RemovePlayerUnit(Unit* unit);
    std::vector<Unit*>& getPlayerUnits() { return playerUnits; }
    /// Changes whenever a gunman is added to or removed from either list (removing one not listed, as a
    /// dead gunman's second goodbye, changes nothing).
    uint64_t unitsVersion() const { return unitsVersion_; }
    /// The candidate grid over one side's gunmen, for the nearest-opponent search.
    UnitGrid& GridOf(const std::vector<Unit*>& side) { return &side == &playerUnits ? playerGrid_ : enemyGrid_; }
    void OnKilledEnemy();
    int32_t GetRaftIndex();
    std::string GetRandomBotName();
    void SetTutorialObj(engine::GameObject* obj) { tutorialObj_ = obj; }

    static void Describe(engine::TypeBuilder<StageProgressManager>& type);

private:
    int32_t enemyNumberToWin_ = 0;
    engine::Vector3 JoystickDirection_{0, 0, 0};
    engine::Ref<engine::GameObject> tutorialObj_;
    engine::Ref<Player> player_;
    uint64_t unitsVersion_ = 0;
    UnitGrid playerGrid_;
    UnitGrid enemyGrid_;
};
