/*
 * Hands each placement to the running tween system, which checks both handles and links the tween
 * in; with no system running the answer is false and nothing is placed.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

bool Sequence::Append(const Tween& tween) const {
    TweenSystem* system = TweenSystem::Find();
    return system && system->Append(*this, tween);
}

bool Sequence::Join(const Tween& tween) const {
    TweenSystem* system = TweenSystem::Find();
    return system && system->Join(*this, tween);
}

bool Sequence::Insert(float seconds, const Tween& tween) const {
    TweenSystem* system = TweenSystem::Find();
    return system && system->Insert(*this, seconds, tween);
}

}  // namespace engine
