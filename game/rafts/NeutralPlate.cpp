/*
 * Hands a whole neutral raft over to the raft that touches one of its plates. A contact that
 * passes the tag checks in CheckCollision leads to AddNeutralPlatesToCharacter, which finds one
 * shift for the group, moves each plate under the new owner and then refreshes borders and centre.
 * The shift is tested on grid cells before anything moves. Joining changes a plate's tag, and that
 * ends its listening.
 */
#include "game/rafts/NeutralPlate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Collider.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/Enemy.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"

namespace {
/// A grid cell, in grid steps along X and Z from a plate of the raft.
using Cell = std::pair<int, int>;

Cell CellOf(const engine::Vector3& position, const engine::Vector3& origin, float step) {
    return {static_cast<int>(std::lround((position.x - origin.x) / step)), static_cast<int>(std::lround((position.z - origin.z) / step))};
}

/// The cells `ring` grid steps from `centre` (counted along the axes), clockwise from straight forward,
/// so that equally near cells go forward, right, back, left.
std::vector<engine::Vector3> RingOfCells(const engine::Vector3& centre, int ring, float step) {
    std::vector<engine::Vector3> cells;
    auto cell = [&](int x, int z) { cells.push_back(centre + engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z)) * step); };
    // Each loop stops short of the corner where the next begins, so no cell comes twice and a ring
    // has 4 * ring cells. Ring 1 gives (0,1), (1,0), (0,-1), (-1,0).
    for (int j = 0; j < ring; ++j) cell(j, ring - j);
    for (int j = 0; j < ring; ++j) cell(ring - j, -j);
    for (int j = 0; j < ring; ++j) cell(-j, j - ring);
    for (int j = 0; j < ring; ++j) cell(j - ring, j);
    return cells;
}
}  // namespace

// Catches up with the tag the plate already has, as FollowTag leaves the listening off until the
// plate is awake.
void NeutralPlate::Awake() { FollowTag(); }

void NeutralPlate::FollowTag() { SetListening(awoken() && CompareTag("Neutral")); }

void NeutralPlate::SetListening(bool listen) {
    // Returning when nothing changes keeps the listeners from being added twice when the same tag
    // is set again.
    if (listen == listening_ || !childCollisionTrigger) return;
    listening_ = listen;
    ChildCollisionTrigger& trigger = *childCollisionTrigger;
    if (listen) {
        trigger.OnTriggerEnterEvent.AddListener(this, &NeutralPlate::CheckCollision);
        trigger.OnTriggerStayEvent.AddListener(this, &NeutralPlate::CheckCollision);
    } else {
        trigger.OnTriggerEnterEvent.RemoveListener(this, &NeutralPlate::CheckCollision);
        trigger.OnTriggerStayEvent.RemoveListener(this, &NeutralPlate::CheckCollision);
    }
}

void NeutralPlate::CheckCollision(engine::Collider& other) {
    // Several plates of a neutral raft can be touched at once. The first contact retags them all,
    // so contacts still to be delivered stop here.
    if (!CompareTag("Neutral")) return;
    engine::Transform* touching = other.transform()->parent();
    if (!touching || !(touching->CompareTag("Player") || touching->CompareTag("Enemy"))) return;
    AddNeutralPlatesToCharacter(touching);
}

// The result is subtracted from positions. With a step of 5, n = (4.6, 0, 1) and p at the origin
// give (-0.4, 0, 1), which moves the plate to (5, 0, 0). X is tested before Z, so a corner contact
// goes beside along X. With neither beyond 4, the plate would land on the touching one, and
// OffsetOntoFreeCells looks for another cell.
engine::Vector3 NeutralPlate::GetOffsetToCorrectPosition(const engine::Vector3& n, const engine::Vector3& p) {
    const engine::Vector3 d = n - p;
    engine::Vector3 direction(0, 0, 0);
    if (d.x > 4)
        direction = {1, 0, 0};
    else if (d.x < -4)
        direction = {-1, 0, 0};
    else if (d.z > 4)
        direction = {0, 0, 1};
    else if (d.z < -4)
        direction = {0, 0, -1};
    else
        return d;
    return d - direction * _GameManager::GameConfig()->distanceToOtherPlate;
}

