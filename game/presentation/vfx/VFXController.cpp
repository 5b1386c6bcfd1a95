/*
 * Hands out pooled effects by type, plays them at a position and parks them again when their
 * duration is over. An effect is known by its place in vfxPull, and free_ holds a bit set per type
 * in which a set bit marks a place that may be free. Tinting is lazy: places below tinted_ have
 * been given the gradient in tintedWith_, and a request tints just as far as it has to look. Start
 * must run first, since it fills the list and sets the gradient.
 */
#include "game/presentation/vfx/VFXController.h"

#include <bit>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orbel::Visual {

namespace {
const engine::Vector3 kParking{0, 0, 10};  // where free effects wait
const std::string kReturnRoutine = "ReturnAfterDuration";
}  // namespace

void VFXController::Start() {
    currentGradient = DefaultGradient;
    // The list, the free bits and the tint mark all refer to places, so they are cleared together.
    vfxPull.clear();
    free_.clear();
    tinted_ = 0;
    for (VFX* vfx : VFXPullHolder->GetComponentsInChildren<VFX>()) {  // active ones only
        Add(vfx);
        vfx->gameObject()->SetActive(false);
    }
}

// When no effect is free and no prefab has the type, nothing is played; createVFXPool has logged
// the error.
void VFXController::SetVFX(const engine::Vector3& _position, VFXtypes::VFXTypes type) {
    size_t place = 0;
    VFX* vfx = FreeOfType(type, place);
    if (!vfx) {
        vfx = createVFXPool(type);
        if (!vfx) return;
        // createVFXPool appends its copy, so the copy is at the last place.
        place = vfxPull.size() - 1;
        TintUpTo(place + 1);  // the walk tinted all the others
    }
    // Cleared before the play, so the next request does not pick this effect while it is busy.
    MarkFree(place, false);
    vfx->transform()->SetPosition(_position);
    vfx->inUse = true;
    vfx->play();
    StartCoroutine(kReturnRoutine, ReturnAfterDuration(vfx, place));
}

VFX* VFXController::FreeOfType(VFXtypes::VFXTypes type, size_t& place) {
    // Every effect passed on the way is re-tinted, busy ones and other types included; those that carry
    // the current gradient already need nothing.
    if (!(tintedWith_ == currentGradient)) {  // the gradient was set from outside since the last tint
        tinted_ = 0;
        tintedWith_ = currentGradient;
    }
    // This reference stays good through the walk because TintUpTo adds no entry to free_.
    std::vector<uint64_t>& bits = FreeListOf(type).bits;
    for (size_t w = 0; w < bits.size(); ++w) {
        while (bits[w] != 0) {
            // The lowest set bit gives the earliest place: bit 3 of word 1 is place 1 * 64 + 3 =
            // 67.
            const size_t at = w * 64 + static_cast<size_t>(std::countr_zero(bits[w]));
            VFX* vfx = at < vfxPull.size() ? vfxPull[at].get() : nullptr;
            if (vfx && vfx->type == type && !vfx->inUse) {
                TintUpTo(at + 1);
                place = at;
                return vfx;
            }
            // Clears just the lowest set bit, which lets the loop move on: 1100 & 1011 = 1000 in
            // binary.
            bits[w] &= bits[w] - 1;  // not free after all (destroyed, busy or of another type now)
        }
    }
    TintUpTo(vfxPull.size());
    return nullptr;
}

// Resumes where the last call stopped: with tinted_ at 1 and end at 3, places 1 and 2 are tinted
// and tinted_ becomes 3. Destroyed effects are counted but not tinted.
void VFXController::TintUpTo(size_t end) {
    for (; tinted_ < end; ++tinted_)
        if (VFX* vfx = vfxPull[tinted_].get()) vfx->SetGradient(currentGradient);
}

// Appending keeps existing places and the tinted stretch valid; the newcomer lies beyond it and is
// tinted later.
void VFXController::Add(VFX* vfx) {
    vfxPull.emplace_back(vfx);
    MarkFree(vfxPull.size() - 1, !vfx->inUse);
}

void VFXController::MarkFree(size_t place, bool free) {
    const VFX* vfx = vfxPull[place].get();
    if (!vfx) return;
    std::vector<uint64_t>& bits = FreeListOf(vfx->type).bits;
    const size_t word = place / 64;
    // The bit set grows only as far as the places it is asked to mark: place 70 needs word 1, bit
    // 6.
    if (bits.size() <= word) bits.resize(word + 1, 0);
    const uint64_t bit = uint64_t{1} << (place % 64);
    bits[word] = free ? bits[word] | bit : bits[word] & ~bit;
}

// Adds an empty entry for a type seen for the first time, which may invalidate references returned
// earlier.
VFXController::FreeOfKind& VFXController::FreeListOf(VFXtypes::VFXTypes type) {
    for (FreeOfKind& kind : free_)
        if (kind.type == type) return kind;
    return free_.emplace_back(FreeOfKind{type, {}});
}

engine::Routine VFXController::ReturnAfterDuration(engine::Ref<VFX> vfx, size_t place) {
    co_await engine::WaitForSeconds{vfx->duration};
    // The remembered place is used only if it still holds this effect; otherwise, say after Start
    // has rebuilt the list, the effect is searched for.
    if (vfx) Park(*vfx, place < vfxPull.size() && vfxPull[place] == vfx ? place : PlaceOf(*vfx));
}

VFX* VFXController::createVFXPool(VFXtypes::VFXTypes type) {
    for (const engine::Ref<VFX>& prefab : VFXs) {
        if (!prefab || prefab->type != type) continue;
        VFX* copy = engine::Instantiate(prefab.get(), VFXPullHolder.get());
        // Kept inactive until SetVFX has positioned it and calls play.
        copy->gameObject()->SetActive(false);
        Add(copy);
        return copy;
    }
    engine::Log::Error("VFX Controller doesn`t hold prefab of type: {}", VFXtypes::Name(type));
    return nullptr;
}

void VFXController::vfxReset(VFX* vfx) { Park(*vfx, PlaceOf(*vfx)); }

// A linear search, used where the caller has no place at hand; kNowhere means the effect is not in
// the list.
size_t VFXController::PlaceOf(const VFX& vfx) const {
    for (size_t i = 0; i < vfxPull.size(); ++i)
        if (vfxPull[i] == &vfx) return i;
    return kNowhere;
}

void VFXController::Park(VFX& vfx, size_t place) {
    vfx.transform()->SetPosition(kParking);
    vfx.ResetVFX();
    // An effect outside the list is still moved and deactivated, but it has no bit to set.
    if (place != kNowhere) MarkFree(place, true);
}

void VFXController::SetColor(const engine::Gradient& gradient) {
    currentGradient = gradient;
    // Recorded here so that the next FreeOfType sees no change and does not tint everything a
    // second time.
    tintedWith_ = currentGradient;
    tinted_ = 0;
    TintUpTo(vfxPull.size());
}

void VFXController::SetColor(const engine::Color& color) {
    const engine::Color opaque(color.r, color.g, color.b, 1);  // the colour's own alpha is dropped
    // A plain colour is wrapped as a gradient with that one colour, so both overloads share the
    // same tinting path.
    SetColor(engine::Gradient({{opaque, 0}}, {{1, 0}}));
}

void VFXController::Describe(engine::TypeBuilder<VFXController>& type) {
    type.Base<engine::Behaviour>()
        .Field("VFXPullHolder", &VFXController::VFXPullHolder)
        .Field("VFXs", &VFXController::VFXs)
        .Field("DefaultGradient", &VFXController::DefaultGradient);
}

}  // namespace Orbel::Visual
