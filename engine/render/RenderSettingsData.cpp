/*
 * Binds the fog and ambient light members to their field names, for the record that
 * RegisterRenderTypes registers under the name RenderSettings.
 */
#include "engine/render/RenderSettingsData.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void RenderSettingsData::Describe(TypeBuilder<RenderSettingsData>& type) {
    type.Field("fog", &RenderSettingsData::fog)
        .Field("fogColor", &RenderSettingsData::fogColor)
        .Field("fogStartDistance", &RenderSettingsData::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsData::fogEndDistance)
        .Field("ambientLight", &RenderSettingsData::ambientLight);
}

}  // namespace engine
