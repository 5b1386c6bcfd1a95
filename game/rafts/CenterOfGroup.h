#pragma once
#include <array>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CameraMovement;
class Plate;

/// The raft's centre marker, kept at the middle of the raft's bounding box in the horizontal plane. The
/// player's marker also tells the follow camera the raft's largest extent.
class CenterOfGroup : public engine::Behaviour {
public:
    bool isPlayer = false;
    engine::Ref<CameraMovement> cameraMovement;

    void SetIsPlayer();
    void UpdatePosition(const std::vector<engine::Ref<Plate>>& plates);

    static void Describe(engine::TypeBuilder<CenterOfGroup>& type);

private:
    /// The plates with the largest x, smallest x, largest z and smallest z; ties go to the earliest.
    static std::array<Plate*, 4> GetMaxMinPosPlate(const std::vector<engine::Ref<Plate>>& plates);
    static float GetBiggestDistanceBetweenObjects(const std::array<Plate*, 4>& extremes);
};
