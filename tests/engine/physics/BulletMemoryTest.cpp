/*
 * Exercises the block pool that serves Bullet's allocations. While a Lease is held, freed blocks
 * of pooled sizes stay in size classes and go to later requests; when the last lease ends they
 * return to the system. The tests follow this through two counters, kept() and
 * systemAllocations(), and through pointer identity, fill patterns and sanitizer poisoning. The
 * counters are shared by the whole process, so the tests mostly compare them with a reading taken
 * just before. The final test runs real physics and expects its allocations to settle.
 */
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>
#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BulletMemory.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::BulletMemory;

namespace {

bool Aligned(const void* p, std::uintptr_t alignment) { return reinterpret_cast<std::uintptr_t>(p) % alignment == 0; }

/// Fills a block, so that a block handed out twice or overlapping another shows as changed content.
void Fill(void* block, std::size_t size, unsigned char value) { std::memset(block, value, size); }
bool Holds(const void* block, std::size_t size, unsigned char value) {
    const std::vector<unsigned char> expected(size, value);
    return std::memcmp(block, expected.data(), size) == 0;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC reports AddressSanitizer through this macro, Clang through __has_feature. The query has its
// own nested #if because a compiler without __has_feature couldn't parse the call, even behind a
// defined() test in the same condition.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

TEST(BulletMemory, AFreedBlockGoesToTheNextRequestOfItsClassOnlyAndLargeOnesAreNotKept) {
    // One row: a block of freed bytes is released, then asked bytes are requested; reused tells
    // whether the pool must satisfy that request.
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    } cases[] = {
        {1, BulletMemory::kSmallestClass, true},  // the smallest class holds sizes 0 to 16
        {0, 8, true},
        {BulletMemory::kSmallestClass, BulletMemory::kSmallestClass + 1, false},
        {100, 128, true},
        {128, 129, false},
        {BulletMemory::kLargestClass, BulletMemory::kLargestClass / 2 + 1, true},
        {BulletMemory::kLargestClass + 1, BulletMemory::kLargestClass + 1, false},
    };
    // The lease spans the whole table, so blocks freed by one row are still kept in the next. A
    // row of pooled size that expects no reuse must therefore be the first to ask for its class,
    // as 17 and 129 are here.
    const BulletMemory::Lease lease;
    for (const Case& c : cases) {
        void* live = BulletMemory::Allocate(c.asked, 16);  // stays in use throughout: nothing may land on it
        Fill(live, c.asked, 0x5a);
        // Allocated after live, so both come out of the pool before anything is freed. In the
        // second row they take the two blocks the first row left, and the one freed next is the
        // only candidate for reuse.
        void* freed = BulletMemory::Allocate(c.freed, 16);
        Fill(freed, c.freed, 0);
        EXPECT_TRUE(Aligned(live, BulletMemory::kAlignment) && Aligned(freed, BulletMemory::kAlignment)) << c.freed;
        const bool pooled = c.freed <= BulletMemory::kLargestClass;
        const std::size_t kept = BulletMemory::kept();
        BulletMemory::Free(freed);
        EXPECT_EQ(BulletMemory::kept(), kept + (pooled ? 1 : 0)) << c.freed;
        const std::uint64_t fromSystem = BulletMemory::systemAllocations();
        void* again = BulletMemory::Allocate(c.asked, 16);
        // An unchanged system count means the pool served the request.
        EXPECT_EQ(BulletMemory::systemAllocations() == fromSystem, c.reused) << c.freed << " then " << c.asked;
        if (pooled) {  // a large block goes back to the system, which may or may not hand it out again
            EXPECT_EQ(again == freed, c.reused) << c.freed << " then " << c.asked;
        }
        EXPECT_NE(again, live);
        // Writing zeros here would damage the 0x5a pattern in live if the two blocks overlapped.
        Fill(again, c.asked, 0);
        EXPECT_TRUE(Holds(live, c.asked, 0x5a)) << c.asked;
        BulletMemory::Free(again);
        BulletMemory::Free(live);
    }
}

TEST(BulletMemory, BlocksAreKeptOnlyWhileALeaseIsHeldAndTheLastOneGivesThemBack) {
    // The exact counts below hold only if no other lease is keeping blocks.
    ASSERT_EQ(BulletMemory::kept(), 0u) << "no physics world may be open outside this test";
    // The three blocks are in use together before the first is freed, so a cycle needs three
    // distinct blocks and can't pass one around.
    const auto cycle = [] {  // three blocks of one class made and freed
        void* blocks[] = {BulletMemory::Allocate(48, 16), BulletMemory::Allocate(48, 16), BulletMemory::Allocate(48, 16)};
        for (void* b : blocks) BulletMemory::Free(b);
    };
    {
        const BulletMemory::Lease outer;
        cycle();
        EXPECT_EQ(BulletMemory::kept(), 3u);
        const std::uint64_t fromSystem = BulletMemory::systemAllocations();
        {
            // The second cycle runs under both leases and finds the three kept blocks, so it adds
            // nothing to either counter.
            const BulletMemory::Lease inner;
            cycle();
        }
        EXPECT_EQ(BulletMemory::systemAllocations(), fromSystem) << "kept blocks are reused";
        EXPECT_EQ(BulletMemory::kept(), 3u) << "an inner lease going gives nothing back";
    }
    EXPECT_EQ(BulletMemory::kept(), 0u);
    const std::uint64_t fromSystem = BulletMemory::systemAllocations();
    cycle();
    EXPECT_EQ(BulletMemory::kept(), 0u) << "without a lease blocks go straight back";
    // Each of the three requests reaches the system again, since nothing was kept between them.
    EXPECT_EQ(BulletMemory::systemAllocations(), fromSystem + 3);
}

TEST(BulletMemory, OverAlignedBlocksAndBlocksBulletMadeBeforeTheRoutingAreFreedByTheSystem) {
    const BulletMemory::Lease lease;
    for (const int alignment : {32, 64, 128}) {
        void* block = BulletMemory::Allocate(100, alignment);
        EXPECT_TRUE(Aligned(block, static_cast<std::uintptr_t>(alignment))) << alignment;
        Fill(block, 100, 0x11);
        const std::size_t kept = BulletMemory::kept();
        BulletMemory::Free(block);
        // 100 bytes would fit a pooled class, as the first test shows, so it's the alignment above
        // 16 that keeps these blocks out of the pool.
        EXPECT_EQ(BulletMemory::kept(), kept) << alignment;
    }
    // A block from Bullet's own allocator, as made before any world routed Bullet here.
    btAlignedAllocSetCustomAligned(nullptr, nullptr);
    void* foreign = btAlignedAlloc(40, 16);
    // Routes Bullet back before the free, so that BulletMemory::Free receives a block it didn't
    // allocate. Skipping this would free the block through Bullet's own allocator and leave later
    // tests without the routing.
    btAlignedAllocSetCustomAligned(&BulletMemory::Allocate, &BulletMemory::Free);
    Fill(foreign, 40, 0x22);
    const std::size_t kept = BulletMemory::kept();
    btAlignedFree(foreign);
    EXPECT_EQ(BulletMemory::kept(), kept);
}

TEST(BulletMemory, KeptBlocksAndTheUnaskedEndOfABlockArePoisonedInSanitizerBuilds) {
    if (!kSanitized) GTEST_SKIP() << "poisoning is for sanitizer builds";
    const BulletMemory::Lease lease;
    char* block = static_cast<char*>(BulletMemory::Allocate(40, 16));  // a 64-byte class
    EXPECT_FALSE(__asan_region_is_poisoned(block, 40));
    // A request for 40 bytes leaves 24 of the 64 unasked, and offset 48 falls among them.
    EXPECT_TRUE(__asan_address_is_poisoned(block + 48));
    BulletMemory::Free(block);
    EXPECT_TRUE(__asan_address_is_poisoned(block + 16));
    char* again = static_cast<char*>(BulletMemory::Allocate(64, 16));
    // 40 and 64 share a class, so the kept block must return. The next check depends on that:
    // bytes 40 to 63 were poisoned before and must now be usable.
    ASSERT_EQ(again, block);
    EXPECT_FALSE(__asan_region_is_poisoned(again, 64));
    BulletMemory::Free(again);
}

TEST(BulletMemory, RaftsMeetingAndPartingAgainAndAgainTakeNoNewBlocksFromTheSystem) {
    engine::Engine eng(testsupport::TestOptions());
    // Two rafts of two plates each; the second one is moved into the first and away again, so Bullet
    // makes and frees the pair's collision algorithms, caches and contact manifolds over and over.
    engine::Rigidbody* still = physicstest::AddFloatingBody(physicstest::Spawn("still", {0, 0, 0}));
    engine::Rigidbody* moving = physicstest::AddFloatingBody(physicstest::Spawn("moving", {20, 0, 0}));
    for (engine::Rigidbody* raft : {still, moving})
        for (const float x : {-0.5f, 0.5f}) physicstest::AddBox(physicstest::Spawn("plate", {x, 0, 0}, raft->gameObject()));
    const auto meetAndPart = [&] {
        for (int step = 0; step < 40; ++step) {
            // At 1.5 the moving plates sit at x = 1 and 2, and the nearer one overlaps the plate
            // at 0.5; at 20 the rafts are far apart. Setting the position before every step stops
            // contact forces from parting them early.
            moving->transform()->SetPosition({step < 20 ? 1.5f : 20.0f, 0, 0});
            eng.Step(0.02f);
        }
    };
    const std::uint64_t atStart = BulletMemory::systemAllocations();
    meetAndPart();
    meetAndPart();
    // Read after two rounds so that the pool has grown to the peak demand. The three further
    // rounds must then run entirely on kept blocks, which is why the last check is exact.
    const std::uint64_t settled = BulletMemory::systemAllocations();
    EXPECT_GT(settled, atStart) << "Bullet's blocks come from here";
    for (int i = 0; i < 3; ++i) meetAndPart();
    EXPECT_EQ(BulletMemory::systemAllocations(), settled);
}
