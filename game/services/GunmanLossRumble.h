#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/Vibrator.h"

class StageProgressManager;

namespace Orbel::Vibrator {

/// A short rumble through `vibrator` each frame the player's raft has fewer gunmen than the frame before,
/// while the device has a vibrator (and the global switch is on).
class GunmanLossRumble : public engine::Behaviour {
public:
    engine::Ref<Vibrator> vibrator;
    int64_t duration = 60;     // milliseconds
    int32_t amplitude = -1;    // the device's default strength

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GunmanLossRumble>& type);

private:
    int32_t PlayerGunmen() const;

    StageProgressManager* stageProgressManager_ = nullptr;
    int32_t lastGunmen_ = 0;
};

}  // namespace Orbel::Vibrator
