/*
 * Builds a raft out of plates and gunmen and keeps the counters that decide its defeat. Awake
 * adopts the plates already among its children and ends with the subclass's Init; Start then
 * colours, fills and labels the raft. Plates ask for gunmen through their events, and PlusUnits
 * and MinusUnits carry each change to the label. Once no counter is above zero, the raft either
 * fails the game or leaves its plates neutral, and the component is disabled.
 */
#include "game/rafts/Character.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/FloatingUnit.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateGrid.h"
#include "game/rafts/PlateSides.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/RaftChecks.h"
#include "game/rafts/ScoreText.h"
#include "game/rafts/UnitKinds.h"

namespace {
// Random draws tried before the bounded fallback scan of every plate and side.
constexpr size_t kRandomAttemptsPerSide = 4;
constexpr float kSlowestSpeedFraction = 0.1f;
}  // namespace

void Character::Awake() {
    stageProgressManager = _GameManager::stageProgressManager();
    stageManager = _GameManager::stageManager();
    // Read before the plates are adopted, because AddNewPlate hands this index on to each of them.
    raftIndex = stageProgressManager->GetRaftIndex();
    rb = GetComponent<engine::Rigidbody>();
    for (Plate* plate : GetComponentsInChildren<Plate>()) AddNewPlate(plate);
    centerOfGroup = GetComponentInChildren<CenterOfGroup>();
    if (centerOfGroup)
        scoreText = centerOfGroup->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<ScoreText>();
    gameConfig = _GameManager::GameConfigAsset();
    speed = gameConfig->speed;
    speedDecelerationPerPlateCoef = gameConfig->speedDecelerationPerPlateCoef;
    stageManager->OnLevelEndEvent.AddListener(this, &Character::OnLevelEnd);
    // Last, so that a subclass's Init finds the plates, the config and the speed already set.
    Init();
}

void Character::Start() {
    InitBorderColors();
    SpawnRaft();
    scoreText->SetPlayerName(playerName);
}

void Character::SpawnRaft() {
    // One plate of initPlates is taken to be there since Awake, so initPlates = 4 adds three.
    for (int32_t i = 0; i < initPlates - 1; ++i) SpawnNewPlate();
    // Borders depend on neighbouring plates, so they are built once, after the last plate is
    // placed.
    UpdatePlateBorders();
    for (int32_t i = 0; i < initUnits; ++i) SpawnNewUnit();
    UpdateCenterOfGroupObj();
}

// Spawns the full initPlates, unlike SpawnRaft. When the plate list is empty, the first plate
// lands on the raft's own position and the others grow from it.
void Character::SpawnNewRaft() {
    for (int32_t i = 0; i < initPlates; ++i) SpawnNewPlate();
    InitBorderColors();
    UpdatePlateBorders();
    for (int32_t i = 0; i < initUnits; ++i) SpawnNewUnit();
    UpdateCenterOfGroupObj();
}

void Character::AddNewPlate(Plate* plate) {
    ++platesNumber_;
    plates.push_back(plate);
    AddListenersToPlate(plate);
    // Goes through Plate::SetTag, not straight to the game object, so that the plate's
    // NeutralPlate starts or stops listening to match the new tag.
    plate->SetTag(gameObject()->tag());
    plate->SetRaftIndex(raftIndex);
}

void Character::AddListenersToPlate(Plate* plate) {
    plate->SpawnUnitEvent.AddListener(this, &Character::SpawnNewUnit);
    plate->OnFloatingUnitTriggerEvent.AddListener(this, &Character::OnFloatingUnitTrigger);
}

bool Character::IsFree(const engine::Vector3& candidate) const {
    // Asks the physics, not the plate list, so things that do not belong to this raft can block a
    // place too.
    return engine::Physics::OverlapBox(candidate, engine::Vector3(0.25f), engine::Quat::identity()).empty();
}

void Character::SpawnNewPlate() {
    if (plates.empty()) return SpawnPlate(transform()->position());
    const float step = _GameManager::GameConfig()->distanceToOtherPlate;
    // Random draws as long as they are likely to find a place; then one scan of every plate and side,
    // so a raft boxed in on all sides costs a bounded search instead of hanging the frame.
    const size_t attempts = plates.size() * 4 * kRandomAttemptsPerSide;
    // Three plates allow 3 * 4 * 4 = 48 draws. Each picks a random plate and one of its four
    // sides, and the first free place wins.
    for (size_t i = 0; i < attempts; ++i) {
        const Plate& plate = *plates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(plates.size())))];
        const engine::Vector3 candidate = plate.transform()->position() + kPlateSides[engine::Random::Range(0, 4)] * step;
        if (IsFree(candidate)) return SpawnPlate(candidate);
    }
    // Reached only when every draw missed. It goes by plate, then by side, so it finds a free
    // place if one is left.
    for (const auto& plate : plates)
        for (const engine::Vector3& side : kPlateSides) {
            const engine::Vector3 candidate = plate->transform()->position() + side * step;
            if (IsFree(candidate)) return SpawnPlate(candidate);
        }
    engine::Log::Warning("raft \"{}\" has no free place next to its {} plates; no plate added", gameObject()->name(),
                         plates.size());
}

void Character::SpawnPlate(const engine::Vector3& spawnPosition) {
    engine::GameObject* plate = engine::Instantiate(gameConfig->platePrefab.get(), spawnPosition, engine::Quat::identity(), transform());
    AddNewPlate(plate->GetComponent<Plate>());
}

