#pragma once
#include <string>

#include "engine/assets/FieldContext.h"

namespace engine {

/// Parses the text of an asset file. Every failure is a LoadError naming the file: malformed text at its
/// byte, and a number too large for any field (such as 1e999) at its JSON location.
class JsonText {
public:
    static Json Parse(const std::string& text, const std::string& file);
};

}  // namespace engine
