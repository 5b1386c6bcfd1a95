/*
 * Works out from the neighbouring cells which outline pieces of one plate are visible, turns the
 * corner pieces that need it and colours them. Awake must run first: it checks the lists that
 * later code indexes from 0 to 3, and caches the renderers, the plate step and the starting
 * rotations. BuildBorders then reads the side neighbours once, hands the same flags to the stick
 * and corner passes, and ends with Colorize. Occupancy comes from the PlateGrid passed in, so the
 * outline is only as current as that grid.
 */
#include "game/rafts/PlateBorderBuilder.h"

#include <stdexcept>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshRenderer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateGrid.h"
#include "game/rafts/PlateSides.h"

namespace {

engine::MeshRenderer* RendererOn(engine::GameObject* object) {
    return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

void Paint(PaintedMaterials& paints, engine::MeshRenderer* renderer, size_t slot, const engine::Color32& colour) {
    if (renderer) paints.Paint(*renderer, slot, colour);
}
}  // namespace

void PlateBorderBuilder::Awake() {
    if (borders.size() != 4 || cross.size() != 4 || piptiks.size() != 4)
        throw std::runtime_error("PlateBorderBuilder on \"" + name() + "\" needs four borders, four crosses and four piptiks");
    // The configured step replaces the field's default of 3.5. Neighbour lookups land on cell
    // centres only while it equals the step the PlateGrid was built with.
    distanceToOtherPlate = _GameManager::GameConfig()->distanceToOtherPlate;
    for (size_t j = 0; j < 4; ++j) piptiksStartLocalRot[j] = piptiks[j]->transform()->localRotation();
    for (size_t i = 0; i < 4; ++i) {
        borderMeshRenderers[i] = RendererOn(borders[i].get());
        crossMeshRenderers[i] = RendererOn(cross[i].get());
        engine::Transform* ornament = piptiks[i]->transform();
        piptik1MeshRenderers[i] = ornament->childCount() > 0 ? RendererOn(ornament->GetChild(0)->gameObject()) : nullptr;
        piptik2MeshRenderers[i] = ornament->childCount() > 1 ? RendererOn(ornament->GetChild(1)->gameObject()) : nullptr;
    }
}

PlateBorderBuilder::Flags PlateBorderBuilder::GetIsPlatesAround(const PlateGrid& raft) const {
    Flags around{};
    const engine::Vector3 at = transform()->position();
    // The sides are world directions added to a world position, so the plate's own rotation plays
    // no part. With a step of 3.5, a plate at x 7, z 0 looks for its right neighbour (side 1) at x
    // 10.5, z 0.
    for (size_t k = 0; k < 4; ++k) around[k] = raft.Has(at + kPlateSides[k] * distanceToOtherPlate);
    return around;
}

PlateBorderBuilder::Flags PlateBorderBuilder::GetIsCornerPlatesAround(const PlateGrid& raft, const Flags& isPlateAround) const {
    Flags around{};
    const engine::Vector3 at = transform()->position();
    for (size_t i = 0; i < 4; ++i) {
        // Only a diagonal between two neighbours can change a corner: the others read as free.
        if (!isPlateAround[i] || !isPlateAround[(i + 1) % 4]) continue;
        around[i] = raft.Has(at + (kPlateSides[i] + kPlateSides[(i + 1) % 4]) * distanceToOtherPlate);
    }
    return around;
}

void PlateBorderBuilder::BuildBorders(const PlateGrid& raft) {
    const Flags isPlateAround = GetIsPlatesAround(raft);
    BuildBorderSticks(isPlateAround);
    BuildCrossPiptiks(raft, isPlateAround);
    Colorize();
}

void PlateBorderBuilder::BuildBorderSticks(const Flags& isPlateAround) {
    for (size_t k = 0; k < 4; ++k) borders[k]->SetActive(!isPlateAround[k]);
}

void PlateBorderBuilder::BuildCrossPiptiks(const PlateGrid& raft, const Flags& isPlateAround) {
    Flags isActivateCross{true, true, true, true};
    Flags isActivatePiptiks{true, true, true, true};
    CheckAndRotateCrossPiptiks(raft, isPlateAround, isActivateCross, isActivatePiptiks);
    for (size_t j = 0; j < 4; ++j) {
        cross[j]->SetActive(isActivateCross[j]);
        piptiks[j]->SetActive(isActivatePiptiks[j]);
    }
}

void PlateBorderBuilder::CheckAndRotateCrossPiptiks(const PlateGrid& raft, const Flags& isPlateAround, Flags& isActivateCross,
                                                    Flags& isActivatePiptiks) {
    for (size_t i = 0; i < 4; ++i) {
        // A neighbour on side i hides the corners at both ends of that side, i and i+1. A
        // neighbour on the right (1) alone clears corners 1 and 2 and leaves 0 and 3 shown.
        if (isPlateAround[i]) {
            isActivateCross[i] = isActivatePiptiks[i] = false;
            isActivateCross[(i + 1) % 4] = isActivatePiptiks[(i + 1) % 4] = false;
        }
        // Each build starts again from the rotation recorded in Awake; otherwise the half turn
        // below would add to the one left by the previous build.
        piptiks[i]->transform()->SetRotation(piptiksStartLocalRot[i]);
    }
    const Flags diagonal = GetIsCornerPlatesAround(raft, isPlateAround);
    // This needs the whole first loop done, which would hide the corner again. With neighbours
    // forward (0) and right (1) and their diagonal free, the first loop clears corner 1 twice, and
    // here i = 0 brings it back as an inward corner. A filled diagonal leaves it hidden, as no
    // open water remains there.
    for (size_t i = 0; i < 4; ++i) {
        const size_t n = (i + 1) % 4;
        if (!isPlateAround[i] || !isPlateAround[n] || diagonal[i]) continue;
        isActivateCross[n] = isActivatePiptiks[n] = true;
        engine::Transform& ornament = *piptiks[n]->transform();
        if (n == 0)
            ornament.SetRotation(engine::Quat::Euler(0, 0, 0));
        else
            ornament.SetRotation(engine::Quat::Euler(ornament.localEulerAngles() + engine::Vector3(0, 180, 0)));
    }
}

void PlateBorderBuilder::Colorize() {
    // The raft is looked for on the direct parent alone, so the plate must already sit under its
    // raft's object. Without a Character there, the pieces keep the colours they have.
    Character* owner = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<Character>() : nullptr;
    if (!owner) return;
    const auto& colours = owner->borderColors;
    PaintedMaterials& paints = owner->borderPaints();
    for (size_t i = 0; i < 4; ++i) {
        Paint(paints, borderMeshRenderers[i].get(), 0, colours[0]);
        Paint(paints, crossMeshRenderers[i].get(), 0, colours[1]);
        for (engine::MeshRenderer* part : {piptik1MeshRenderers[i].get(), piptik2MeshRenderers[i].get()}) {
            Paint(paints, part, 0, colours[0]);
            Paint(paints, part, 1, colours[2]);
        }
    }
}

void PlateBorderBuilder::Describe(engine::TypeBuilder<PlateBorderBuilder>& type) {
    type.Base<engine::Behaviour>()
        .Field("plate", &PlateBorderBuilder::plate)
        .Field("borders", &PlateBorderBuilder::borders)
        .Field("cross", &PlateBorderBuilder::cross)
        .Field("piptiks", &PlateBorderBuilder::piptiks);
}
