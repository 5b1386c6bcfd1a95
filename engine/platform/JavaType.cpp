/*
 * Holds the rules for value kinds that overload choice and error messages share.
 */
#include "engine/platform/JavaType.h"

namespace engine {

std::string JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void: return "void";
        case JavaType::Null: return "null";
        case JavaType::Boolean: return "boolean";
        case JavaType::Int: return "int";
        case JavaType::Long: return "long";
        case JavaType::Float: return "float";
        case JavaType::String: return "String";
        case JavaType::BooleanArray: return "boolean[]";
        case JavaType::IntArray: return "int[]";
        case JavaType::LongArray: return "long[]";
        case JavaType::Object: return "Object";
    }
    // Reached only by a number outside the enum, since each kind returns above.
    return "?";
}

bool JavaAccepts(JavaType parameter, JavaType argument) {
    // No widening as in Java: an Int does not fit a Long parameter. Void and Null are not
    // parameter kinds, so even equal pairs of them fail.
    if (parameter == argument) return parameter != JavaType::Void && parameter != JavaType::Null;
    if (argument != JavaType::Null) return false;
    switch (parameter) {
        case JavaType::String:
        case JavaType::BooleanArray:
        case JavaType::IntArray:
        case JavaType::LongArray:
        case JavaType::Object: return true;
        // Null does not fit primitives such as Int or Boolean.
        default: return false;
    }
}

}  // namespace engine
