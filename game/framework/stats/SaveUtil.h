#pragma once
#include <optional>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/platform/JsonUtility.h"
#include "engine/platform/SettingsStore.h"

namespace Orbel::PlayerStats {

/// Keeps a registered record as JSON text under a settings-store key. Writes are left to the store to
/// persist; nothing here asks it to flush.
class SaveUtil {
public:
    SaveUtil() = delete;

    /// Stores the JSON text of `value`, or the empty string when there is no value.
    template <class T>
    static void SetObjectValue(const std::string& key, const T* value) {
        Store().SetString(key, value ? engine::JsonUtility::ToJson(*value) : std::string());
    }

    /// The record stored under `key`; none for an absent key or an empty string. Text that is not a JSON
    /// form of the record throws engine::JsonError.
    template <class T>
    static std::optional<T> GetObjectValue(const std::string& key) {
        const std::string text = Store().GetString(key);
        if (text.empty()) return std::nullopt;
        return engine::JsonUtility::FromJson<T>(text);
    }

private:
    static engine::SettingsStore& Store() { return engine::EngineContext::Current().Get<engine::SettingsStore>(); }
};

}  // namespace Orbel::PlayerStats
