#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/FieldContext.h"

namespace engine {

/// Reads JSON numbers into fields and refuses every value the field cannot hold as written: an integer
/// outside the field's range, a number that would become infinite, or one that would round to zero.
struct NumberReader {
    template <class T>
    static T Integer(const Json& j, const ReadContext& ctx) {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        if (j.is_number_unsigned()) return InRange<T>(j.get<uint64_t>(), j, ctx);
        if (j.is_number_integer()) return InRange<T>(j.get<int64_t>(), j, ctx);
        if (j.is_number_float() && std::isfinite(j.get<double>()) && std::trunc(j.get<double>()) == j.get<double>() &&
            std::abs(j.get<double>()) >= 0x1p63)
            OutOfRange<T>(j, ctx);  // an integer too long for any integer type
        ctx.Fail("expected an integer");
    }

    template <class T>
    static T Real(const Json& j, const ReadContext& ctx) {
        static_assert(std::is_floating_point_v<T>);
        if (!j.is_number()) ctx.Fail("expected a number");
        const double value = j.get<double>();
        if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<T>::max())))
            ctx.Fail("the number " + j.dump() + " is too large for this field");
        const T stored = static_cast<T>(value);
        if (value != 0 && stored == 0) ctx.Fail("the number " + j.dump() + " is too small for this field (it would be 0)");
        return stored;
    }

private:
    template <class T, class V>
    static T InRange(V value, const Json& j, const ReadContext& ctx) {
        if (!std::in_range<T>(value)) OutOfRange<T>(j, ctx);
        return static_cast<T>(value);
    }
    template <class T>
    [[noreturn]] static void OutOfRange(const Json& j, const ReadContext& ctx) {
        ctx.Fail("the integer " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + ".." +
                 std::to_string(std::numeric_limits<T>::max()) + ")");
    }
};

}  // namespace engine
