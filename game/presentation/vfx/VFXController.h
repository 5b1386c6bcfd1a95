#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Gradient.h"
#include "game/presentation/vfx/VFX.h"

namespace Orbel::Visual {

/// Plays pooled one-shot effects by type at world positions and takes each back after its duration. The
/// pool is collected from the holder at start and grows from the templates when every effect of a type
/// is busy; it never shrinks. Every effect is tinted with one current gradient.
class VFXController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> VFXPullHolder;  // parent of the pooled effects
    std::vector<engine::Ref<VFX>> VFXs;            // templates; the first of a type is used
    engine::Gradient DefaultGradient;
    std::vector<engine::Ref<VFX>> vfxPull;         // the pool, in order of collection and creation
    engine::Gradient currentGradient;

    void Start() override;
    /// Plays one effect of `type` at `_position`: the first free one of the pool, else a new one.
    void SetVFX(const engine::Vector3& _position, VFXtypes::VFXTypes type);
    void SetColor(const engine::Gradient& gradient);
    /// As above with a gradient of `color` alone, fully opaque (its alpha is not used).
    void SetColor(const engine::Color& color);
    /// A new pooled effect of `type` copied from its template, or none (with an error) when there is none.
    VFX* createVFXPool(VFXtypes::VFXTypes type);
    /// Parks the effect and frees it.
    void vfxReset(VFX* vfx);

    static void Describe(engine::TypeBuilder<VFXController>& type);

private:
    VFX* FreeOfType(VFXtypes::VFXTypes type);
    /// One per play: after the effect's duration in game time, it goes back to the pool.
    engine::Routine ReturnAfterDuration(engine::Ref<VFX> vfx);
};

}  // namespace Orbel::Visual
