/*
 * Constructor and destructor are defined here because unique_ptr needs complete Bullet types.
 */
#include "engine/physics/BodyProxy.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BodyProxy::BodyProxy() = default;
// Members are destroyed in reverse order, so body goes before compound.
BodyProxy::~BodyProxy() = default;

}  // namespace engine
