#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// A flat rectangle for touches on world sprites. Our physics is three-dimensional: this shape takes no
/// part in the simulation or in queries; it holds the size that components set for it.
class BoxCollider2D : public Behaviour {
public:
    Vector2 size{1, 1};
    Vector2 offset{0, 0};

    static void Describe(TypeBuilder<BoxCollider2D>& type);
};

}  // namespace engine
