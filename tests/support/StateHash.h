#pragma once
#include <cstdint>

namespace engine {
class Engine;
}

namespace testsupport {

/// A fingerprint of a running match: every object's name, active flag and world position (exact bits)
/// in hierarchy order, and the match counters. Equal runs give equal hashes.
uint64_t StateHash(engine::Engine& engine);

}  // namespace testsupport