// Looks for a plate with 0 gunmen, then with 1, and so on below kPlaces, each time in plate order:
// occupancies 2, 1 and 1 choose the second plate. A plate that refuses is passed over and the
// search goes on.
void Character::SpawnNewUnit() {
    for (int32_t occupancy = 0; occupancy < Plate::kPlaces; ++occupancy)
        for (const auto& plate : plates)
            if (plate->unitsNumber() == occupancy && PlaceUnitOn(*plate)) return;
    // No plate took the gunman. The held pickup is let go uncollected, so a later request without
    // a pickup does not place its kind.
    floatingUnitTemp = nullptr;
}

bool Character::PlaceUnitOn(Plate& plate) {
    FloatingUnit* floating = floatingUnitTemp.get();
    const std::string kind = floating ? floating->unitTypeName : UnitKinds::Pistol;
    // Counted only once it stands on the plate, so the counters never hold a gunman that is not there.
    if (!plate.SpawnNewUnitOnThisPlate(kind)) return false;
    PlusUnits(kind);  // refreshes the label with the three counters
    // The pickup is collected only after its gunman stands on a plate, so a full raft leaves it
    // where it is.
    if (floating) {
        floating->CollectFloatingUnit();
        floatingUnitTemp = nullptr;
    }
    return true;
}

void Character::OnFloatingUnitTrigger(FloatingUnit* floatingUnit) {
    // Held in a member because SpawnNewUnit takes no argument: it also answers the plates'
    // SpawnUnitEvent, where no pickup is involved.
    floatingUnitTemp = floatingUnit;
    SpawnNewUnit();
}

// The cases must stay in step with UnitKinds::TemplateIndex. Any other index gives nullptr, which
// PlusUnits and MinusUnits take as nothing to count.
int32_t* Character::Counter(const std::string& unitTypeName) {
    switch (UnitKinds::TemplateIndex(unitTypeName)) {
        case 0: return &pistolUnits_;
        case 1: return &rifleUnits_;
        case 2: return &minigunUnits_;
        default: return nullptr;
    }
}

void Character::RefreshLabel() {
    if (scoreText) scoreText->UpdateUnitsNumber(pistolUnits_, rifleUnits_, minigunUnits_);
}

void Character::PlusUnits(const std::string& unitTypeName) {
    if (int32_t* counter = Counter(unitTypeName)) ++*counter;
    RefreshLabel();
}

void Character::MinusUnits(const std::string& unitTypeName) {
    if (int32_t* counter = Counter(unitTypeName)) --*counter;
    RefreshLabel();
    // Only a loss leads to this check here, so a raft that starts with no gunmen is not defeated
    // by being built.
    CheckAllUnits();
}

void Character::CheckAllUnits() {
    if (pistolUnits_ > 0 || rifleUnits_ > 0 || minigunUnits_ > 0) return;
    if (gameObject()->CompareTag("Player")) {
        stageManager->FailGame();
    } else {
        // Must come before the loop below: MakeNeutralPlate retags the plates "Neutral", and this
        // test would then fail and the kill go uncounted.
        if (!plates.empty() && plates.front()->gameObject()->CompareTag("Enemy")) stageProgressManager->OnKilledEnemy();
        if (scoreText) scoreText->gameObject()->SetActive(false);
        // The neutral colours are set before MakeNeutralPlate has each plate colour its border
        // again.
        if (auto* enemy = dynamic_cast<Enemy*>(this)) enemy->InitNeutralBorderColors();
        for (const auto& plate : plates) plate->MakeNeutralPlate();
    }
    SetEnabled(false);
}

void Character::UpdatePlateBorders() { RebuildBorders(nullptr); }

void Character::UpdatePlateBordersAround(const std::vector<Plate*>& added) { RebuildBorders(&added); }

void Character::RebuildBorders(const std::vector<Plate*>* added) {
    if (plates.empty()) return;
    // The borders read the raft's own cells, not the physics; but Bullet's broadphase order depends on
    // when the plates placed so far enter it, so they enter here, where the raft's layout is settled.
    engine::Physics::SyncTransforms();
    const float step = _GameManager::GameConfig()->distanceToOtherPlate;
    const PlateGrid raft(plates, step);
    std::optional<PlateGrid> near;
    // Narrows which plates are rebuilt, not what they see: each builder still gets the grid of the
    // whole raft.
    if (added) near.emplace(*added, step);
    for (const auto& plate : plates)
        if (!near || near->HasNear(plate->transform()->position())) plate->plateBorderBuilder->BuildBorders(raft);
}

void Character::UpdateCenterOfGroupObj() { centerOfGroup->UpdatePosition(plates); }

void Character::InitCenterOfGroupObj(bool isPlayer) {
    if (isPlayer) centerOfGroup->SetIsPlayer();
    UpdateCenterOfGroupObj();
}

// With speed 10 and a coefficient of 5, ten plates give 10 - 10 / 5 = 8; sixty would give -2 and
// are held at 1. It reads initPlates, not the plate list, so whoever adds plates to a raft in play
// has to raise initPlates as well.
float Character::SpeedForSize() const {
    // Floored, so a very large raft still moves (and steers) the way it is sent, only slowly.
    return std::max(speed - static_cast<float>(initPlates) / speedDecelerationPerPlateCoef, speed * kSlowestSpeedFraction);
}

// Stops the raft whether the level was won or lost.
void Character::OnLevelEnd(bool) { SetEnabled(false); }

void Character::Describe(engine::TypeBuilder<Character>& type) {
    type.Base<engine::Behaviour>()
        .Field("initPlates", &Character::initPlates)
        .Field("initUnits", &Character::initUnits)
        .Check(RaftChecks::CheckCharacter)
        .Check(BootstrapChecks::RequireBootstrapInScene);
}
