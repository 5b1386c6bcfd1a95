#pragma once
#include "engine/core/Event.h"

/// Adds a window's listener to an event that may already hold it, so that a window shown twice still
/// listens once.
template <class T, class... Args>
void ListenOnce(engine::Event<Args...>& event, T* listener, void (T::*method)(Args...)) {
    event.RemoveListener(listener, method);
    event.AddListener(listener, method);
}
