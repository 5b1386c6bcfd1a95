#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// The component as a T (a component class or an interface it implements), or nullptr: what
/// dynamic_cast<T*> gives, without its walk of the class hierarchy and its comparisons of type names on
/// every call. The answer for each concrete type is worked out once by dynamic_cast and then found by the
/// address of the type's type_info; the engine's component classes use no virtual base classes, so the
/// pointer adjustment is the same for every object of one concrete type.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;  // kNotA: not a T
    };
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::vector<Known> known;  // one entry per concrete type met, a few dozen at most
    const std::type_info* type = &typeid(*c);
    for (const Known& k : known)
        if (k.type == type) return k.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + k.offset);
    T* t = dynamic_cast<T*>(c);
    known.push_back({type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA});
    return t;
}

}  // namespace engine
