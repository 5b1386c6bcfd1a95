/*
 * Accelerates bodies in a trigger volume by a push that grows exponentially with the time counted
 * in _time. Each contact call advances that count and a body leaving sets it back, so the bodies
 * inside influence each other's push.
 */
#include "game/combat/BuoyancyFIeld.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {
// The growth stops at e^10 times the base, so a body that stays for minutes gets a large but finite push.
constexpr float kLargestExponent = 10;
}  // namespace

void BuoyancyFIeld::Push(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // The count rises once per call: at a step of 0.03 s one collider adds 0.01, two add 0.02.
    _time += engine::Time::fixedDeltaTime() / 3;
    // Gravity's y is negative when it points down, so subtracting it adds its strength to the
    // force. At _time 1.5 the factor is e^1.5, about 4.5.
    body->AddForce(
        _buoyancyVector * std::abs(std::exp(std::min(_time, kLargestExponent))) * (_buoyancyForce - engine::Physics::gravity().y),
        engine::ForceMode::Acceleration);
}

void BuoyancyFIeld::OnTriggerExit(engine::Collider& other) {
    _time = 0.1f;
    if (engine::Rigidbody* body = other.attachedRigidbody()) body->SetVelocity(body->velocity() / 3.0f);
}

void BuoyancyFIeld::Describe(engine::TypeBuilder<BuoyancyFIeld>& type) {
    type.Base<engine::Behaviour>()
        .Field("_buoyancyForce", &BuoyancyFIeld::_buoyancyForce)
        .Field("_time", &BuoyancyFIeld::_time)
        .Field("_buoyancyVector", &BuoyancyFIeld::_buoyancyVector);
}
