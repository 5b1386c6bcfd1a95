#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

/// Bullet's heap. Bullet makes and frees small blocks all through a match (collision algorithms and
/// their pair caches, contact manifolds, arrays, a traversal stack in every compound against compound
/// test), so its allocations are routed here: a freed block is kept on a free list of its size class
/// (powers of two from 16 bytes to 64 KiB) and handed to the next request of that class. Once as many
/// blocks of a class have been alive at once as a match ever needs, Bullet stops reaching the system.
///
/// Keeping blocks is tied to the physics worlds: each holds a Lease. While no lease is held, blocks go
/// back to the system as they are freed, and the last lease to go gives back every kept block.
/// The routing itself is installed by the first lease and stays for the life of the process, because a
/// block handed out here must come back here; a block Bullet allocated before that, in its own way, is
/// recognised when freed and given back to the system. Larger blocks, and blocks aligned to more than
/// 16 bytes, come from the system each time. Safe to use from several threads.
///
/// In sanitizer builds a kept block is poisoned past its free-list link, and the unused end of a block
/// handed out is poisoned too, so that Bullet touching freed memory or writing past a block is still
/// reported.
class BulletMemory {
public:
    /// Kept blocks stay for reuse while at least one lease is alive.
    class Lease {
    public:
        Lease();
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
    };

    /// What Bullet calls (through btAlignedAlloc and btAlignedFree once a lease has routed it here).
    static void* Allocate(std::size_t size, int alignment);
    static void Free(void* block);

    /// Blocks kept for reuse.
    static std::size_t kept();
    /// Blocks this allocator has taken from the system so far, over the life of the process.
    static std::uint64_t systemAllocations();

    static constexpr std::size_t kSmallestClass = 16;
    static constexpr std::size_t kLargestClass = 64 * 1024;
    static constexpr std::size_t kAlignment = 16;  // of every block served from a class
};

}  // namespace engine
