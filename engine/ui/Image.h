#pragma once
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A rectangle of the interface, filled with its colour or with a sprite (a texture path under assets/).
class Image : public Graphic {
public:
    std::string sprite;

    static void Describe(TypeBuilder<Image>& type);
};

}  // namespace engine
