#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "game/rafts/PaintedMaterials.h"

namespace engine {
class Rigidbody;
}
class CenterOfGroup;
class FloatingUnit;
class GameConfig;
class Plate;
class ScoreText;
class StageManager;
class StageProgressManager;

/// Base of every raft (the player's and the bots'): owns the plates, counts the gunmen by kind, builds
/// and grows the raft, places new gunmen on the least occupied plate and handles the raft's defeat.
class Character : public engine::Behaviour {
public:
    int32_t initPlates = 1;
    int32_t initUnits = 0;
    std::vector<engine::Ref<Plate>> plates;
    engine::Ref<engine::Rigidbody> rb;
    std::shared_ptr<GameConfig> gameConfig;
    std::array<engine::Color32, 3> borderColors{};  // 0 border, 1 cross, 2 border light
    float speed = 0;
    float speedDecelerationPerPlateCoef = 1;
    int32_t raftIndex = 0;
    engine::Ref<CenterOfGroup> centerOfGroup;
    std::string playerName;
    engine::Ref<ScoreText> scoreText;
    engine::Ref<StageManager> stageManager;
    engine::Ref<StageProgressManager> stageProgressManager;
    engine::Ref<FloatingUnit> floatingUnitTemp;

    int32_t platesNumber() const { return platesNumber_; }
    int32_t pistolUnits() const { return pistolUnits_; }
    int32_t rifleUnits() const { return rifleUnits_; }
    int32_t minigunUnits() const { return minigunUnits_; }

    void Awake() override;  // the creation step
    void Start() override;  // subclasses call this first

    void PlusUnits(const std::string& unitTypeName);
    void MinusUnits(const std::string& unitTypeName);
    void CheckAllUnits();
    void AddNewPlate(Plate* plate);
    void UpdatePlateBorders();
    /// Rebuilds only the borders that plates just added can change: theirs and those of the plates
    /// beside them (along a side or a diagonal).
    void UpdatePlateBordersAround(const std::vector<Plate*>& added);
    void UpdateCenterOfGroupObj();
    std::array<engine::Color32, 3>& GetBorderColors() { return borderColors; }
    /// The materials its plates' borders are painted with.
    PaintedMaterials& borderPaints() { return borderPaints_; }
    int32_t GetRaftIndex() const { return raftIndex; }

    void SpawnNewUnit();
    void OnFloatingUnitTrigger(FloatingUnit* floatingUnit);

    static void Describe(engine::TypeBuilder<Character>& type);

protected:
    virtual void Init() = 0;
    virtual void InitBorderColors() = 0;
    void AddListenersToPlate(Plate* plate);
    void SpawnNewPlate();
    void SpawnRaft();
    void SpawnNewRaft();
    void InitCenterOfGroupObj(bool isPlayer);
    /// The rate a raft moves at for its size: speed less one step per plate counted in initPlates, never
    /// below a tenth of speed.
    float SpeedForSize() const;

private:
    void SpawnPlate(const engine::Vector3& spawnPosition);
    /// Rebuilds the borders of every plate, or with `added`, of the plates near those.
    void RebuildBorders(const std::vector<Plate*>* added);
    /// Places the gunman SpawnNewUnit asks for (the floating one held, else a "Pistol") on the plate;
    /// false when the plate takes none.
    bool PlaceUnitOn(Plate& plate);
    bool IsFree(const engine::Vector3& candidate) const;
    int32_t* Counter(const std::string& unitTypeName);
    void RefreshLabel();
    void OnLevelEnd(bool ifVictory);

    PaintedMaterials borderPaints_;
    int32_t platesNumber_ = 0;
    int32_t pistolUnits_ = 0;
    int32_t rifleUnits_ = 0;
    int32_t minigunUnits_ = 0;
};
