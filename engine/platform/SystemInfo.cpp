/*
 * Reads the DeviceFacts of the current engine context on each query, so an engine context must be
 * current when game code asks.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/core/EngineContext.h"

namespace engine {

namespace {
const DeviceFacts& Facts() { return EngineContext::Current().Get<DeviceFacts>(); }
}  // namespace

DeviceType SystemInfo::deviceType() { return Facts().type; }
std::string SystemInfo::deviceModel() { return Facts().model; }
std::string SystemInfo::deviceName() { return Facts().name; }

}  // namespace engine
