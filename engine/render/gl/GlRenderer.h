#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/OffscreenTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/SpriteCache.h"
#include "engine/render/gl/UiBatch.h"
#include "engine/render/gl/UiFrame.h"
#include "engine/render/gl/UiRect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class Light;
class RenderSurface;

/// Draws the loaded scenes each frame into an off-screen target and shows it in the window. Each
/// enabled base camera, in hierarchy order, clears the target to its background and draws its view, then
/// the overlay cameras of its stack draw theirs over it (see CameraRenderData). A view holds the active,
/// enabled mesh renderers on layers the camera sees (material "_BaseColor" times the mesh's vertex
/// colour, one directional light, ambient, linear fog), particles and world-space canvases as
/// billboards. Screen-space canvases, scaled from their reference width, go over everything. Keeps the engine's screen size equal to the
/// window's drawable size. Needs the window's GL context to be current for its whole life.
class GlRenderer : public EngineSystem {
public:
    /// Throws when the font cannot be read or a shader does not build.
    GlRenderer(RenderSurface& window, const std::string& fontPath);

    /// Renders and presents the frame.
    void EndFrame() override;
    /// Draws the loaded scenes into the off-screen target (without presenting).
    void Render();
    /// The last frame drawn.
    const OffscreenTarget& target() const { return target_; }

    /// Off-screen resolution relative to the window's drawable size.
    float renderScale = 1;

private:
    struct Scene3D;
    void Gather(Scene3D& scene) const;
    void DrawView(const Scene3D& scene, const Camera& camera);
    void DrawMeshes(const Scene3D& scene, const Camera& camera);
    void DrawParticles(const Scene3D& scene, const Camera& camera);
    void DrawWorldCanvas(const Canvas& canvas, const Camera& camera);
    void DrawScreenCanvas(const Canvas& canvas);
    void LayoutChildren(const GameObject& parent, const UiRect& rect, const UiFrame& frame);
    void AddGraphics(const GameObject& object, const UiRect& rect, const UiFrame& frame);
    const GlMesh& Mesh(const std::string& name);
    /// The texture of an Image's sprite, or 0 to draw its colour.
    GLuint SpriteOf(const Graphic& graphic);

    RenderSurface& window_;
    ShaderProgram lit_;
    ShaderProgram ui_;
    GlyphAtlas atlas_;
    UiBatch batch_;
    SpriteCache sprites_;
    OffscreenTarget target_;
    std::unordered_map<std::string, std::unique_ptr<GlMesh>> meshes_;
};

}  // namespace engine
