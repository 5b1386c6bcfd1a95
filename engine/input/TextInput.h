#pragma once
#include <string>

namespace engine {

/// Text typed into the window, in UTF-8 (one character or a composed run).
struct TextInput {
    std::string text;
};

}  // namespace engine
