#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/JavaHandle.h"
#include "engine/platform/JavaType.h"

namespace engine {

/// One boxed value passed to or returned from a platform class: null, a boolean, a 32- or 64-bit
/// integer, a float, a string, an array of booleans, 32- or 64-bit integers, or an object.
class JavaValue {
public:
    JavaValue() = default;  // null
    JavaValue(bool v) : value_(v) {}
    JavaValue(int32_t v) : value_(v) {}
    JavaValue(int64_t v) : value_(v) {}
    JavaValue(float v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v)) {}
    JavaValue(std::vector<bool> v) : value_(std::move(v)) {}
    JavaValue(std::vector<int32_t> v) : value_(std::move(v)) {}
    JavaValue(std::vector<int64_t> v) : value_(std::move(v)) {}
    JavaValue(JavaHandle v) : value_(v) {}

    JavaType type() const;
    bool isNull() const { return type() == JavaType::Null; }

    /// The value as T; throws JavaError naming both types when it holds another kind.
    template <class T>
    const T& As() const {
        if (const T* v = std::get_if<T>(&value_)) return *v;
        WrongType(JavaTypeName(JavaValue(T{}).type()));
    }

    /// The value as Java would print it ("true", "200", "[0, 200]", "null"), for call logs.
    std::string ToString() const;

private:
    [[noreturn]] void WrongType(const std::string& wanted) const;

    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<bool>, std::vector<int32_t>,
                 std::vector<int64_t>, JavaHandle>
        value_;
};

/// The argument list of a call: each argument's Java type name between commas, "(long[], int)".
std::string JavaSignature(const std::vector<JavaValue>& arguments);

}  // namespace engine
