/*
 * Gives each object an id and a shared life block that can outlive it.
 */
#include "engine/core/Object.h"

#include "engine/core/RecyclingAllocator.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}

Object::Object()
    : life_(std::allocate_shared<LifeBlock>(RecyclingAllocator<LifeBlock>(), LifeBlock{this})),
      instanceId_(nextInstanceId++) {}

// Refs may still share the block, so its target is cleared; Ref::get then returns nullptr.
Object::~Object() { life_->target = nullptr; }

std::weak_ptr<const void> Object::LifeToken() const {
    if (!token_) token_ = std::make_shared<const bool>(true);
    return token_;
}

}  // namespace engine
