#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/LoadError.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Object;
class TypeRegistry;
struct TypeInfo;

using Json = nlohmann::ordered_json;

/// What reading a field from a file needs: where we are (for errors), how to resolve object ids of the
/// same file, and the asset database for asset paths.
struct ReadContext {
    const TypeRegistry& types;
    AssetDatabase* assets = nullptr;  // none for plain records (JsonUtility)
    std::string file;
    std::vector<std::string> location;
    std::function<GameObject*(int64_t)> resolveId;  // none outside scene and prefab files

    std::string Pointer() const;
    [[noreturn]] void Fail(const std::string& reason) const { throw LoadError(file, Pointer(), reason); }
    /// A failure at a member or element (`segment`) below the current location.
    [[noreturn]] void FailAt(const std::string& segment, const std::string& reason) const {
        throw LoadError(file, Pointer() + "/" + segment, reason);
    }
};

/// RAII step into a JSON member or element for error locations.
class ReadScope {
public:
    ReadScope(ReadContext& ctx, std::string segment) : ctx_(ctx) { ctx_.location.push_back(std::move(segment)); }
    ~ReadScope() { ctx_.location.pop_back(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    ReadContext& ctx_;
};

/// What copying fields for Instantiate needs: the originals mapped to their copies.
struct CopyContext {
    /// A copied object or component, and for a component whose fields are copied, its registered type.
    struct Copy {
        Object* object;
        const TypeInfo* fields = nullptr;
    };
    const TypeRegistry& types;
    std::unordered_map<const Object*, Copy> copies;
    Object* Remap(Object* original) const {
        auto it = copies.find(original);
        return it == copies.end() ? original : it->second.object;
    }
};

/// What writing fields needs (debug dumps and compact records).
struct WriteContext {
    const TypeRegistry& types;
};

}  // namespace engine
