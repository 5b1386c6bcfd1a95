/*
 * Registers the graphic under its base type only, since it adds no fields.
 */
#include "game/input/NonDrawingGraphic.h"

#include "engine/assets/TypeBuilder.h"

namespace Tindle::Runtime::InterfaceSystem {

void NonDrawingGraphic::Describe(engine::TypeBuilder<NonDrawingGraphic>& type) { type.Base<engine::Graphic>(); }

}  // namespace Tindle::Runtime::InterfaceSystem
