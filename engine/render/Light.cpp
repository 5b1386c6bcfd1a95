/*
 * Registers the light's colour and intensity by name, with Behaviour as base.
 */
#include "engine/render/Light.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<Behaviour>().Field("color", &Light::color).Field("intensity", &Light::intensity);
}

}  // namespace engine
