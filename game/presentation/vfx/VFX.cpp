/*
 * Switches a particle effect on and off and tints it. A play activates the object and starts its
 * systems, ResetVFX undoes the activation, and both tint methods go through Paint with a different
 * mode.
 */
#include "game/presentation/vfx/VFX.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Orbel::Visual {

using Mode = engine::ParticleSystem::StartColorMode;

// Leaves inUse alone; the caller has to set it, as VFXController does before it calls this.
void VFX::play() {
    gameObject()->SetActive(true);
    for (const engine::Ref<engine::ParticleSystem>& system : PS)
        if (system) system->Play();
}

void VFX::SetColor(const engine::Gradient& color) { Paint(color, Mode::Gradient); }

void VFX::SetGradient(const engine::Gradient& _color) { Paint(_color, Mode::RandomColor); }

// Touches paintable only, so a system listed in PS alone keeps its colours.
void VFX::Paint(const engine::Gradient& gradient, Mode mode) {
    for (const engine::Ref<engine::ParticleSystem>& system : paintable)
        if (system) system->SetStartColor(gradient, mode);
}

void VFX::ResetVFX() {
    gameObject()->SetActive(false);
    inUse = false;
}

void VFX::Describe(engine::TypeBuilder<VFX>& type) {
    type.Base<engine::Behaviour>()
        .Field("vfxType", &VFX::type)  // "type" names the component in files
        .Field("inUse", &VFX::inUse)
        .Field("duration", &VFX::duration)
        .Field("PS", &VFX::PS)
        .Field("paintable", &VFX::paintable);
}

}  // namespace Orbel::Visual
