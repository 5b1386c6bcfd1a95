#pragma once
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Which mesh an object draws. Files name a model file ("models/Deck.gltf") or a primitive ("Cube",
/// "Sphere", "Capsule", "Cylinder", "Quad", "Plane"); a new filter holds the cube.
class MeshFilter : public Component {
public:
    MeshFilter();

    std::shared_ptr<Mesh> sharedMesh;

    static void Describe(TypeBuilder<MeshFilter>& type);
};

}  // namespace engine
