#pragma once

namespace engine {

/// How a collider takes part in the Bullet world.
enum class ColliderRole {
    None,           // not placed yet (or out of the simulation)
    CompoundChild,  // a child shape of its body's compound
    Static,         // a solid collision object of its own, with no body above it
    Trigger,        // a collision object of its own without contact response
};

}  // namespace engine
