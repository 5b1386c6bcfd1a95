#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine
class StageProgressManager;

/// A gunman on a plate: every 0.1 s looks for the nearest gunman of the other side, and while one is
/// within its firing radius turns toward it and fires homing bullets at a fixed interval. Its per-frame
/// step runs only while it has a target.
class Unit : public engine::Behaviour {
public:
    static constexpr float checkInterval = 0.1f;

    engine::Ref<StageProgressManager> stageProgressManager;
    float firingRadius = 12;
    float unitFiringInterval = 0.5f;
    int32_t HP = 5;
    float shotTimer = 0;
    engine::Ref<Unit> focusedUnit;
    engine::Ref<engine::GameObject> bulletObj;
    engine::Ref<engine::GameObject> firePoint;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::string unitTypeName;
    engine::Ref<engine::Animator> animator;
    int32_t unitNumber = 0;
    /// Called each time MinusHP takes hit points off, before the unit may die; whoever watches the
    /// unit's hit points sets it (the unit itself does not know what it is for).
    std::function<void()> onHitPointsTaken;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Colorize();
    void ProximityCheck();
    engine::Routine DoCheck();
    void Shot();
    void MinusHP(int32_t value);
    void SetUnitNumber(int32_t number) { unitNumber = number; }

    static void Describe(engine::TypeBuilder<Unit>& type);

private:
    bool IsPlayerSide() const { return gameObject()->CompareTag("Player"); }
    float YawOffset() const;
    /// The turn by the yaw offset about the vertical axis, made again only when the offset changes.
    const engine::Quaternion& YawTurn();
    void Unregister();
    /// Tells the animator whether the gunman is shooting. Only the gunman sets this flag, and the
    /// animator reads an unset flag as false, so telling it again what it holds is skipped.
    void ShowShooting(bool shooting);

    float yawOfTurn_ = std::numeric_limits<float>::quiet_NaN();  // the offset yawTurn_ was made for
    engine::Quaternion yawTurn_{1, 0, 0, 0};
    bool isDead_ = false;
    bool shootingShown_ = false;
};
