/*
 * Tests loaded rafts and plates for what play later uses without asking. A type's Describe hooks
 * in its check, as Player does with CheckPlayer, and failures go through the ReadContext;
 * MissingRaftOfMatch instead returns its reason for the caller to report. The raft and level
 * checks look through ActiveUnder, so a needed part that is switched off counts as absent. The
 * code relies on Fail and FailAt not returning, since later lines use what was just tested.
 */
#include "game/rafts/RaftChecks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Enemy.h"
#include "game/combat/Unit.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"
#include "game/rafts/UnitKinds.h"

namespace RaftChecks {

namespace {
/// The T under `root` that wake with it: on objects that are active, as are all their parents up to
/// `root` (templates are never active in hierarchy, so this reads the flags).
template <class T>
std::vector<const T*> ActiveUnder(const engine::GameObject& root) {
    std::vector<const T*> found;
    for (const T* candidate : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        // The walk climbs from the candidate and ends at the root's parent, so the root's own flag
        // counts too; for a root without a parent that end is null. One inactive object on the way
        // drops the candidate.
        for (const engine::Transform* t = candidate->transform(); active && t != root.transform()->parent(); t = t->parent())
            active = t->gameObject()->activeSelf();
        if (active) found.push_back(candidate);
    }
    return found;
}

void CheckStartCount(engine::ReadContext& ctx, const char* field, int count, const char* what) {
    if (count > kMostAtStart)
        ctx.FailAt(field,
                   std::to_string(count) + " is more than the " + std::to_string(kMostAtStart) + " " + what + " a raft may start with");
}

bool HasLabel(const CenterOfGroup& centre) {
    const engine::Transform& marker = *centre.transform();
    // Each child count is tested before the matching GetChild, so a marker without children gives
    // false instead of reaching for a child that is not there.
    return marker.childCount() > 0 && marker.GetChild(0)->childCount() > 0 && marker.GetChild(0)->GetChild(0)->GetComponent<ScoreText>();
}
}  // namespace

void CheckCharacter(const Character& raft, engine::ReadContext& ctx) {
    CheckStartCount(ctx, "initPlates", raft.initPlates, "plates");
    CheckStartCount(ctx, "initUnits", raft.initUnits, "gunmen");
    const std::vector<const CenterOfGroup*> centres = ActiveUnder<CenterOfGroup>(*raft.gameObject());
    // Only the first active centre is examined for the label; a second one that has it does not
    // make up for a first one that lacks it.
    if (centres.empty() || !HasLabel(*centres.front()))
        ctx.Fail("the raft needs a CenterOfGroup among its children, with its ScoreText label on the first child's first child");
}

void CheckPlayer(const Player& raft, engine::ReadContext& ctx) {
    if (ActiveUnder<Plate>(*raft.gameObject()).empty())
        ctx.Fail("the player's raft has no active Plate under it: it starts on its first plate");
    if (!raft.GetComponent<engine::Rigidbody>()) ctx.Fail("the player's raft needs a Rigidbody: its steering pushes one");
}

std::string MissingRaftOfMatch(const engine::GameObject& level) {
    if (ActiveUnder<Player>(level).empty()) return "has no raft with a Player: a match needs the player's raft";
    const std::vector<const Enemy*> enemies = ActiveUnder<Enemy>(level);
    // none_of is also true for an empty list, so a level without an active Enemy gets the same
    // answer as one whose enemies all start with 0 gunmen.
    if (std::none_of(enemies.begin(), enemies.end(), [](const Enemy* e) { return e->initUnits > 0; }))
        return "has no bot raft (an Enemy that starts with gunmen): a match needs one to defeat";
    return "";
}

void CheckPlate(const Plate& plate, engine::ReadContext& ctx) {
    // The order must match UnitKinds::TemplateIndex, which numbers the kinds the same way.
    // Templates listed as Rifle, Pistol, Minigun have the right count but fail at index 0, where a
    // "Rifle" stands in the "Pistol" place.
    const char* kinds[] = {UnitKinds::Pistol, UnitKinds::Rifle, UnitKinds::Minigun};
    if (plate.unitPrefabs.size() != std::size(kinds))
        ctx.FailAt("unitPrefabs", "lists " + std::to_string(plate.unitPrefabs.size()) +
                                      " templates: a plate needs one for each of Pistol, Rifle and Minigun");
    if (plate.unitPosition.size() != static_cast<size_t>(Plate::kPlaces))
        ctx.FailAt("unitPosition", "lists " + std::to_string(plate.unitPosition.size()) + " places: a plate has four");
    engine::ReadScope list(ctx, "unitPrefabs");
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const engine::GameObject* gunman = plate.unitPrefabs[i].get();
        const std::string kind = kinds[i];
        if (!gunman) ctx.FailAt(std::to_string(i), "names no \"" + kind + "\" gunman template");
        const Unit* unit = gunman->GetComponent<Unit>();
        if (!unit) ctx.FailAt(std::to_string(i), "the template \"" + gunman->name() + "\" has no Unit on its root object");
        if (unit->unitTypeName != kind)
            ctx.FailAt(std::to_string(i),
                       "the template \"" + gunman->name() + "\" is a \"" + unit->unitTypeName + "\" in the \"" + kind + "\" place");
    }
}

}  // namespace RaftChecks
