/*
 * Draws each frame from the components registered in the current World. EndFrame and Capture both
 * go through Render, which gathers a Scene3D, draws the cameras, lays the screen-space canvases on
 * top and then drops the device copies of dead meshes. Meshes are drawn by the two lit programs,
 * while particles and interface collect quads in batch_, which each pass flushes with the
 * interface program. The result lands in the window's framebuffer when that has a usable depth
 * buffer, otherwise in frame_, which EndFrame copies to the window.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/RenderSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettingsData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Interface colours blend over the frame; the frame's alpha stays opaque so screenshots are too.
void EnableUiBlending() {
    glEnable(GL_BLEND);
    // Alpha takes the source at full weight: 0.3 over an opaque frame gives 0.3 + 1 * 0.7 = 1,
    // where the colour factors would give 0.09 + 0.7 = 0.79.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A nested canvas that is switched off hides everything under it.
bool HiddenCanvas(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && !canvas->enabled();
}

// A graphic's colour as drawn: tinted by the button on its object and faded by the canvas renderer
// alphas of its object and of every parent.
Color DrawnColor(const Graphic& graphic) {
    Color color = graphic.color;
    if (const auto* button = graphic.GetComponent<Button>(); button && button->enabled())
        color = color * button->tint();
    // Starts at the graphic's own transform, and the alphas multiply: 0.5 on the object and 0.5 on
    // a parent leave a quarter.
    for (const Transform* t = graphic.transform(); t; t = t->parent())
        if (const auto* renderer = t->gameObject()->GetComponent<CanvasRenderer>()) color.a *= renderer->GetAlpha();
    return color;
}

// The mesh a renderer draws and the streams that override its own (MeshRenderer only); null when none.
const Mesh* DrawnMesh(const Renderer& renderer, const Mesh*& streams) {
    streams = nullptr;
    // A skinned renderer carries its own mesh and needs no MeshFilter; the others draw the
    // filter's mesh, and none without a filter.
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh.get();
    const auto* filter = renderer.GetComponent<MeshFilter>();
    if (!filter) return nullptr;
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(&renderer)) streams = plain->additionalVertexStreams.get();
    return filter->sharedMesh.get();
}

// Whether the window's own framebuffer (bound now) has a depth buffer that the frame can be drawn with.
bool WindowHasDepth() {
    GLint type = GL_NONE, bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Asking for the size of an attachment that is not there is a GL error, so bits then stays 0
    // and the frame is drawn off-screen.
    if (type != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 16;
}

bool IsOverlay(const Camera& camera) {
    const auto* data = camera.GetComponent<CameraRenderData>();
    // A camera without CameraRenderData counts as a base camera.
    return data && data->renderType == CameraRenderData::RenderType::Overlay;
}

// The overlay cameras that draw over a base camera's image: its stack's enabled overlay cameras, in order.
std::vector<const Camera*> OverlaysOf(const Camera& base) {
    std::vector<const Camera*> overlays;
    if (const auto* data = base.GetComponent<CameraRenderData>())
        for (const Ref<Camera>& camera : data->cameraStack)
            if (camera && camera->isActiveAndEnabled() && IsOverlay(*camera)) overlays.push_back(camera.get());
    return overlays;
}
}  // namespace

// What one Render draws, gathered once and shared by all its cameras. It holds raw pointers to
// components and meshes, so it must not outlive that call.
struct GlRenderer::Scene3D {
    struct Item {  // sub-meshes of a renderer that follow one another and draw in the same colour
        const Mesh* mesh;
        const Mesh* streams;
        int firstSubMesh;
        int subMeshCount;
        Matrix4x4 model;
        Color color;  // of the sub-mesh's material
        int layer;
    };
    std::vector<Item> items;
    std::vector<const Camera*> cameras;  // enabled ones, in hierarchy order
    const Light* light = nullptr;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<const Canvas*> canvases;
};

GlRenderer::GlRenderer(RenderSurface& window, const std::string& fontPath)
    : window_(window),
      lit_(GlShaders::kLitVertex, GlShaders::kLitFragment),
      litSpecular_(GlShaders::kLitVertex, GlShaders::kLitFragment, GlShaders::kSpecular),
      ui_(GlShaders::kUiVertex, GlShaders::kUiFragment),
      atlas_(fontPath),
      drawsIntoWindow_(WindowHasDepth()) {
    Screen::SetSize(window_.drawableWidth(), window_.drawableHeight());
}

void GlRenderer::EndFrame() {
    Render();
    // Swapping presents framebuffer 0, so an off-screen frame has to be copied there first.
    if (!drawsIntoWindow_) frame_.BlitInto(0, Screen::width(), Screen::height());
    window_.SwapBuffers();
}

Screenshot GlRenderer::Capture() {
    // Renders afresh and reads before any swap, since the contents of a window's back buffer are
    // undefined after one.
    Render();
    return Screenshot::Capture(FrameBuffer(), Screen::width(), Screen::height());
}

void GlRenderer::BindFrame() {
    if (!drawsIntoWindow_) return frame_.Bind(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Binding a framebuffer does not change the viewport, which may still have another target's
    // size.
    glViewport(0, 0, Screen::width(), Screen::height());
}

void GlRenderer::Gather(Scene3D& scene) const {
    // What registered itself, not a walk of the scene; the few cameras, lights and canvases are put in hierarchy
    // order, meshes and particles are drawn in creation order (depth decides what is in front).
    World& world = EngineContext::Current().world();
    for (const Renderer* renderer : ComponentRegistry<Renderer>::Of(world).items()) {
        const Mesh* streams = nullptr;
        const Mesh* mesh = DrawnMesh(*renderer, streams);
        if (!mesh) continue;
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        for (int i = 0; i < mesh->subMeshCount(); ++i) {
            const Material* material = renderer->SubMeshMaterial(i);
            // A renderer with no material, or an empty slot in its list, draws white.
            const Color color = material ? material->color() : Color::white();
            // Sub-mesh 0 always adds an item, so for i > 0 the last item belongs to this renderer;
            // without that test a sub-mesh could be merged into another mesh's item. Colours red,
            // red, blue give the ranges (0, 2) and (2, 1), as first sub-mesh and count.
            if (i > 0 && scene.items.back().color == color)
                ++scene.items.back().subMeshCount;
            else
                scene.items.push_back({mesh, streams, i, 1, model, color, renderer->gameObject()->layer()});
        }
    }
    const auto& cameras = ComponentRegistry<Camera>::Of(world).items();
    // Copied out, so that sorting leaves the registry's own order alone.
    scene.cameras.assign(cameras.begin(), cameras.end());
    std::sort(scene.cameras.begin(), scene.cameras.end(),
              [](const Camera* a, const Camera* b) { return HierarchyOrder::Before(*a, *b); });
    // One light serves the whole scene, the first in hierarchy order; DrawMeshes copes with there
    // being none.
    scene.light = HierarchyOrder::First<Light>(ComponentRegistry<Light>::Of(world).items(), [](const Light&) { return true; });
    for (const ParticleSystem* particles : ComponentRegistry<ParticleSystem>::Of(world).items()) scene.particleSystems.push_back(particles);
    for (const Canvas* canvas : ComponentRegistry<Canvas>::Of(world).items())
        if (RectLayout::RootCanvas(*canvas) == canvas) scene.canvases.push_back(canvas);  // nested ones are drawn with their root
    std::sort(scene.canvases.begin(), scene.canvases.end(),
              [](const Canvas* a, const Canvas* b) { return HierarchyOrder::Before(*a, *b); });
}

void GlRenderer::Render() {
    // Read again for each frame, so a resized window takes effect before anything is laid out or
    // sized from Screen.
    Screen::SetSize(window_.drawableWidth(), window_.drawableHeight());
    Scene3D scene;
    Gather(scene);
    glActiveTexture(GL_TEXTURE0);
    atlas_.Bind();
    DrawScene(scene);
    DrawScreenCanvases(scene);
    // Comes last because the meshes returned by meshes_.Bind stay valid only until DropDead.
    meshes_.DropDead();
}

void GlRenderer::DrawScene(const Scene3D& scene) {
    const float scale = EngineContext::Current().Get<RenderPipelineAsset>().renderScale();
    // Rounds to the nearest pixel but never below 1, so the target cannot be empty: 1920 at 0.5
    // gives 960, and 3 at 0.1 rounds to 0 and becomes 1.
    const auto scaled = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    const int width = scaled(Screen::width()), height = scaled(Screen::height());
    // Compares pixels, not the scale with 1, so a scale that rounds to the window's size also
    // skips the extra target and the copy.
    if (width == Screen::width() && height == Screen::height()) {
        BindFrame();
        DrawCameras(scene);
        return;
    }
    scene_.Bind(width, height);
    DrawCameras(scene);
    BindFrame();  // (re-)allocates the off-screen frame at the window's size before the copy
    scene_.BlitInto(FrameBuffer(), Screen::width(), Screen::height());
}

void GlRenderer::DrawCameras(const Scene3D& scene) {
    // Clears to black even when there is no base camera, so an old image does not show through.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* base : scene.cameras) {
        if (IsOverlay(*base)) continue;
        const Color clear = base->backgroundColor;
        glClearColor(clear.r, clear.g, clear.b, 1);
        // A clear covers the whole target, so each base camera replaces the image of the one
        // before it and the last in hierarchy order is what remains.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawView(scene, *base);
        for (const Camera* overlay : OverlaysOf(*base)) {
            // Only depth is cleared: the base camera's colours stay, but its geometry can no
            // longer hide what the overlay draws.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawView(scene, *overlay);
        }
    }
}

void GlRenderer::DrawScreenCanvases(const Scene3D& scene) {
    std::vector<const Canvas*> overlays;
    std::copy_if(scene.canvases.begin(), scene.canvases.end(), std::back_inserter(overlays),
                 [](const Canvas* c) { return c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay; });
    // The stable sort keeps hierarchy order among equal values: canvases A, B, C with orders 1, 0,
    // 1 draw as B, A, C. Later ones cover earlier ones, as no depth test is used.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : overlays) DrawScreenCanvas(*canvas);
}

void GlRenderer::DrawView(const Scene3D& scene, const Camera& camera) {
    // Opaque meshes go first, because particles and world canvases blend over them and test
    // against their depth without writing any.
    DrawMeshes(scene, camera);
    DrawParticles(scene, camera);
    for (const Canvas* canvas : scene.canvases)
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace && camera.Sees(canvas->gameObject()->layer()))
            DrawWorldCanvas(*canvas, camera);
}

void GlRenderer::DrawMeshes(const Scene3D& scene, const Camera& camera) {
    // Set in full for each view, since interface passes leave blending on and may leave the depth
    // test off.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const RenderSettingsData& settings = EngineContext::Current().Get<RenderSettingsData>();
    const Light* light = scene.light;
    // Uniforms belong to a program, so both need this camera's values before either draws. The
    // order matters too: lit_ has to come last to match the start value of used.
    for (const ShaderProgram* program : {&litSpecular_, &lit_}) {
        program->Use();
        program->Set("uViewProjection", camera.projectionMatrix() * camera.worldToCameraMatrix());
        program->Set("uCameraPosition", camera.transform()->position());
        program->Set("uAmbient", Rgb(settings.ambientLight));
        program->Set("uFog", settings.fog ? 1 : 0);
        program->Set("uFogColor", Rgb(settings.fogColor));
        program->Set("uFogStart", settings.fogStartDistance);
        program->Set("uFogEnd", settings.fogEndDistance);
        // With no light the colour is zero; the direction is then just a valid unit vector, and
        // only ambient light remains.
        program->Set("uLightDirection", light ? glm::normalize(light->transform()->forward()) : Vector3(0, -1, 0));
        program->Set("uLightColor", light ? Rgb(light->color) * light->intensity : Vector3(0));
    }
    const ShaderProgram* used = &lit_;  // in use after the loop above
    for (const Scene3D::Item& item : scene.items) {
        if (!camera.Sees(item.layer)) continue;
        const GlMeshCache::Bound bound = meshes_.Bind(*item.mesh, item.streams);
        // Chosen per item by the stream really bound, which may come from the overriding mesh; Use
        // is called only when the choice changes.
        const ShaderProgram* program = bound.specular ? &litSpecular_ : &lit_;
        if (program != used) program->Use();
        used = program;
        program->Set("uModel", item.model);
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a
        // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals.
        program->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        program->Set("uColor", Vector4(item.color.r, item.color.g, item.color.b, item.color.a));
        bound.mesh.DrawSubMeshes(item.firstSubMesh, item.subMeshCount);
    }
}

// Particles are squares facing the camera, blended over the opaque scene without hiding one another. They
// take the fog on the CPU, per particle, so the interface program draws them.
void GlRenderer::DrawParticles(const Scene3D& scene, const Camera& camera) {
    if (scene.particleSystems.empty()) return;
    const RenderSettingsData& settings = EngineContext::Current().Get<RenderSettingsData>();
    const Transform& eye = *camera.transform();
    // A unit square about the origin; the frame's axes carry the size, so a particle of size 2
    // reaches 1 unit to each side of its position.
    const UiRect unit{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    for (const ParticleSystem* system : scene.particleSystems) {
        if (!camera.Sees(system->gameObject()->layer())) continue;
        for (const ParticleSystem::Particle& p : system->particles()) {
            Color color = system->ColorOf(p);
            if (settings.fog) {
                // Keeps the divisor above zero when the fog's start and end coincide or are
                // swapped.
                const float range = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-4f);
                // The share of the particle's own colour that is left: with fog from 0 to 300 and
                // a distance of 75, 225 / 300 = 0.75. It is 1 up to the start and 0 from the end
                // on.
                const float visible = std::clamp((settings.fogEndDistance - glm::distance(p.position, eye.position())) / range, 0.0f, 1.0f);
                const float alpha = color.a;
                color = Color::Lerp(settings.fogColor, color, visible);
                // Puts the particle's own alpha back, so fog changes its colour but not its
                // opacity.
                color.a = alpha;
            }
            const float size = system->SizeOf(p);
            // Both corners use the same texture coordinate, so the whole square samples one spot
            // of the atlas.
            batch_.Add({p.position, eye.right() * size, eye.up() * size}, {unit, atlas_.solidUv(), atlas_.solidUv()}, color);
        }
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    EnableUiBlending();
    // Flushed while this camera's matrix and depth state apply, since the next pass adds to the
    // same batch_.
    batch_.Flush(ui_, camera.projectionMatrix() * camera.worldToCameraMatrix(), atlas_.texture());
    // glClear obeys the depth mask, so leaving it off would make the next camera's depth clear do
    // nothing.
    glDepthMask(GL_TRUE);
}

// Each graphic of a world-space canvas faces the camera at its object's position, sized by its scale.
void GlRenderer::DrawWorldCanvas(const Canvas& canvas, const Camera& camera) {
    const Transform& eye = *camera.transform();
    // Only direct children are drawn here, with no descent into theirs, unlike LayoutChildren.
    for (const Transform* child : canvas.transform()->children()) {
        const GameObject& object = *child->gameObject();
        const auto* rect = object.GetComponent<RectTransform>();
        if (!object.activeInHierarchy() || !rect || HiddenCanvas(object)) continue;
        const Vector3 scale = child->lossyScale();
        const UiFrame frame{child->position(), eye.right() * scale.x, eye.up() * scale.y};
        // The rectangle is laid out around the pivot, which falls on the object's position: a size
        // of 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
        AddGraphics(object, {-rect->sizeDelta * rect->pivot, rect->sizeDelta * (Vector2(1) - rect->pivot)}, frame);
    }
    glEnable(GL_DEPTH_TEST);
    // Nearer meshes still hide the canvas through the depth test, but its blended quads leave no
    // depth behind to hide later ones.
    glDepthMask(GL_FALSE);
    EnableUiBlending();
    batch_.Flush(ui_, camera.projectionMatrix() * camera.worldToCameraMatrix(), atlas_.texture());
    glDepthMask(GL_TRUE);
}

// Screen-space canvases span the frame; one canvas unit is frame width / reference width pixels.
void GlRenderer::DrawScreenCanvas(const Canvas& canvas) {
    const Vector2 pixels(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A frame of 1920 by 1080 with a reference width of 960 gives 2 pixels per unit, so the root
    // rectangle is 960 by 540 units. Only the width sets the scale; the height in units follows
    // from the frame's shape.
    const float unit = pixels.x / canvas.referenceResolution.x;
    LayoutChildren(*canvas.gameObject(), {{0, 0}, pixels / unit}, {Vector3(0), Vector3(unit, 0, 0), Vector3(0, unit, 0)});
    // Interface covers the scene whatever its depth, so drawing order alone decides what is in
    // front.
    glDisable(GL_DEPTH_TEST);
    EnableUiBlending();
    // One unit of this projection is one pixel, with the origin at the bottom left and y upwards,
    // matching the frame passed to LayoutChildren.
    batch_.Flush(ui_, glm::ortho(0.0f, pixels.x, 0.0f, pixels.y, -1.0f, 1.0f), atlas_.texture());
}

void GlRenderer::LayoutChildren(const GameObject& parent, const UiRect& rect, const UiFrame& frame) {
    for (const Transform* child : parent.transform()->children()) {
        const GameObject& object = *child->gameObject();
        // Skipping the object skips everything below it as well, as the recursion is never
        // reached.
        if (!object.activeInHierarchy() || HiddenCanvas(object)) continue;
        const auto* layout = object.GetComponent<RectTransform>();
        // An object without a RectTransform is transparent to layout: its children get the
        // parent's rectangle and frame unchanged.
        const UiRect own = layout ? UiRect::Of(*layout, rect) : rect;
        const UiFrame placed =
            layout ? frame.ScaledAbout(own.PointAt(layout->pivot), Vector2(child->localScale())) : frame;
        // The object's own graphics enter the batch ahead of its children's.
        AddGraphics(object, own, placed);
        LayoutChildren(object, own, placed);
    }
}

void GlRenderer::AddGraphics(const GameObject& object, const UiRect& rect, const UiFrame& frame) {
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->enabled() || graphic->drawsNothing()) continue;
        const Color color = DrawnColor(*graphic);
        if (color.a <= 0) continue;  // blends to nothing: a clear full-screen touch area would cost a whole pass
        if (const auto* rich = dynamic_cast<const RichText*>(graphic)) {
            std::vector<size_t> sources;
            const std::vector<Color> colors = rich->CharacterColors();
            // Fills sources with the character each quad came from, so quads can find their
            // colours even where their numbering differs from that of the characters.
            const auto quads = TextLayout::Layout(atlas_, rich->PlainText(), static_cast<float>(rich->fontSize), rich->alignment, rect, &sources);
            for (size_t i = 0; i < quads.size(); ++i) {
                // White is the neutral factor, so a quad without a run colour keeps the graphic's
                // colour.
                const Color run = sources[i] < colors.size() ? colors[sources[i]] : Color::white();
                batch_.Add(frame, quads[i], Color(color.r * run.r, color.g * run.g, color.b * run.b, color.a * run.a));
            }
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            for (const UiQuad& q : TextLayout::Layout(atlas_, text->text, static_cast<float>(text->fontSize), text->alignment, rect))
                batch_.Add(frame, q, color);
        } else if (const GLuint sprite = SpriteOf(*graphic)) {
            // The v coordinate runs from 1 at the lower corner to 0 at the upper one, which puts
            // the texture's v = 0 edge at the top of the rectangle.
            batch_.Add(frame, {rect, {0, 1}, {1, 0}}, color, sprite);
        } else {
            // Also reached by an Image whose sprite is empty or whose lookup gave 0; it is drawn
            // as a plain rectangle in its colour.
            batch_.Add(frame, {rect, atlas_.solidUv(), atlas_.solidUv()}, color);
        }
    }
}

GLuint GlRenderer::SpriteOf(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    // GL never uses 0 as the name of a texture object, so it can stand for no sprite.
    return image && !image->sprite.empty() ? sprites_.Find(EngineContext::Current().Get<AssetDatabase>(), image->sprite) : 0;
}

}  // namespace engine
