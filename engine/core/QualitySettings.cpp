/*
 * Reads and writes the vSyncCount held in the current context's application settings.
 */
#include "engine/core/QualitySettings.h"

#include <stdexcept>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/EngineContext.h"

namespace engine {

int QualitySettings::vSyncCount() { return EngineContext::Current().applicationSettings().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) {
    // Throws before storing, so a rejected count such as 5 leaves the earlier setting in place.
    if (count < 0 || count > 4) throw std::out_of_range("vSyncCount must be 0..4");
    EngineContext::Current().applicationSettings().vSyncCount = count;
}

}  // namespace engine
