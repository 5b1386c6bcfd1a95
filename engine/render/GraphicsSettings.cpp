/*
 * Fetches the pipeline settings from the current engine context on each call, holding no state
 * itself.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/core/EngineContext.h"
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

RenderPipelineAsset& GraphicsSettings::renderPipelineAsset() { return EngineContext::Current().Get<RenderPipelineAsset>(); }

}  // namespace engine
