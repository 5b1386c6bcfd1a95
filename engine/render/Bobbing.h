#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// Moves its object up and down about where it started, like something floating on a swell. The phase
/// (0..1 of a period) can come from a float parameter of an Animator on the same object, so objects
/// whose animations start at different points also bob out of step.
class Bobbing : public Behaviour {
public:
    float height = 0.15f;  // world units above and below the rest position
    float period = 2.2f;   // seconds
    std::string phaseParameter = "startOffset";

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<Bobbing>& type);

private:
    Vector3 rest_{0, 0, 0};
    float phase_ = 0;
};

}  // namespace engine
