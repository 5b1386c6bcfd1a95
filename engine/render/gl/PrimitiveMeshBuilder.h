#pragma once
#include <string>

#include "engine/render/gl/MeshData.h"

namespace engine {

/// Builds the engine's primitives, centred on the origin and one unit across: "Cube", "Sphere", "Quad"
/// (in the XY plane, facing -Z), "Plane" (in the XZ plane, facing +Y); "Cylinder" and "Capsule" stand two
/// units tall along Y, as the shipped prefabs are laid out. Unknown names throw.
class PrimitiveMeshBuilder {
public:
    static MeshData Build(const std::string& name);
};

}  // namespace engine
