/*
 * Finds the project's pipeline settings and guards the render scale twice: SetRenderScale clamps
 * what code passes in, while Problem reports a bad value that arrived through the described field.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"

namespace engine {

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::OfProject(AssetDatabase& assets) {
    if (!std::filesystem::exists(assets.Resolve(kProjectPath))) return std::make_shared<RenderPipelineAsset>();
    return assets.Load<RenderPipelineAsset>(kProjectPath);
}

void RenderPipelineAsset::SetRenderScale(float scale) {
    // std::clamp would let NaN through, so NaN is dropped first; 5 becomes 2.
    if (!std::isnan(scale)) renderScale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

std::optional<std::string> RenderPipelineAsset::Problem() const {
    // Written as an in-range test so that NaN, which fails both comparisons, is reported too.
    if (renderScale_ >= kMinRenderScale && renderScale_ <= kMaxRenderScale) return std::nullopt;
    return "renderScale must be from 0.1 to 2";
}

void RenderPipelineAsset::Describe(TypeBuilder<RenderPipelineAsset>& type) {
    type.Field("renderScale", &RenderPipelineAsset::renderScale_);
}

}  // namespace engine
