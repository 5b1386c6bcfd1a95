#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Base of data assets: records of editor values loaded from JSON files under assets/ and shared by
/// every component that names the same file.
class DataAsset : public Object {
public:
    const std::string& assetPath() const { return assetPath_; }
    /// What is wrong with the values just read, or nothing. A problem fails the load, naming the file.
    virtual std::optional<std::string> Problem() const { return std::nullopt; }

private:
    friend class AssetDatabase;
    std::string assetPath_;
};

}  // namespace engine
