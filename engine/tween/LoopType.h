#pragma once
#include <cstdint>

namespace engine {

/// How a tween's loops follow each other.
enum class LoopType : int32_t {
    Restart = 0,      // every loop starts again from the start value
    Yoyo = 1,         // odd loops play backwards, from the end value to the start value
    Incremental = 2,  // every loop goes on from where the previous one ended, by the same step
};

}  // namespace engine
