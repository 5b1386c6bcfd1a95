/*
 * Steers the player's raft by surveying the level at intervals and dragging a synthetic finger
 * toward the chosen heading. Drive plans anew only once the plan interval has passed in game time;
 * in between it sends the stored heading again. ChooseHeading makes one pass over the census to
 * collect the nearest pickup, the nearest beatable bot and a sum of pushes away from close
 * stronger bots, then picks among them by priority.
 */
#include "app/Autopilot.h"

#include <limits>

#include "engine/math/Vec3.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"

namespace {
constexpr int kFinger = 0;
constexpr float kDangerRadius = 20;  // a stronger bot this close is avoided
constexpr float kPickupReach = 70;   // pickups farther than this wait until the nearby bots are dealt with
constexpr double kPlanInterval = 0.1;

int Gunmen(const Character& raft) { return raft.pistolUnits() + raft.rifleUnits() + raft.minigunUnits(); }

// Keeps the nearest candidate offered so far; the strict comparison lets the first of equally
// distant ones stand.
struct Best {
    float distance = std::numeric_limits<float>::max();
    engine::Vector3 at{0, 0, 0};
    bool found = false;
    void Offer(const engine::Vector3& from, const engine::Vector3& candidate) {
        const float d = engine::Vec3::Distance(from, candidate);
        if (d < distance) *this = {d, candidate, true};
    }
};

// Drops the height before normalising, so that a difference in height neither shortens nor tilts
// the heading.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::Vec3::Normalized(v);
}
}  // namespace

std::optional<engine::Vector3> Autopilot::ChooseHeading() {
    StageProgressManager* progress = _GameManager::stageProgressManager();
    Player* player = progress ? progress->player() : nullptr;
    if (!player || !player->enabled()) return std::nullopt;
    const engine::Vector3 here = player->getCenterOfGroupPos();
    const int strength = Gunmen(*player);

    Best pickup, prey;
    engine::Vector3 away(0, 0, 0);
    int strongest = -1;
    engine::Vector3 strongestAt(0, 0, 0);
    // A raft with every place taken cannot pick up gunmen: then only plates are worth fetching.
    const bool roomForGunmen = Gunmen(*player) < 4 * static_cast<int>(player->plates.size());
    if (roomForGunmen)
        for (FloatingUnit* f : census_.FloatingUnits())
            if (!f->isActivated && f->floatingUnit && f->floatingUnit->activeSelf()) pickup.Offer(here, f->transform()->position());
    for (Enemy* raft : census_.Rafts()) {
        for (const auto& plate : raft->plates)
            if (plate && plate->gameObject()->CompareTag("Neutral")) pickup.Offer(here, plate->transform()->position());
        // Neutral plates were offered above even for rafts that fail this test; only enabled rafts
        // tagged Enemy with plates left count as opponents.
        if (!raft->enabled() || !raft->gameObject()->CompareTag("Enemy") || raft->plates.empty()) continue;
        const engine::Vector3 at = raft->centerOfGroup ? raft->centerOfGroup->transform()->position() : raft->transform()->position();
        // Starting from -1 lets a bot without gunmen count as the strongest; among equals the
        // first is kept.
        if (Gunmen(*raft) > strongest) {
            strongest = Gunmen(*raft);
            strongestAt = at;
        }
        // Equal strength counts as prey: with 5 gunmen, a bot of 5 is chased, while one of 6 is
        // fled from if it is within the danger radius.
        if (Gunmen(*raft) <= strength)
            prey.Offer(here, at);
        else if (engine::Vec3::Distance(here, at) < kDangerRadius)
            away += Flat(here - at);
    }
    if (style_ == Style::Reckless) return strongest >= 0 ? std::optional(Flat(strongestAt - here)) : std::nullopt;
    // Each close stronger bot added a push of the same length whatever its distance; a nonzero sum
    // outranks pickups and prey.
    if (engine::Vec3::SqrMagnitude(away) > 0) return Flat(away);
    // A pickup 80 away waits while there is prey, but without prey it is fetched from however far.
    if (pickup.found && (pickup.distance < kPickupReach || !prey.found)) return Flat(pickup.at - here);
    if (prey.found) return Flat(prey.at - here);
    return std::nullopt;
}

Autopilot::Autopilot(engine::Engine& engine, Style style) : engine_(engine), style_(style), finger_(engine.Input(), kFinger) {}

void Autopilot::Drive() {
    if (engine_.time().time >= nextPlan_) {
        heading_ = ChooseHeading();
        // Counted from now rather than from the last due time, so a long frame is not followed by
        // a burst of plans.
        nextPlan_ = engine_.time().time + kPlanInterval;
    }
    // The joystick reads screen right as world +X and screen up as world +Z.
    finger_.Steer(heading_ ? std::optional(engine::Vector2(heading_->x, heading_->z)) : std::nullopt);
}
