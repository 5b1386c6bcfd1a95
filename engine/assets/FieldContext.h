#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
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

/// What copying fields for Instantiate needs: the originals mapped to their copies, in the order copied,
/// and (once Index has run) filed by original for lookups. The vectors are lent by the copier.
struct CopyContext {
    /// A copied object or component (always of its original's own type), and for a component whose
    /// fields are copied, its registered type.
    struct Copy {
        Object* object;
        const TypeInfo* fields = nullptr;
    };
    using Entry = std::pair<const Object*, Copy>;
    const TypeRegistry& types;
    std::vector<Entry>& copies;
    std::vector<Entry>& byOriginal;  // a hash table by original, at most half full; empty slots hold no original

    void Index() {
        size_t slots = 16;
        while (slots < 2 * copies.size()) slots *= 2;
        byOriginal.assign(slots, Entry{nullptr, {}});
        const size_t mask = slots - 1;
        for (const Entry& e : copies) {
            size_t i = Slot(e.first, mask);
            while (byOriginal[i].first) i = (i + 1) & mask;
            byOriginal[i] = e;
        }
    }
    /// The copy of an original, or nullptr.
    const Copy* Find(const Object* original) const {
        if (byOriginal.empty() || !original) return nullptr;
        const size_t mask = byOriginal.size() - 1;
        for (size_t i = Slot(original, mask);; i = (i + 1) & mask) {
            if (byOriginal[i].first == original) return &byOriginal[i].second;
            if (!byOriginal[i].first) return nullptr;
        }
    }
    Object* Remap(Object* original) const {
        const Copy* copy = Find(original);
        return copy ? copy->object : original;
    }

private:
    static size_t Slot(const Object* o, size_t mask) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(o) * 0x9e3779b97f4a7c15ull) >> 32) & mask;
    }
};

/// What writing fields needs (debug dumps and compact records).
struct WriteContext {
    const TypeRegistry& types;
};

}  // namespace engine
