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
/// address of the type's type_info in a small hash table of T's own; the engine's component classes use
/// no virtual base classes, so the pointer adjustment is the same for every object of one concrete type.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    struct Known {
        const std::type_info* type = nullptr;  // nullptr: a free slot
        std::ptrdiff_t offset = 0;             // kNotA: not a T
    };
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    // Open addressing with linear probing, at most half full: a lookup is nearly always one probe.
    thread_local std::vector<Known> table(16);
    thread_local size_t used = 0;
    const auto slotOf = [](const std::type_info* type, size_t size) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 4) * 0x9e3779b97f4a7c15ull) & (size - 1);
    };
    const std::type_info* type = &typeid(*c);
    size_t slot = slotOf(type, table.size());
    for (; table[slot].type; slot = (slot + 1) & (table.size() - 1))
        if (table[slot].type == type)
            return table[slot].offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + table[slot].offset);
    T* t = dynamic_cast<T*>(c);
    table[slot] = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA};
    if (2 * ++used > table.size()) {
        std::vector<Known> grown(2 * table.size());
        for (const Known& k : table) {
            if (!k.type) continue;
            size_t s = slotOf(k.type, grown.size());
            while (grown[s].type) s = (s + 1) & (grown.size() - 1);
            grown[s] = k;
        }
        table.swap(grown);
    }
    return t;
}

}  // namespace engine
