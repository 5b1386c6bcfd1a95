/*
 * Tells which kind a boxed value holds and turns values and argument lists into text. The kind
 * comes from the position of the held alternative, and both the printing and the error messages
 * build on it.
 */
#include "engine/platform/JavaValue.h"

#include "engine/platform/JavaError.h"

namespace engine {

namespace {
template <class T>
std::string Item(const T& v) {
    // std::to_string would print a bool as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
    else return std::to_string(v);
}

template <class Array>
std::string List(const Array& items) {
    std::string text = "[";
    // The item type is named outright because indexing a vector<bool> gives a proxy object, not a
    // bool. Items 1, 2, 3 become "[1, 2, 3]", and an empty array "[]".
    for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + Item<typename Array::value_type>(items[i]);
    return text + "]";
}
}  // namespace

JavaType JavaValue::type() const {
    // The order must follow that of value_'s alternatives: a new or moved alternative needs the
    // same change here, or values report the wrong kind.
    static constexpr JavaType kinds[] = {JavaType::Null,         JavaType::Boolean,  JavaType::Int,
                                         JavaType::Long,         JavaType::Float,    JavaType::String,
                                         JavaType::BooleanArray, JavaType::IntArray, JavaType::LongArray,
                                         JavaType::Object};
    return kinds[value_.index()];
}

std::string JavaValue::ToString() const {
    switch (type()) {
        case JavaType::Boolean: return Item(As<bool>());
        case JavaType::Int: return Item(As<int32_t>());
        case JavaType::Long: return Item(As<int64_t>());
        // Printed with six decimals: 0.5 gives "0.500000".
        case JavaType::Float: return Item(As<float>());
        case JavaType::String: return "\"" + As<std::string>() + "\"";
        case JavaType::BooleanArray: return List(As<std::vector<bool>>());
        case JavaType::IntArray: return List(As<std::vector<int32_t>>());
        case JavaType::LongArray: return List(As<std::vector<int64_t>>());
        case JavaType::Object: return "Object#" + std::to_string(As<JavaHandle>().id);
        default: return "null";
    }
}

void JavaValue::WrongType(const std::string& wanted) const {
    throw JavaError("a " + JavaTypeName(type()) + " value is not a " + wanted);
}

// Lists kinds, not values: a long[] and an int give "(long[], int)", and no arguments "()".
std::string JavaSignature(const std::vector<JavaValue>& arguments) {
    std::string text = "(";
    for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + JavaTypeName(arguments[i].type());
    return text + ")";
}

}  // namespace engine
