#pragma once
#include <stdexcept>
#include <string>

/// The scene's single instance of a framework manager. A scene without one is a set-up mistake, reported
/// with the manager's name instead of a crash on a missing object.
template <class T>
T& RequiredInstance(const char* name) {
    if (T* instance = T::Instance()) return *instance;
    throw std::logic_error(std::string("the scene has no ") + name);
}
