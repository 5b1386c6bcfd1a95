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
// which is always even; ours keep an odd tag: the size class shifted left by one, with the low bit set.
constexpr std::size_t kHeader = BulletMemory::kAlignment;
constexpr std::size_t kBulletClasses = std::bit_width(BulletMemory::kLargestClass / BulletMemory::kSmallestClass);
constexpr std::size_t kLargeClass = kBulletClasses;  // too large for a class: back to the system when freed

std::size_t ClassFor(std::size_t size) {
    if (size <= BulletMemory::kSmallestClass) return 0;
    return static_cast<std::size_t>(std::bit_width(size - 1)) - std::bit_width(BulletMemory::kSmallestClass - 1);
}
std::size_t ClassSize(std::size_t c) { return BulletMemory::kSmallestClass << c; }

std::uintptr_t& TagOf(void* block) { return static_cast<std::uintptr_t*>(block)[-1]; }
std::uintptr_t TagFor(std::size_t c) { return (c << 1) | 1; }
bool IsOurs(std::uintptr_t tag) { return (tag & 1) != 0; }

/// A kept block holds the link to the next kept block of its class.
struct KeptBlock {
    KeptBlock* next;
};

/// Plain data, so nothing tears it down while Bullet objects held by statics free their blocks at exit;
/// kept blocks stay reachable from it.
struct BulletPool {
    std::atomic<bool> busy{false};
    std::array<KeptBlock*, kBulletClasses> heads{};
    std::size_t kept = 0;
    int leases = 0;
    std::uint64_t systemAllocations = 0;
    bool routed = false;
};

constinit BulletPool bulletPool;

/// Holds the pool for the scope. Bullet runs on one thread at a time, so the lock is never waited for
/// in practice; it only keeps the pool sound if that ever changes.
class BulletPoolLock {
public:
    BulletPoolLock() {
        while (bulletPool.busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
    }
    ~BulletPoolLock() { bulletPool.busy.store(false, std::memory_order_release); }
    BulletPoolLock(const BulletPoolLock&) = delete;
    BulletPoolLock& operator=(const BulletPoolLock&) = delete;
};

// Sanitizer builds: a kept block is poisoned past its link, a block handed out past the size asked for
// (the macros do nothing elsewhere).
void PoisonKept(KeptBlock* block, std::size_t c) {
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(KeptBlock), ClassSize(c) - sizeof(KeptBlock));
}
void PrepareHanded(void* block, std::size_t size, std::size_t c) {
    ASAN_UNPOISON_MEMORY_REGION(block, ClassSize(c));
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + size, ClassSize(c) - size);
}

void CountSystemAllocation() {
    BulletPoolLock lock;
    ++bulletPool.systemAllocations;
}

/// A new block from the system with its tag in front. Asked for at our alignment: plain malloc gives less
/// on some targets (8 bytes in the browser's WebAssembly).
void* FromSystem(std::size_t bytes, std::uintptr_t tag) {
    const std::size_t whole = (kHeader + bytes + BulletMemory::kAlignment - 1) & ~(BulletMemory::kAlignment - 1);
    void* raw = std::aligned_alloc(BulletMemory::kAlignment, whole);
    if (!raw) return nullptr;
    CountSystemAllocation();
    void* block = static_cast<char*>(raw) + kHeader;
    TagOf(block) = tag;
    return block;
}

/// Bullet's own layout for alignments above ours: the system pointer in the word before the block.
void* OverAligned(std::size_t size, std::size_t alignment) {
    void* raw = std::malloc(size + sizeof(void*) + alignment - 1);
    if (!raw) return nullptr;
    CountSystemAllocation();
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    void* block = reinterpret_cast<void*>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
    TagOf(block) = reinterpret_cast<std::uintptr_t>(raw);
    return block;
}

void ToSystem(void* block) { std::free(static_cast<char*>(block) - kHeader); }

}  // namespace

BulletMemory::Lease::Lease() {
    BulletPoolLock lock;
    ++bulletPool.leases;
    if (!std::exchange(bulletPool.routed, true)) btAlignedAllocSetCustomAligned(&BulletMemory::Allocate, &BulletMemory::Free);
}

BulletMemory::Lease::~Lease() {
    std::array<KeptBlock*, kBulletClasses> given{};
    {
        BulletPoolLock lock;
        if (--bulletPool.leases > 0) return;
        given = std::exchange(bulletPool.heads, {});
        bulletPool.kept = 0;
    }
    for (KeptBlock* block : given) {
        while (block) {
            KeptBlock* next = block->next;
            ToSystem(block);
            block = next;
        }
    }
}

void* BulletMemory::Allocate(std::size_t size, int alignment) {
    if (static_cast<std::size_t>(alignment) > kAlignment) return OverAligned(size, static_cast<std::size_t>(alignment));
    if (size > kLargestClass) return FromSystem(size, TagFor(kLargeClass));
    const std::size_t c = ClassFor(size);
    KeptBlock* block = nullptr;
    {
        BulletPoolLock lock;
        if ((block = bulletPool.heads[c])) {
            bulletPool.heads[c] = block->next;
            --bulletPool.kept;
        }
    }
    void* handed = block ? static_cast<void*>(block) : FromSystem(ClassSize(c), TagFor(c));
    if (handed) PrepareHanded(handed, size, c);
    return handed;
}

void BulletMemory::Free(void* block) {
    if (!block) return;
    const std::uintptr_t tag = TagOf(block);
    if (!IsOurs(tag)) return std::free(reinterpret_cast<void*>(tag));
    const std::size_t c = tag >> 1;
    if (c == kLargeClass) return ToSystem(block);
    ASAN_UNPOISON_MEMORY_REGION(block, ClassSize(c));
    {
        BulletPoolLock lock;
        if (bulletPool.leases > 0) {
            auto* kept = ::new (block) KeptBlock{bulletPool.heads[c]};
            bulletPool.heads[c] = kept;
            ++bulletPool.kept;
            PoisonKept(kept, c);
            return;
        }
    }
    ToSystem(block);
}

std::size_t BulletMemory::kept() {
    BulletPoolLock lock;
    return bulletPool.kept;
}

std::uint64_t BulletMemory::systemAllocations() {
    BulletPoolLock lock;
    return bulletPool.systemAllocations;
}

}  // namespace engine
