#pragma once

namespace engine {

/// Declared for the `static void Describe(engine::TypeBuilder<T>&)` of registered types; the description
/// itself, in the class's source file, includes "engine/assets/TypeBuilder.h".
template <class T> class TypeBuilder;

}  // namespace engine
