/*
 * Builds physics scenes in code: Spawn places an object, optionally under a parent, and the other
 * helpers attach a box or a gravity-free body and return the component for further setup. Names
 * turns query results into strings that tests can compare directly.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

// Small builders for physics tests: objects placed in code, one line each.
namespace physicstest {

using engine::Vector3;

// The position is local to the parent: {1.5, 0, 0} under an object at x = 10 ends at x = 11.5.
inline engine::GameObject* Spawn(const std::string& name, const Vector3& position, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetLocalPosition(position);
    return o;
}

inline engine::BoxCollider* AddBox(engine::GameObject* o, const Vector3& size = {1, 1, 1}, bool trigger = false) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

/// A body without gravity.
inline engine::Rigidbody* AddFloatingBody(engine::GameObject* o) {
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    return body;
}

// Keeps the order and any duplicates of the input.
inline std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
    std::vector<std::string> names;
    for (const engine::Collider* c : colliders) names.push_back(c->name());
    return names;
}

}  // namespace physicstest
