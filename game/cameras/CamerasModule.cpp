/*
 * Names the module "cameras" and hands the engine the function that registers CameraMovement with
 * the type registry.
 */
#include "game/cameras/CamerasModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/cameras/CameraMovement.h"

namespace {
void RegisterCamerasTypes(engine::TypeRegistry& r) { r.Component<CameraMovement>("CameraMovement"); }
}  // namespace

engine::EngineModule CamerasModule() { return {"cameras", RegisterCamerasTypes, nullptr}; }
