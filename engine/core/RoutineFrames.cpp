#include "engine/core/RoutineFrames.h"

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

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeFrame* frame = lists.heads[c]) {
        lists.heads[c] = frame->next;
        --lists.count;
        return frame;
    }
    return ::operator new((c + 1) * kClassBytes);
}

void RoutineFrames::Release(void* frame, std::size_t size) noexcept {
    if (size == 0 || size > kLargestPooled) return ::operator delete(frame);
    const std::size_t c = ClassOf(size);
    lists.heads[c] = ::new (frame) FreeFrame{lists.heads[c]};
    ++lists.count;
}

std::size_t RoutineFrames::kept() { return lists.count; }

}  // namespace engine
