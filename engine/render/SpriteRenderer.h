#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A flat picture in the world: a texture (path under assets/, or none for a plain colour) drawn on a
/// rectangle of `size` world units centred on its object, facing the object's -Z.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};

    static void Describe(TypeBuilder<SpriteRenderer>& type);
};

}  // namespace engine
