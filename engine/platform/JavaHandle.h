#pragma once
#include <cstdint>

namespace engine {

/// A platform object as the bridge knows it: a number the bridge hands out at creation and forgets at
/// release. 0 is no object.
struct JavaHandle {
    uint64_t id = 0;
    bool operator==(const JavaHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
