#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace Tindle::Runtime::InterfaceSystem {

/// An invisible interface graphic: it draws nothing but is hit by pointers like any raycast target, so an
/// element can take pointer events without an image. Renderers skip this type.
class NonDrawingGraphic : public engine::Graphic {
public:
    bool drawsNothing() const override { return true; }

    static void Describe(engine::TypeBuilder<NonDrawingGraphic>& type);
};

}  // namespace Tindle::Runtime::InterfaceSystem
