/*
 * Registers a camera's render type and overlay stack under the names by which the type builder
 * knows them.
 */
#include "engine/render/CameraRenderData.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraRenderData::Describe(TypeBuilder<CameraRenderData>& type) {
    type.Field("renderType", &CameraRenderData::renderType).Field("cameraStack", &CameraRenderData::cameraStack);
}

}  // namespace engine
