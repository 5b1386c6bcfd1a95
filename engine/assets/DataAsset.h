#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class AssetDatabase;

/// Base of data assets: records of editor values loaded from JSON files under assets/ and shared by
/// every component that names the same file.
class DataAsset : public Object {
public:
    const std::string& assetPath() const { return assetPath_; }
    /// What is wrong with the values just read, or nothing. A problem fails the load, naming the file.
    virtual std::optional<std::string> Problem() const { return std::nullopt; }
    /// Completes the asset once its fields are read, with what only the files it names can tell; throws
    /// LoadError (naming the asset) when they cannot be used.
    virtual void Loaded(const AssetDatabase& /*assets*/) {}

protected:
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    friend class AssetDatabase;
    std::string assetPath_;
};

}  // namespace engine
