#pragma once
#include <optional>
#include <string>

namespace engine {

/// Text resources shipped in assets/resources/ (<name>.txt).
class Resources {
public:
    /// The whole text, or nullopt when the resource does not exist.
    static std::optional<std::string> LoadText(const std::string& name);
};

}  // namespace engine
