#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// Which mesh an object draws: one of the engine's primitives ("Cube", "Sphere", "Capsule", "Cylinder",
/// "Quad", "Plane"), centred on the object and one unit across, with an optional uniform vertex colour.
class MeshFilter : public Component {
public:
    std::string mesh = "Cube";
    Color vertexColor{1, 1, 1, 1};

    static void Describe(TypeBuilder<MeshFilter>& type);
};

}  // namespace engine
