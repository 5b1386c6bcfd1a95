#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <new>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Every block starts one header after the system's own pointer; the header's last word, right before
// the block, says whose block it is. Bullet's own aligned blocks keep the system pointer in that word,
// which is always even; ours keep an odd tag: the size class shifted up by one, with the low bit set.
constexpr std::size_t kHeader = BulletMemory::kAlignment;
constexpr std::size_t kClasses = std::bit_width(BulletMemory::kLargestClass / BulletMemory::kSmallestClass);
constexpr std::size_t kLargeClass = kClasses;  // too large for a class: back to the system when freed
static_assert(alignof(std::max_align_t) >= BulletMemory::kAlignment, "the system's blocks must be aligned enough");

std::size_t ClassOf(std::size_t size) {
    if (size <= BulletMemory::kSmallestClass) return 0;
    return static_cast<std::size_t>(std::bit_width(size - 1)) - std::bit_width(BulletMemory::kSmallestClass - 1);
}
std::size_t BytesOf(std::size_t c) { return BulletMemory::kSmallestClass << c; }

std::uintptr_t& TagOf(void* block) { return static_cast<std::uintptr_t*>(block)[-1]; }
std::uintptr_t TagFor(std::size_t c) { return (c << 1) | 1; }
bool IsOurs(std::uintptr_t tag) { return (tag & 1) != 0; }

/// A kept block holds the link to the next kept block of its class.
struct FreeBlock {
    FreeBlock* next;
};

/// Plain data, so nothing tears it down while Bullet objects held by statics free their blocks at exit;
/// kept blocks stay reachable from it.
struct Pool {
    std::atomic<bool> busy{false};
    std::array<FreeBlock*, kClasses> heads{};
    std::size_t kept = 0;
    int leases = 0;
    std::uint64_t systemAllocations = 0;
    bool routed = false;
};

constinit Pool pool;

/// Holds the pool for the scope. Bullet runs on one thread at a time, so the lock is never waited for
/// in practice; it only keeps the pool sound if that ever changes.
class PoolLock {
public:
    PoolLock() {
        while (pool.busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
    }
    ~PoolLock() { pool.busy.store(false, std::memory_order_release); }
    PoolLock(const PoolLock&) = delete;
    PoolLock& operator=(const PoolLock&) = delete;
};

// Sanitizer builds: a kept block is poisoned past its link, a block handed out past the size asked for
// (the macros do nothing elsewhere).
void Keep(FreeBlock* block, std::size_t c) {
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(FreeBlock), BytesOf(c) - sizeof(FreeBlock));
}
void HandOut(void* block, std::size_t size, std::size_t c) {
    ASAN_UNPOISON_MEMORY_REGION(block, BytesOf(c));
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + size, BytesOf(c) - size);
}

/// A new block from the system with its tag in front.
void* FromSystem(std::size_t bytes, std::uintptr_t tag) {
    void* raw = std::malloc(kHeader + bytes);
    if (!raw) return nullptr;
    {
        PoolLock lock;
        ++pool.systemAllocations;
    }
    void* block = static_cast<char*>(raw) + kHeader;
    TagOf(block) = tag;
    return block;
}

/// Bullet's own layout for alignments above ours: the system pointer in the word before the block.
void* OverAligned(std::size_t size, std::size_t alignment) {
    void* raw = std::malloc(size + sizeof(void*) + alignment - 1);
    if (!raw) return nullptr;
    {
        PoolLock lock;
        ++pool.systemAllocations;
    }
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    void* block = reinterpret_cast<void*>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
    TagOf(block) = reinterpret_cast<std::uintptr_t>(raw);
    return block;
}

void ToSystem(void* block) { std::free(static_cast<char*>(block) - kHeader); }

}  // namespace

BulletMemory::Lease::Lease() {
    PoolLock lock;
    ++pool.leases;
    if (!std::exchange(pool.routed, true)) btAlignedAllocSetCustomAligned(&BulletMemory::Allocate, &BulletMemory::Free);
}

BulletMemory::Lease::~Lease() {
    std::array<FreeBlock*, kClasses> given{};
    {
        PoolLock lock;
        if (--pool.leases > 0) return;
        given = std::exchange(pool.heads, {});
        pool.kept = 0;
    }
    for (FreeBlock* block : given) {
        while (block) {
            FreeBlock* next = block->next;
            ToSystem(block);
            block = next;
        }
    }
}

void* BulletMemory::Allocate(std::size_t size, int alignment) {
    if (static_cast<std::size_t>(alignment) > kAlignment) return OverAligned(size, static_cast<std::size_t>(alignment));
    if (size > kLargestClass) return FromSystem(size, TagFor(kLargeClass));
    const std::size_t c = ClassOf(size);
    FreeBlock* block = nullptr;
    {
        PoolLock lock;
        if ((block = pool.heads[c])) {
            pool.heads[c] = block->next;
            --pool.kept;
        }
    }
    void* handed = block ? static_cast<void*>(block) : FromSystem(BytesOf(c), TagFor(c));
    if (handed) HandOut(handed, size, c);
    return handed;
}

void BulletMemory::Free(void* block) {
    if (!block) return;
    const std::uintptr_t tag = TagOf(block);
    if (!IsOurs(tag)) return std::free(reinterpret_cast<void*>(tag));
    const std::size_t c = tag >> 1;
    if (c == kLargeClass) return ToSystem(block);
    ASAN_UNPOISON_MEMORY_REGION(block, BytesOf(c));
    {
        PoolLock lock;
        if (pool.leases > 0) {
            auto* kept = ::new (block) FreeBlock{pool.heads[c]};
            pool.heads[c] = kept;
            ++pool.kept;
            Keep(kept, c);
            return;
        }
    }
    ToSystem(block);
}

std::size_t BulletMemory::kept() {
    PoolLock lock;
    return pool.kept;
}

std::uint64_t BulletMemory::systemAllocations() {
    PoolLock lock;
    return pool.systemAllocations;
}

}  // namespace engine
