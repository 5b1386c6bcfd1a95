#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"

namespace engine {

/// Settings of the render pipeline that the renderer reads every frame. The render scale is the factor by
/// which the window's pixel size is multiplied to give the resolution the 3D scene (every camera, overlay
/// cameras included, with world-space canvases and particles) is drawn at before it is scaled up to the
/// window; screen-space interface is always drawn at the window's full size.
///
/// The engine draws with one of them, GraphicsSettings::renderPipelineAsset(): the file
/// config/RenderPipeline.asset.json of the assets when there is one (so components naming that file share
/// it), else one with the defaults. The scale it starts from is the file's own setting.
class RenderPipelineAsset : public DataAsset {
public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;
    static constexpr const char* kProjectPath = "config/RenderPipeline.asset.json";

    /// The project's pipeline settings: kProjectPath loaded through `assets` (throws LoadError when it is
    /// bad), or the defaults when the assets have no such file.
    static std::shared_ptr<RenderPipelineAsset> OfProject(AssetDatabase& assets);

    float renderScale() const { return renderScale_; }
    /// Sets the scale, limited to kMinRenderScale..kMaxRenderScale (a value that is not a number leaves it).
    void SetRenderScale(float scale);

    std::optional<std::string> Problem() const override;
    static void Describe(TypeBuilder<RenderPipelineAsset>& type);

private:
    float renderScale_ = 1;
};

}  // namespace engine
