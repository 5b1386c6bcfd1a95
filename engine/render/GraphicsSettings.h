#pragma once

namespace engine {

class RenderPipelineAsset;

/// Game code's access to the render pipeline settings the engine draws with.
class GraphicsSettings {
public:
    /// The running engine's pipeline settings (see RenderPipelineAsset::OfProject).
    static RenderPipelineAsset& renderPipelineAsset();
};

}  // namespace engine
