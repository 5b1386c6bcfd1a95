#include "engine/core/Object.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}

Object::Object()
    : life_(std::make_shared<LifeBlock>(LifeBlock{this})),
      token_(std::make_shared<const bool>(true)),
      instanceId_(nextInstanceId++) {}

Object::~Object() { life_->target = nullptr; }

}  // namespace engine
