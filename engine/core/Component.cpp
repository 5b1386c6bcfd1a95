/*
 * Answers name and tag questions from the owning object, so gameObject_ must be set before they
 * are asked.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

}  // namespace engine
