#pragma once
#include "engine/render/RenderSettingsData.h"

namespace engine {

/// Game code's access to the active scene's fog and ambient light (linear fog only).
class RenderSettings {
public:
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static float fogStartDistance();
    static void SetFogStartDistance(float d);
    static float fogEndDistance();
    static void SetFogEndDistance(float d);
};

}  // namespace engine
