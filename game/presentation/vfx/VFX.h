#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/vfx/VFXtypes.h"

namespace Orbel::Visual {

/// One pooled one-shot effect: the particle systems a play starts, and those tinted by a gradient.
class VFX : public engine::Behaviour {
public:
    VFXtypes::VFXTypes type = VFXtypes::VFXTypes::hair;
    bool inUse = false;  // playing, not to be handed out
    float duration = 1;  // seconds after a play until the effect goes back to the pool
    std::vector<engine::Ref<engine::ParticleSystem>> PS;
    std::vector<engine::Ref<engine::ParticleSystem>> paintable;

    /// Activates the effect and starts every system of PS, in order.
    void play();
    /// The paintable systems' start colour follows `color` over the emitter's cycle.
    void SetColor(const engine::Gradient& color);
    /// Each particle of the paintable systems takes a random colour of `_color`.
    void SetGradient(const engine::Gradient& _color);
    /// Deactivates the effect and frees it.
    void ResetVFX();

    static void Describe(engine::TypeBuilder<VFX>& type);

private:
    void Paint(const engine::Gradient& gradient, engine::ParticleSystem::StartColorMode mode);
};

}  // namespace Orbel::Visual
