#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Collider;
}
class Character;
class ChildCollisionTrigger;
class Plate;

/// On every plate; acts only while the plate is "Neutral": the first plate of a fighting raft that
/// touches it takes the whole neutral raft over, moved by one common offset so that the touched plate
/// lies one grid step beside the touching one. It listens to its trigger's contacts only while the plate
/// is "Neutral" (owned plates get many contacts every step and ignore them all), so whatever changes the
/// plate's tag once it is awake goes through `Plate::SetTag`.
class NeutralPlate : public engine::Behaviour {
public:
    engine::Ref<ChildCollisionTrigger> childCollisionTrigger;

    void Awake() override;
    /// Listens to the trigger's enter and stay contacts from now on exactly when the plate is awake and
    /// "Neutral"; called whenever its tag changes.
    void FollowTag();
    void CheckCollision(engine::Collider& other);
    void AddNeutralPlatesToCharacter(engine::Transform* characterCollidedPlateTransform);
    static engine::Vector3 GetOffsetToCorrectPosition(const engine::Vector3& neutralPlatePos, const engine::Vector3& playerPlatePos);
    static void ProcessJoiningPlates(Plate& plate, Character& character, const engine::Vector3& offsetToCorrectPosition);

    static void Describe(engine::TypeBuilder<NeutralPlate>& type);

private:
    void SetListening(bool listen);

    /// The offset that gives every joining plate a cell of its own in the new raft: `offset` itself when
    /// it does; otherwise the one that puts this plate on the nearest free cell beside the touching plate.
    engine::Vector3 OffsetOntoFreeCells(const std::vector<Plate*>& joining, const Character& owner, const engine::Vector3& touchingPos,
                                        const engine::Vector3& offset) const;

    bool listening_ = false;
};
