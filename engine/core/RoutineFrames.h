#pragma once
#include <cstddef>

namespace engine {

/// Storage for the frames of routines. A freed frame is kept, by its size rounded up to a class of 64
/// bytes, and handed to the next routine of that class, so routines started again and again (one per shot,
/// one per effect played) stop reaching the heap once as many of a size have been alive at once as ever
/// will be. Frames above the largest class come from the heap as usual. Each thread keeps its own frames;
/// kept frames are never given back (routines run on the engine's main thread, which lives as long as the
/// process).
class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    /// `size` is the one given to Allocate.
    static void Release(void* frame, std::size_t size) noexcept;
    /// Frames of this thread that are free for reuse.
    static std::size_t kept();

    static constexpr std::size_t kClassBytes = 64;
    static constexpr std::size_t kLargestPooled = 4096;
};

}  // namespace engine
