#pragma once
#include <cstddef>
#include <cstdint>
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
///
/// Playing an effect re-tints the pool up to the chosen effect as if it were walked in order; the
/// controller remembers how far its effects already carry the current gradient and which of them are
/// free, so a play costs the same however large the pool is. For that the pool is the controller's own:
/// others read `vfxPull`, effects are freed through `vfxReset` and tinted through `SetColor`.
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
    /// The pool places of the free effects of one type, as bits: the first free one is the lowest bit set.
    static constexpr size_t kNowhere = static_cast<size_t>(-1);
    struct FreeOfKind {
        VFXtypes::VFXTypes type;
        std::vector<uint64_t> bits;
    };

    /// The first free effect of `type` in pool order, after tinting every effect up to it (all of them
    /// when there is none); its place in the pool goes to `place`.
    VFX* FreeOfType(VFXtypes::VFXTypes type, size_t& place);
    /// Applies `currentGradient` to the effects before `end` that do not carry it yet.
    void TintUpTo(size_t end);
    void Add(VFX* vfx);
    void MarkFree(size_t place, bool free);
    FreeOfKind& FreeListOf(VFXtypes::VFXTypes type);
    /// The effect's place in the pool, or kNowhere.
    size_t PlaceOf(const VFX& vfx) const;
    /// Parks the effect, frees it and, when it has a place in the pool, marks that place free.
    void Park(VFX& vfx, size_t place);
    /// One per play: after the effect's duration in game time, it goes back to the pool.
    engine::Routine ReturnAfterDuration(engine::Ref<VFX> vfx, size_t place);

    std::vector<FreeOfKind> free_;  // one per type met, in order of meeting
    size_t tinted_ = 0;             // the effects before this place carry `tintedWith_`
    engine::Gradient tintedWith_;
};

}  // namespace Orbel::Visual
