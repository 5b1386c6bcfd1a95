#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class FloatingUnit;
class PlateBorderBuilder;

/// One square tile of a raft: four places for gunmen, the relay of its owner's two requests (grow a
/// gunman, collect a floating gunman), and the switch to an unowned "Neutral" tile.
class Plate : public engine::Behaviour {
public:
    using FloatingUnitTriggerEvent = engine::Event<FloatingUnit*>;

    std::vector<engine::Ref<engine::GameObject>> unitPrefabs;  // by kind: 0 "Pistol", 1 "Rifle", 2 "Minigun"
    std::vector<engine::Vector3> unitPosition{{-0.8f, 0.34f, 0.8f}, {0.8f, 0.34f, 0.8f}, {-0.8f, 0.34f, -0.8f}, {0.8f, 0.34f, -0.8f}};
    std::vector<bool> isAliveUnit = std::vector<bool>(4, false);
    engine::Ref<PlateBorderBuilder> plateBorderBuilder;
    engine::Event<> SpawnUnitEvent;
    FloatingUnitTriggerEvent OnFloatingUnitTriggerEvent;

    int32_t unitsNumber() const { return unitsNumber_; }
    int32_t raftIndex() const { return raftIndex_; }

    void Awake() override;
    static constexpr int kPlaces = 4;

    /// Puts a gunman of that kind on a free place; false when every place is taken or the kind has no
    /// template, and nothing is placed.
    bool SpawnNewUnitOnThisPlate(const std::string& unitTypeName);
    /// With a floating gunman, asks the owner to collect it; without one, to grow a gunman.
    void SpawnNewUnit(FloatingUnit* floatingUnit);
    void RemoveUnit(int32_t unitNumber, const std::string& unitTypeName);
    void MakeNeutralPlate();
    /// Tags the plate's object (its owner's side or "Neutral") and lets its `NeutralPlate` follow.
    void SetTag(const std::string& tag);
    void SetRaftIndex(int32_t raftIndex) { raftIndex_ = raftIndex; }
    void RemoveListeners();

    static void Describe(engine::TypeBuilder<Plate>& type);

private:
    engine::GameObject* GetNeededUnitPrefab(const std::string& unitTypeName) const;
    /// A free place drawn uniformly, or -1 when none is free. The draws are bounded: after
    /// kMostPlaceDraws misses (a chance below 1e-8 with a place free) the first free place is taken.
    int DrawFreePlace() const;

    static constexpr int kMostPlaceDraws = 64;

    int32_t unitsNumber_ = 0;
    int32_t raftIndex_ = 0;
};
