/*
 * Ties the name of each render type to its C++ class in one TypeRegistry, plain data as records
 * and behaviours as components. The strings are the names files use, so changing one breaks the
 * files that name it, while renaming a C++ class does not.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Animator.h"
#include "engine/render/Bobbing.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "engine/render/Gradient.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettingsData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& r) {
    // The registered name is not the C++ one: RenderSettings in C++ is the static accessor class,
    // which has no fields to describe.
    r.Record<RenderSettingsData>("RenderSettings");
    r.Record<RenderPipelineAsset>("RenderPipelineAsset");
    r.Record<MaterialColor>("MaterialColor");
    r.Record<Material>("Material");
    r.Record<GradientColorKey>("GradientColorKey");
    r.Record<GradientAlphaKey>("GradientAlphaKey");
    r.Record<Gradient>("Gradient");
    // Abstract, as the base that SkinnedMeshRenderer and SpriteRenderer name in their Describe.
    r.AbstractComponent<Renderer>("Renderer");
    r.Component<MeshRenderer>("MeshRenderer");
    r.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.Component<MeshFilter>("MeshFilter");
    r.Component<SpriteRenderer>("SpriteRenderer");
    r.Component<Animator>("Animator");
    r.Component<ParticleSystem>("ParticleSystem");
    r.Component<Bobbing>("Bobbing");
    r.Component<Camera>("Camera");
    r.Component<CameraRenderData>("CameraRenderData");
    r.Component<Light>("Light");
}

}  // namespace engine
