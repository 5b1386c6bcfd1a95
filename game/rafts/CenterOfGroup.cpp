/*
 * Places the marker anew from the raft's four outermost plates on each UpdatePosition and keeps
 * nothing between calls but the camera link. SetIsPlayer has to run first for the camera to hear
 * of the raft's size; without it the marker only moves.
 */
#include "game/rafts/CenterOfGroup.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraMovement.h"
#include "game/rafts/Plate.h"

void CenterOfGroup::SetIsPlayer() {
    if (engine::Camera* camera = engine::Camera::main()) cameraMovement = camera->GetComponent<CameraMovement>();
    if (cameraMovement) cameraMovement->ActivateCamera(transform());
    isPlayer = true;
}

// Needs at least one plate, since front() of an empty vector is undefined; UpdatePosition returns
// early for that reason. One plate may fill several of the four slots.
std::array<Plate*, 4> CenterOfGroup::GetMaxMinPosPlate(const std::vector<engine::Ref<Plate>>& plates) {
    Plate* first = plates.front().get();
    std::array<Plate*, 4> best{first, first, first, first};
    auto pos = [](const Plate* p) { return p->transform()->position(); };
    for (const auto& ref : plates) {
        Plate* p = ref.get();
        if (pos(p).x > pos(best[0]).x) best[0] = p;
        if (pos(p).x < pos(best[1]).x) best[1] = p;
        if (pos(p).z > pos(best[2]).z) best[2] = p;
        if (pos(p).z < pos(best[3]).z) best[3] = p;
    }
    return best;
}

// Measures between plate centres, and only among the four extremes, so the cost does not grow with
// the raft. A single plate gives 0.
float CenterOfGroup::GetBiggestDistanceBetweenObjects(const std::array<Plate*, 4>& extremes) {
    float biggest = 0;
    for (Plate* a : extremes)
        for (Plate* b : extremes)
            biggest = std::max(biggest, engine::Vec3::Distance(a->transform()->position(), b->transform()->position()));
    return biggest;
}

void CenterOfGroup::UpdatePosition(const std::vector<engine::Ref<Plate>>& plates) {
    if (plates.empty()) return;
    const std::array<Plate*, 4> extremes = GetMaxMinPosPlate(plates);
    // The middle of the extremes, not the mean of the plates: x values of 0, 2 and 10 give 5, not
    // 4.
    const float x = (extremes[0]->transform()->position().x + extremes[1]->transform()->position().x) * 0.5f;
    const float z = (extremes[2]->transform()->position().z + extremes[3]->transform()->position().z) * 0.5f;
    transform()->SetPosition({x, transform()->position().y, z});
    if (isPlayer && cameraMovement) cameraMovement->UpdateCameraPosition(GetBiggestDistanceBetweenObjects(extremes));
}

void CenterOfGroup::Describe(engine::TypeBuilder<CenterOfGroup>& type) { type.Base<engine::Behaviour>(); }
