#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Where the scene is heard from (usually on the camera).
class AudioListener : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

protected:
    void Enlist() override { EnlistAs<AudioListener>(); }
    void Delist() override { DelistAs<AudioListener>(); }
};

}  // namespace engine
