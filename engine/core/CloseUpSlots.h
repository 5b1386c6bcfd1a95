#pragma once
#include <cstddef>
#include <vector>

namespace engine {

/// Closes up a list of slots and the keys kept slot for slot beside it: the slots left empty (nullptr)
/// go with their keys, the others keep their order. For lists that clear a leaving member's slot and
/// close up later, so that a crowd leaving at once costs one pass instead of a shift each.
template <class T, class Key>
void CloseUpSlots(std::vector<T*>& slots, std::vector<Key>& keys) {
    size_t kept = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[kept] = slots[i];
        keys[kept++] = keys[i];
    }
    slots.resize(kept);
    keys.resize(kept);
}

}  // namespace engine
