#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

namespace Orbel::PlayerStats {

/// The player's persistent progress: framework level, money, keys, stars and the last earnings. Loaded
/// from the settings store on first use and written back whole after every change.
class PlayerStatistics {
public:
    /// The stored record; the field order is the order of the stored JSON members.
    struct Data {
        int32_t level = 0;
        int32_t totalStars = 0;
        int32_t money = 0;
        int32_t lastEarned = 0;
        int32_t keys = 0;

        static void Describe(engine::TypeBuilder<Data>& type);
    };

    static constexpr const char* DataKey = "PlayerData";
    /// An unreadable stored record is kept under this key followed by ".1", ".2", ... (the first number
    /// not taken, so no earlier one is overwritten) before a new game replaces it.
    static constexpr const char* CorruptKey = "PlayerData.corrupt";

    /// The new key count. Starts with one empty handler attached.
    static engine::Multicast<int32_t> KeyUpdated;
    /// The change of money and the world position it came from. Starts with one empty handler attached.
    static engine::Multicast<int32_t, engine::Vector3> MoneyUpdated;

    PlayerStatistics() = delete;

    static int32_t Level() { return data().level; }
    static void SetLevel(int32_t value) { Set(&Data::level, value); }
    static int32_t Money() { return data().money; }
    static void SetMoney(int32_t value) { Set(&Data::money, value); }
    static int32_t Keys() { return data().keys; }
    static void SetKeys(int32_t value) { Set(&Data::keys, value); }
    static int32_t TotalStars() { return data().totalStars; }
    static void SetTotalStars(int32_t value) { Set(&Data::totalStars, value); }
    static int32_t LastEarned() { return data().lastEarned; }
    static void SetLastEarned(int32_t value) { Set(&Data::lastEarned, value); }

    static void SaveData();
    /// One level more; at the highest 32-bit level it stays there with a warning.
    static void UpLevel();
    /// One more key, at most 3.
    static void AddKey();
    /// One key fewer; false when there is none.
    static bool RemoveKey();
    static void AddMoney(int32_t collectedMoney, engine::Vector3 pos);
    /// Lowers the balance, not below 0, and reports the requested amount negated.
    static void RemoveMoney(int32_t _money);
    static void AddStars(int32_t count);
    static void ResetStars();

    /// Back to "not loaded" with fresh events, as a new process starts.
    static void ResetStatics();

private:
    /// The record, loaded on first use.
    static Data& data();
    static void Load();
    /// The stored record; none when there is none or it cannot be read.
    static std::optional<Data> ReadStored();
    /// Copies the stored value under a corrupt key of its own and says why, once.
    static void KeepAside(const std::string& reason);
    static void Set(int32_t Data::*field, int32_t value);

    static inline std::optional<Data> data_;
};

}  // namespace Orbel::PlayerStats
