#pragma once
#include <stdexcept>

namespace engine {

/// A call the bridge to platform classes cannot make (unknown class, field or method, arguments of the
/// wrong types, a released object) or that failed on the platform side. The message says which.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
