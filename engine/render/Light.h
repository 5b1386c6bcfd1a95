#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

/// The scene's directional light: shines along its object's forward axis.
class Light : public Behaviour {
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;

    static void Describe(TypeBuilder<Light>& type);

protected:
    void Enlist() override { EnlistAs<Light>(); }
    void Delist() override { DelistAs<Light>(); }
};

}  // namespace engine
