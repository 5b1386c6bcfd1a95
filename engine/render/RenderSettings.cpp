/*
 * Forwards each static getter and setter to the RenderSettingsData of the current EngineContext
 * and holds no state itself.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EngineContext.h"
#include "engine/render/RenderSettingsData.h"

namespace engine {

namespace {
// Looked up anew on each call, so a change of the current context takes effect at the next access.
RenderSettingsData& Data() { return EngineContext::Current().Get<RenderSettingsData>(); }
}  // namespace

bool RenderSettings::fog() { return Data().fog; }
void RenderSettings::SetFog(bool on) { Data().fog = on; }
Color RenderSettings::fogColor() { return Data().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { Data().fogColor = c; }
float RenderSettings::fogStartDistance() { return Data().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { Data().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return Data().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { Data().fogEndDistance = d; }

}  // namespace engine
