/*
 * Reads parameters without creating them: a name that was never set gives false or 0, and a
 * trigger reads as a bool.
 */
#include "engine/render/Animator.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Describe(TypeBuilder<Animator>& type) { type.Base<Behaviour>(); }

}  // namespace engine
