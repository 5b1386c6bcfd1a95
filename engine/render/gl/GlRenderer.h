#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/MathTypes.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/OffscreenTarget.h"
#include "engine/render/gl/Screenshot.h"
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

/// Draws the loaded scenes each frame and shows them in the window. Each enabled base camera, in
/// hierarchy order, clears the scene target to its background and draws its view, then the overlay
/// cameras of its stack draw theirs over it (see CameraRenderData). A view holds the active, enabled mesh
/// renderers on layers the camera sees, sub-mesh by sub-mesh (the sub-mesh's material "_BaseColor" times
/// the vertex colour, a highlight in the channel-2 specular colour, one directional light, ambient, linear
/// fog), particles and world-space canvases as billboards. The scene
/// target has the window's size times the render scale of the pipeline settings (RenderPipelineAsset) and
/// is scaled up onto the frame, which has the window's size; at a scale of 1 the views are drawn straight
/// into the frame. Screen-space canvases, scaled from their reference width, go over it at that full size.
/// The frame is the window's back buffer, or an off-screen target copied to it where the window's
/// framebuffer has no depth buffer (a browser canvas). Keeps the engine's screen size equal to the window's
/// drawable size. Needs the window's GL context to be current for its whole life.
class GlRenderer : public EngineSystem {
public:
    /// Throws when the font cannot be read or a shader does not build.
    GlRenderer(RenderSurface& window, const std::string& fontPath);

    /// Renders and presents the frame.
    void EndFrame() override;
    /// Draws the loaded scenes into the frame (without presenting).
    void Render();
    /// Draws the loaded scenes into the frame and reads it back at the window's drawable size: the frame that
    /// EndFrame showed last, as long as nothing changed since (the back buffer keeps nothing after a swap).
    Screenshot Capture();

private:
    struct Scene3D;
    /// Makes the frame the draw target, at the window's drawable size.
    void BindFrame();
    GLuint FrameBuffer() const { return drawsIntoWindow_ ? 0 : frame_.framebuffer(); }
    void Gather(Scene3D& scene) const;
    /// Draws the cameras' views at the pipeline's render scale into the frame, which is left bound.
    void DrawScene(const Scene3D& scene);
    void DrawCameras(const Scene3D& scene);
    void DrawScreenCanvases(const Scene3D& scene);
    void DrawView(const Scene3D& scene, const Camera& camera);
    void DrawMeshes(const Scene3D& scene, const Camera& camera);
    void DrawParticles(const Scene3D& scene, const Camera& camera);
    void DrawWorldCanvas(const Canvas& canvas, const Camera& camera);
    void DrawScreenCanvas(const Canvas& canvas);
    void LayoutChildren(const GameObject& parent, const UiRect& rect, const UiFrame& frame);
    void AddGraphics(const GameObject& object, const UiRect& rect, const UiFrame& frame);
    /// The texture of an Image's sprite, or 0 to draw its colour.
    GLuint SpriteOf(const Graphic& graphic);

    RenderSurface& window_;
    ShaderProgram lit_;          // meshes without specular colours
    ShaderProgram litSpecular_;  // meshes with them
    ShaderProgram ui_;
    GlyphAtlas atlas_;
    UiBatch batch_;
    SpriteCache sprites_;
    OffscreenTarget scene_;  // the cameras' views at the render scale; unused at the window's own size
    OffscreenTarget frame_;  // the frame where the window's framebuffer cannot hold it; else unused
    bool drawsIntoWindow_;   // the window's framebuffer has a depth buffer, so the frame is drawn there
    GlMeshCache meshes_;
};

}  // namespace engine
