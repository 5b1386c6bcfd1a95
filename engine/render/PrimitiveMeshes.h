#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

/// The engine's primitives as shared meshes of one sub-mesh, named and with the asset path of their name,
/// centred on the origin and one unit across: "Cube", "Sphere", "Quad" (in the XY plane, facing -Z),
/// "Plane" (in the XZ plane, facing +Y); "Cylinder" and "Capsule" stand two units tall along Y, as the
/// shipped prefabs are laid out. Built once per process on first use; shared by every filter that names them.
class PrimitiveMeshes {
public:
    /// The primitive of that name, or nullptr when there is none.
    static std::shared_ptr<Mesh> Find(const std::string& name);
};

}  // namespace engine