void NeutralPlate::AddNeutralPlatesToCharacter(engine::Transform* touchingPlate) {
    engine::Transform* neutralRaft = transform()->parent();
    Character* newOwner = touchingPlate->parent() ? touchingPlate->parent()->gameObject()->GetComponent<Character>() : nullptr;
    if (!neutralRaft || !newOwner) return;
    // Collected before any plate moves, since ProcessJoiningPlates takes them out of this raft one
    // by one.
    const std::vector<Plate*> joining = neutralRaft->gameObject()->GetComponentsInChildren<Plate>();
    const engine::Vector3 offset = OffsetOntoFreeCells(joining, *newOwner, touchingPlate->position(),
                                                       GetOffsetToCorrectPosition(transform()->position(), touchingPlate->position()));
    // AddNewPlate does not raise initPlates, which SpeedForSize reads, so this is what slows the
    // grown raft.
    newOwner->initPlates += static_cast<int32_t>(joining.size());
    Enemy* oldOwner = neutralRaft->gameObject()->GetComponent<Enemy>();
    for (Plate* plate : joining) ProcessJoiningPlates(*plate, *newOwner, offset);
    newOwner->UpdatePlateBordersAround(joining);
    newOwner->UpdateCenterOfGroupObj();
    if (oldOwner) oldOwner->ActivateRespawn();
}

engine::Vector3 NeutralPlate::OffsetOntoFreeCells(const std::vector<Plate*>& joining, const Character& owner,
                                                  const engine::Vector3& touchingPos, const engine::Vector3& offset) const {
    const float step = _GameManager::GameConfig()->distanceToOtherPlate;
    // Cells are counted from the touching plate, which is therefore (0,0).
    std::set<Cell> held;
    for (const auto& plate : owner.plates) held.insert(CellOf(plate->transform()->position(), touchingPos, step));
    auto landsFree = [&](const engine::Vector3& by) {
        return std::none_of(joining.begin(), joining.end(),
                            [&](const Plate* p) { return held.count(CellOf(p->transform()->position() - by, touchingPos, step)); });
    };
    if (landsFree(offset)) return offset;
    // The cells around the touching plate ring by ring (beside it first, then farther), nearest to this
    // plate first within a ring. A ring wider than both rafts together is free, so the search ends.
    const engine::Vector3 here = transform()->position();
    // Three owned plates and two joining ones search up to ring 6.
    const int widest = static_cast<int>(owner.plates.size() + joining.size()) + 1;
    for (int ring = 1; ring <= widest; ++ring) {
        std::vector<engine::Vector3> cells = RingOfCells(touchingPos, ring, step);
        // A stable sort keeps the forward, right, back, left order among equally near cells.
        std::stable_sort(cells.begin(), cells.end(), [&](const engine::Vector3& a, const engine::Vector3& b) {
            return engine::Vec3::Distance(a, here) < engine::Vec3::Distance(b, here);
        });
        // here - cell brings this plate onto the cell. The whole group is tested with that same
        // shift, so the raft keeps its shape.
        for (const engine::Vector3& cell : cells)
            if (landsFree(here - cell)) return here - cell;
    }
    return offset;  // not reached: the widest ring is free
}

void NeutralPlate::ProcessJoiningPlates(Plate& plate, Character& character, const engine::Vector3& offset) {
    engine::Transform& t = *plate.transform();
    t.SetPosition(t.position() - offset);
    t.SetParent(character.transform(), true);
    plate.SetRaftIndex(character.raftIndex);
    // Before AddNewPlate: the old owner must stop answering this plate's events, and a later call
    // would remove the new owner's listeners too.
    plate.RemoveListeners();
    character.AddNewPlate(&plate);
}

void NeutralPlate::Describe(engine::TypeBuilder<NeutralPlate>& type) {
    type.Base<engine::Behaviour>().Field("childCollisionTrigger", &NeutralPlate::childCollisionTrigger);
}
