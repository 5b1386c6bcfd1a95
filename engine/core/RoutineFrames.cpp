#include "engine/core/RoutineFrames.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargestPooled / RoutineFrames::kClassBytes;

/// A free frame holds the link to the next free frame of its class.
struct FreeFrame {
    FreeFrame* next;
};

/// The free frames of one thread, by class. Plain data, so nothing tears it down while routines held
/// by statics are still being destroyed at exit; the frames stay reachable from it.
struct FreeLists {
    std::array<FreeFrame*, kClasses> heads{};
    std::size_t count = 0;
};

constinit thread_local FreeLists lists;

std::size_t ClassOf(std::size_t size) { return (size - 1) / RoutineFrames::kClassBytes; }
std::size_t BytesOf(std::size_t c) { return (c + 1) * RoutineFrames::kClassBytes; }

// In sanitizer builds a kept frame stays poisoned past its link, so a routine touched after its end is
// still reported as it would be with the heap's own frames (the macros do nothing elsewhere).
void Keep(FreeFrame* frame, std::size_t c) {
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(frame) + sizeof(FreeFrame), BytesOf(c) - sizeof(FreeFrame));
}
void HandOut(FreeFrame* frame, std::size_t c) { ASAN_UNPOISON_MEMORY_REGION(frame, BytesOf(c)); }

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeFrame* frame = lists.heads[c]) {
        lists.heads[c] = frame->next;
        --lists.count;
        HandOut(frame, c);
        return frame;
    }
    return ::operator new(BytesOf(c));
}

void RoutineFrames::Release(void* frame, std::size_t size) noexcept {
    if (size == 0 || size > kLargestPooled) return ::operator delete(frame);
    const std::size_t c = ClassOf(size);
    lists.heads[c] = ::new (frame) FreeFrame{lists.heads[c]};
    Keep(lists.heads[c], c);
    ++lists.count;
}

std::size_t RoutineFrames::kept() { return lists.count; }

}  // namespace engine
