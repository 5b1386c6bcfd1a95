#pragma once
#include <string>

namespace engine {

/// The kinds of value that cross the bridge to platform classes, named as the Java side names them.
enum class JavaType { Void, Null, Boolean, Int, Long, Float, String, BooleanArray, IntArray, LongArray, Object };

/// "boolean", "int[]", "Object", ...: the Java spelling, as error messages show it.
std::string JavaTypeName(JavaType type);

/// Whether a value of kind `argument` may be passed for a parameter of kind `parameter`: the same kind,
/// or null for any array, string or object parameter.
bool JavaAccepts(JavaType parameter, JavaType argument);

}  // namespace engine
