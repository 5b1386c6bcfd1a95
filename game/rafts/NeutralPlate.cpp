#include "game/rafts/NeutralPlate.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/ChildCollisionTrigger.h"
#include "game/combat/Enemy.h"
#include "game/rafts/Character.h"
#include "game/rafts/Plate.h"

void NeutralPlate::Awake() {
    if (!childCollisionTrigger) return;
    childCollisionTrigger->OnTriggerEnterEvent.AddListener(this, &NeutralPlate::CheckCollision);
    childCollisionTrigger->OnTriggerStayEvent.AddListener(this, &NeutralPlate::CheckCollision);
}

void NeutralPlate::CheckCollision(engine::Collider& other) {
    if (!gameObject()->CompareTag("Neutral")) return;
    engine::Transform* touching = other.transform()->parent();
    if (!touching || !(touching->CompareTag("Player") || touching->CompareTag("Enemy"))) return;
    AddNeutralPlatesToCharacter(touching);
}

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
    const std::vector<Plate*> joining = neutralRaft->gameObject()->GetComponentsInChildren<Plate>();
    const engine::Vector3 offset = GetOffsetToCorrectPosition(transform()->position(), touchingPlate->position());
    newOwner->initPlates += static_cast<int32_t>(joining.size());
    Enemy* oldOwner = neutralRaft->gameObject()->GetComponent<Enemy>();
    for (Plate* plate : joining) ProcessJoiningPlates(*plate, *newOwner, offset);
    newOwner->UpdatePlateBorders();
    newOwner->UpdateCenterOfGroupObj();
    if (oldOwner) oldOwner->ActivateRespawn();
}

void NeutralPlate::ProcessJoiningPlates(Plate& plate, Character& character, const engine::Vector3& offset) {
    engine::Transform& t = *plate.transform();
    t.SetPosition(t.position() - offset);
    t.SetParent(character.transform(), true);
    plate.SetRaftIndex(character.raftIndex);
    plate.RemoveListeners();
    character.AddNewPlate(&plate);
}

void NeutralPlate::Describe(engine::TypeBuilder<NeutralPlate>& type) {
    type.Base<engine::Behaviour>().Field("childCollisionTrigger", &NeutralPlate::childCollisionTrigger);
}
