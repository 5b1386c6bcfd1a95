#include "game/presentation/vfx/VFXController.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orbel::Visual {

namespace {
const engine::Vector3 kParking{0, 0, 10};  // where free effects wait
const std::string kReturnRoutine = "ReturnAfterDuration";
}  // namespace

void VFXController::Start() {
    currentGradient = DefaultGradient;
    vfxPull.clear();
    for (VFX* vfx : VFXPullHolder->GetComponentsInChildren<VFX>()) {  // active ones only
        vfxPull.emplace_back(vfx);
        vfx->gameObject()->SetActive(false);
    }
}

void VFXController::SetVFX(const engine::Vector3& _position, VFXtypes::VFXTypes type) {
    VFX* vfx = FreeOfType(type);
    if (!vfx) {
        vfx = createVFXPool(type);
        if (!vfx) return;
        vfx->SetGradient(currentGradient);
    }
    vfx->transform()->SetPosition(_position);
    vfx->inUse = true;
    vfx->play();
    StartCoroutine(kReturnRoutine, ReturnAfterDuration(vfx));
}

VFX* VFXController::FreeOfType(VFXtypes::VFXTypes type) {
    // Every effect passed on the way is re-tinted, busy ones and other types included.
    for (const engine::Ref<VFX>& vfx : vfxPull) {
        if (!vfx) continue;
        vfx->SetGradient(currentGradient);
        if (vfx->type == type && !vfx->inUse) return vfx.get();
    }
    return nullptr;
}

engine::Routine VFXController::ReturnAfterDuration(engine::Ref<VFX> vfx) {
    co_await engine::WaitForSeconds{vfx->duration};
    if (vfx) vfxReset(vfx.get());
}

VFX* VFXController::createVFXPool(VFXtypes::VFXTypes type) {
    for (const engine::Ref<VFX>& prefab : VFXs) {
        if (!prefab || prefab->type != type) continue;
        VFX* copy = engine::Instantiate(prefab.get(), VFXPullHolder.get());
        copy->gameObject()->SetActive(false);
        vfxPull.emplace_back(copy);
        return copy;
    }
    engine::Log::Error("VFX Controller doesn`t hold prefab of type: {}", VFXtypes::Name(type));
    return nullptr;
}

void VFXController::vfxReset(VFX* vfx) {
    vfx->transform()->SetPosition(kParking);
    vfx->ResetVFX();
}

void VFXController::SetColor(const engine::Gradient& gradient) {
    currentGradient = gradient;
    for (const engine::Ref<VFX>& vfx : vfxPull)
        if (vfx) vfx->SetGradient(currentGradient);
}

void VFXController::SetColor(const engine::Color& color) {
    const engine::Color opaque(color.r, color.g, color.b, 1);  // the colour's own alpha is dropped
    SetColor(engine::Gradient({{opaque, 0}}, {{1, 0}}));
}

void VFXController::Describe(engine::TypeBuilder<VFXController>& type) {
    type.Base<engine::Behaviour>()
        .Field("VFXPullHolder", &VFXController::VFXPullHolder)
        .Field("VFXs", &VFXController::VFXs)
        .Field("DefaultGradient", &VFXController::DefaultGradient);
}

}  // namespace Orbel::Visual
