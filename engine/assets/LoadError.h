#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// A file that cannot be used: names the file, the JSON location (a JSON pointer) and the reason.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& file, const std::string& location, const std::string& reason)
        : std::runtime_error(file + (location.empty() ? "" : ": at " + location) + ": " + reason) {}
};

}  // namespace engine
