/*
 * Keeps track of a plate's places and puts gunmen on them. isAliveUnit tells which places are
 * taken and unitsNumber_ how many, so the two change together. Requests leave through the plate's
 * events and come back from the raft as SpawnNewUnitOnThisPlate, perhaps on another plate.
 */
#include "game/rafts/Plate.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Random.h"
#include "game/combat/Unit.h"
#include "game/rafts/Character.h"
#include "game/rafts/NeutralPlate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/RaftChecks.h"
#include "game/rafts/UnitKinds.h"

void Plate::Awake() { plateBorderBuilder = GetComponent<PlateBorderBuilder>(); }

engine::GameObject* Plate::GetNeededUnitPrefab(const std::string& unitTypeName) const {
    const int index = UnitKinds::TemplateIndex(unitTypeName);
    // unitPrefabs must follow the order of UnitKinds::TemplateIndex; an index outside it yields no
    // prefab, and the spawn is refused.
    if (index < 0 || static_cast<size_t>(index) >= unitPrefabs.size()) return nullptr;
    return unitPrefabs[static_cast<size_t>(index)].get();
}

int Plate::DrawFreePlace() const {
    // Full is decided by the places themselves, never by the counter.
    const auto firstFree = std::find(isAliveUnit.begin(), isAliveUnit.end(), false);
    if (firstFree == isAliveUnit.end()) return -1;
    // Draws can keep hitting taken places, so they are limited, and the first free place is the
    // fallback.
    for (int draw = 0; draw < kMostPlaceDraws; ++draw) {
        const int place = engine::Random::Range(0, kPlaces);
        if (!isAliveUnit[static_cast<size_t>(place)]) return place;
    }
    return static_cast<int>(firstFree - isAliveUnit.begin());
}

bool Plate::SpawnNewUnitOnThisPlate(const std::string& unitTypeName) {
    engine::GameObject* prefab = GetNeededUnitPrefab(unitTypeName);
    if (!prefab) return false;
    const int place = DrawFreePlace();
    // Both refusals come before Instantiate, so false leaves no stray object behind.
    if (place < 0) return false;
    engine::GameObject* unit = engine::Instantiate(prefab, transform());
    unit->transform()->SetLocalPosition(unitPosition[static_cast<size_t>(place)]);
    unit->SetTag(gameObject()->tag());
    // The place doubles as the unit's number, which RemoveUnit needs to free the right place.
    unit->GetComponent<Unit>()->SetUnitNumber(place);
    ++unitsNumber_;
    isAliveUnit[static_cast<size_t>(place)] = true;
    return true;
}

void Plate::SpawnNewUnit(FloatingUnit* floatingUnit) {
    if (floatingUnit)
        OnFloatingUnitTriggerEvent.Invoke(floatingUnit);
    else
        SpawnUnitEvent.Invoke();
}

void Plate::RemoveUnit(int32_t unitNumber, const std::string& unitTypeName) {
    // Done before MinusUnits, which may find the raft defeated and reset this plate through
    // MakeNeutralPlate; counting down after that would leave -1.
    --unitsNumber_;
    isAliveUnit[static_cast<size_t>(unitNumber)] = false;
    transform()->parent()->GetComponent<Character>()->MinusUnits(unitTypeName);
}

void Plate::MakeNeutralPlate() {
    unitsNumber_ = 0;
    isAliveUnit.assign(4, false);
    // From here on the plate's NeutralPlate listens, so another raft can take it over.
    SetTag("Neutral");
    plateBorderBuilder->Colorize();
}

void Plate::SetTag(const std::string& tag) {
    // The tag comes first because FollowTag reads it.
    gameObject()->SetTag(tag);
    if (auto* neutralPlate = GetComponent<NeutralPlate>()) neutralPlate->FollowTag();
}

void Plate::RemoveListeners() {
    SpawnUnitEvent.RemoveAllListeners();
    OnFloatingUnitTriggerEvent.RemoveAllListeners();
}

void Plate::Describe(engine::TypeBuilder<Plate>& type) {
    type.Base<engine::Behaviour>()
        .Field("unitPrefabs", &Plate::unitPrefabs)
        .Field("unitPosition", &Plate::unitPosition)
        .Check(RaftChecks::CheckPlate);
}
