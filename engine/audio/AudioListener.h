#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// Where the scene is heard from (usually on the camera).
class AudioListener : public Behaviour {};

}  // namespace engine
