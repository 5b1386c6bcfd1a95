/*
 * Defines the constructor and destructor where the Bullet types are complete, as deleting the
 * proxy's unique_ptr members requires.
 */
#include "engine/physics/ColliderProxy.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ColliderProxy::ColliderProxy() = default;
ColliderProxy::~ColliderProxy() = default;

}  // namespace engine
