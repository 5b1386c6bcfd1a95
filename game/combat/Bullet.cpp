/*
 * Steers a bullet frame by frame towards a recorded point, which follows the target while that
 * lives. SetTarget needs a live target and must come before the first Update, or the bullet heads
 * for the world origin.
 */
#include "game/combat/Bullet.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/combat/Unit.h"

void Bullet::SetTarget(Unit* target) {
    targetUnit = target;
    targetPos = target->transform()->position();
}

void Bullet::Update() {
    engine::Transform& t = *transform();
    // Arrival is tested against the point recorded in an earlier frame, so the hit counts even if
    // the target has moved on since.
    if (engine::Vec3::Equals(t.position(), targetPos)) {
        if (targetUnit) targetUnit->MinusHP(damage);
        engine::Destroy(gameObject());
    } else if (targetUnit) {
        targetPos = targetUnit->transform()->position();
    }
    t.SetPosition(engine::Vec3::MoveTowards(t.position(), targetPos, speed * engine::Time::deltaTime()));
    const engine::Vector3 ahead = targetPos - t.position();
    // On the point itself there is no direction to look along, so the last rotation stays.
    if (engine::Vec3::SqrMagnitude(ahead) > 0) t.SetRotation(engine::Quat::LookRotation(ahead));
}

void Bullet::Describe(engine::TypeBuilder<Bullet>& type) {
    type.Base<engine::Behaviour>().Field("speed", &Bullet::speed).Field("damage", &Bullet::damage);
}
