/*
 * Turns a pointer press into picks: each frame it polls the pointer, casts a ray through the press
 * position and lets each item hit decide whether it was picked, before listeners hear of it.
 */
#include "game/combat/pickups/PickUpAbleManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/PointerPoll.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/pickups/IPickUpAbleItem.h"

PickUpAbleManager::PickUpAbleManager() { OnIngredientClick.AddListener([](Temp) {}); }

void PickUpAbleManager::Update() {
    const engine::PointerPoll& poll = engine::PointerPoll::current();
    if (!poll.primaryWentDown() || !_camera) return;
    const engine::Ray ray = _camera->ScreenPointToRay(engine::Vector3(poll.primaryDownPosition(), 0));
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kReach, kPickableLayerMask)) {
        // The item is looked up on the rigidbody's object when there is one, so a collider on a
        // child object still leads to the item on its body.
        engine::GameObject* object = hit.rigidbody ? hit.rigidbody->gameObject() : hit.collider->gameObject();
        auto* item = object->GetComponent<IPickUpAbleItem>();
        Temp type = Temp::None;
        if (item && item->CheckPicked(type)) OnIngredientClick.Invoke(type);
    }
}

void PickUpAbleManager::Describe(engine::TypeBuilder<PickUpAbleManager>& type) {
    type.Base<engine::Behaviour>().Field("_camera", &PickUpAbleManager::_camera);
}
