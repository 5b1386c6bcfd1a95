/*
 * Fills a TypeRegistry with the engine's component and record types, pairing the names used in
 * files with C++ types and their members. RegisterEngineTypes is the entry point: it describes the
 * event, Behaviour, settings and audio types itself, then passes the same registry on to the
 * physics, render, interface and input registrations. Behaviour goes in before the types that name
 * it as their base. Nothing is kept here; the registry holds the result, and FieldCodec consults
 * it by typeid when a field is itself a record.
 */
#include "engine/assets/EngineTypes.h"

#include "engine/assets/ActionEvent.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Animator.h"
#include "engine/render/Bobbing.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettingsData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace engine {

namespace {
// Renderer is described ahead of the mesh, skinned and sprite renderers that name it as their
// base, and the material records ahead of Renderer.
void RegisterRenderTypes(TypeRegistry& r) {
    // The strings are the keys used in files. Renaming a C++ member only needs its pointer changed
    // here, while changing a string leaves existing files with a key that no longer matches.
    r.Record<MaterialColor>("MaterialColor").Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
    r.Record<Material>("Material").Field("shader", &Material::shader).Field("colors", &Material::colors);
    // Serves as a base: sharedMaterials is listed once here, and the renderers below list only
    // what they add to it.
    r.AbstractComponent<Renderer>("Renderer").Base<Behaviour>().Field("sharedMaterials", &Renderer::sharedMaterials);
    r.Component<MeshRenderer>("MeshRenderer").Base<Renderer>();
    // The skinned renderer lists a mesh of its own, whereas MeshRenderer lists none and the mesh
    // field sits on MeshFilter.
    r.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::mesh);
    // Names no base, unlike the renderers, so this description brings in no "enabled" property
    // from Behaviour.
    r.Component<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh).Field("vertexColor", &MeshFilter::vertexColor);
    r.Component<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size);
    r.Component<BoxCollider2D>("BoxCollider2D").Base<Behaviour>().Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
    r.Component<Animator>("Animator").Base<Behaviour>();
    // Each entry is a member pointer, so the member's declared type decides which JSON form is
    // accepted. Changing a type in the header therefore changes what files must contain, with no
    // edit here.
    r.Component<ParticleSystem>("ParticleSystem")
        .Base<Behaviour>()
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burst", &ParticleSystem::burst)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("spread", &ParticleSystem::spread)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("maxParticles", &ParticleSystem::maxParticles);
    r.Component<Bobbing>("Bobbing")
        .Base<Behaviour>()
        .Field("height", &Bobbing::height)
        .Field("period", &Bobbing::period)
        .Field("phaseParameter", &Bobbing::phaseParameter);
    r.Component<Camera>("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
    r.Component<Light>("Light").Base<Behaviour>().Field("color", &Light::color).Field("intensity", &Light::intensity);
}

void RegisterInterfaceTypes(TypeRegistry& r) {
    // Like MeshFilter, described without Behaviour as its base, so "enabled" is not among its
    // entries.
    r.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    r.Component<Canvas>("Canvas")
        .Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
    // Color and raycastTarget are listed once here for Text and Image, which name Graphic as their
    // base.
    r.AbstractComponent<Graphic>("Graphic").Base<Behaviour>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    r.Component<Text>("Text").Base<Graphic>().Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
    // Adds no field of its own; its chain of bases runs through Text and Graphic to Behaviour.
    r.Component<RichText>("RichText").Base<Text>();
    r.Component<Image>("Image").Base<Graphic>().Field("sprite", &Image::sprite);
    r.Component<Button>("Button")
        .Base<Behaviour>()
        .Field("interactable", &Button::interactable)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::onClick);
}
}  // namespace

// The helpers come last because types in them name Behaviour, which is described here.
void RegisterEngineTypes(TypeRegistry& r) {
    r.Record<PersistentCall>("PersistentCall")
        .Field("target", &PersistentCall::target)
        .Field("type", &PersistentCall::type)
        .Field("method", &PersistentCall::method);
    r.Record<ActionEvent>("ActionEvent").Field("persistentCalls", &ActionEvent::persistentCalls);
    // A property instead of a field: the value goes through enabled() and SetEnabled(), so setting
    // it from a file runs the setter instead of writing a member directly.
    r.AbstractComponent<Behaviour>("Behaviour").Property<bool>(
        "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.SetEnabled(v); });
    // The registered name differs from the C++ name, RenderSettingsData; by name it is found only
    // as "RenderSettings".
    r.Record<RenderSettingsData>("RenderSettings")
        .Field("fog", &RenderSettingsData::fog)
        .Field("fogColor", &RenderSettingsData::fogColor)
        .Field("fogStartDistance", &RenderSettingsData::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsData::fogEndDistance)
        .Field("ambientLight", &RenderSettingsData::ambientLight);

    r.Record<AudioClip>("AudioClip").Field("file", &AudioClip::file).Field("length", &AudioClip::length);
    r.Component<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
    r.Component<AudioListener>("AudioListener").Base<Behaviour>();
    RegisterPhysicsTypes(r);
    RegisterRenderTypes(r);
    RegisterInterfaceTypes(r);
    RegisterInterfaceInputTypes(r);
}

}  // namespace engine
