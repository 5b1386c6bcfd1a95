#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// An allocator that keeps single blocks it is given back and hands them out again, so that small
/// blocks made and freed all the time (the life blocks of objects coming and going) cost no heap
/// allocation once play is steady. Blocks of more than one element go to the heap as usual. Sanitizer
/// builds use the heap for everything, so that a use after free is still caught.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}  // NOLINT: rebinding, as allocators do

    T* allocate(size_t n) {
        std::vector<T*>& spare = Spare().blocks;
        if (n != 1 || kSanitized || spare.empty()) return std::allocator<T>().allocate(n);
        T* block = spare.back();
        spare.pop_back();
        return block;
    }

    void deallocate(T* block, size_t n) {
        if (n != 1 || kSanitized) return std::allocator<T>().deallocate(block, n);
        Spare().blocks.push_back(block);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const { return true; }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kSanitized = true;
#else
    static constexpr bool kSanitized = false;
#endif
#else
    static constexpr bool kSanitized = false;
#endif

    struct SpareBlocks {
        std::vector<T*> blocks;
    };
    /// Never destroyed: blocks are given back until the very end of the process, also by statics that
    /// go after the thread's own objects.
    static SpareBlocks& Spare() {
        thread_local SpareBlocks* spare = new SpareBlocks;
        return *spare;
    }
};

}  // namespace engine
