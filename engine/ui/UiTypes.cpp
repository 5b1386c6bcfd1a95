#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/joystick/Joystick.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RegisterInterfaceInputTypes(TypeRegistry& r) {
    r.Component<CanvasRenderer>("CanvasRenderer");
    r.Component<Joystick>("Joystick")
        .Base<Behaviour>()
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

}  // namespace engine
