#pragma once
#include "engine/core/Event.h"

/// A static event of the framework as it starts: with one empty handler attached, so raising it never
/// finds it empty.
template <class... Args>
engine::Multicast<Args...> WithEmptyHandler() {
    engine::Multicast<Args...> event;
    event.AddListener([](Args...) {});
    return event;
}
