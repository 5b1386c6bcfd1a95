/*
 * Keeps one in-memory record of the player's progress and mirrors it to the settings store as
 * JSON. Getters, setters and SaveData all reach the record through data(), which loads it on first
 * use. Setters go through Set, so one operation that changes two fields saves twice. The key and
 * money events are raised after the new values are stored, so a listener that reads back sees the
 * updated state.
 */
#include "game/framework/stats/PlayerStatistics.h"

#include <algorithm>
#include <limits>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonUtility.h"
#include "engine/platform/SettingsStore.h"
#include "game/framework/WithEmptyHandler.h"
#include "game/framework/stats/SaveUtil.h"

namespace Orbel::PlayerStats {

namespace {
// Looked up on each call, so it follows whichever engine context is current.
engine::SettingsStore& Store() { return engine::EngineContext::Current().Get<engine::SettingsStore>(); }
}  // namespace

engine::Multicast<int32_t> PlayerStatistics::KeyUpdated = WithEmptyHandler<int32_t>();
engine::Multicast<int32_t, engine::Vector3> PlayerStatistics::MoneyUpdated = WithEmptyHandler<int32_t, engine::Vector3>();

void PlayerStatistics::SaveData() { SaveUtil::SetObjectValue(DataKey, &data()); }

void PlayerStatistics::UpLevel() {
    // Adding 1 to the largest int32_t would be signed overflow, which is undefined behaviour.
    if (Level() == std::numeric_limits<int32_t>::max()) {
        engine::Log::Warning("the level is at its highest ({}) and stays there", Level());
        return;
    }
    SetLevel(Level() + 1);
}

void PlayerStatistics::AddKey() {
    const int32_t n = Keys() + 1;
    // With 3 keys already held, nothing is saved and no event is raised.
    if (n > 3) return;
    SetKeys(n);
    KeyUpdated.Invoke(Keys());
    engine::Log::Info("key++ = {}", Keys());
}

bool PlayerStatistics::RemoveKey() {
    const int32_t n = Keys() - 1;
    if (n < 0) return false;
    SetKeys(n);
    KeyUpdated.Invoke(Keys());
    return true;
}

void PlayerStatistics::AddMoney(int32_t collectedMoney, engine::Vector3 pos) {
    SetMoney(collectedMoney + Money());
    SetLastEarned(collectedMoney);
    MoneyUpdated.Invoke(collectedMoney, pos);
}

void PlayerStatistics::RemoveMoney(int32_t _money) {
    SetMoney(Money() - _money);
    SetMoney(std::max(Money(), 0));
    // With 30 held and 50 requested, the balance ends at 0 but listeners receive -50.
    MoneyUpdated.Invoke(-_money, engine::Vector3(0.0f));
}

void PlayerStatistics::AddStars(int32_t count) { SetTotalStars(count + TotalStars()); }

void PlayerStatistics::ResetStars() { SetTotalStars(0); }

void PlayerStatistics::ResetStatics() {
    // The stored record is untouched; the next access reads it again. Replacing the events drops
    // the listeners added so far.
    data_.reset();
    KeyUpdated = WithEmptyHandler<int32_t>();
    MoneyUpdated = WithEmptyHandler<int32_t, engine::Vector3>();
}

PlayerStatistics::Data& PlayerStatistics::data() {
    if (!data_) Load();
    return *data_;
}

void PlayerStatistics::Load() {
    data_ = ReadStored();
    if (!data_) {
        engine::Log::Info("NEW GAME STARTED");
        data_ = Data{};
    }
    // data_ is filled by now, so the data() call inside SaveData does not lead back into Load.
    SaveData();  // after the first run the key always exists
}

// Unreadable values start a new game like an empty one, but are kept aside first so no progress is
// overwritten without a trace. A value stored as another kind than text is unreadable too.
std::optional<PlayerStatistics::Data> PlayerStatistics::ReadStored() {
    const std::optional<engine::SettingsStore::Kind> kind = Store().KindOf(DataKey);
    if (!kind) return std::nullopt;
    if (*kind != engine::SettingsStore::Kind::String) {
        KeepAside("it is stored as a number, not as text");
        return std::nullopt;
    }
    try {
        return SaveUtil::GetObjectValue<Data>(DataKey);
    } catch (const engine::JsonError& e) {
        KeepAside(e.what());
        return std::nullopt;
    }
}

void PlayerStatistics::KeepAside(const std::string& reason) {
    engine::SettingsStore& store = Store();
    const auto numbered = [](int n) { return std::string(CorruptKey) + "." + std::to_string(n); };
    int n = 1;
    while (store.HasKey(numbered(n))) ++n;
    const std::string key = numbered(n);
    // This copy has to happen before Load saves the new record over DataKey. If .1 and .2 are
    // taken, the copy goes to .3.
    store.CopyKey(DataKey, key);
    engine::Log::Warning("{} could not be read ({}); kept it under {} and started a new game", DataKey, reason, key);
}

void PlayerStatistics::Set(int32_t Data::*field, int32_t value) {
    // data() loads the stored record before the field changes, so the save that follows keeps the
    // other fields.
    data().*field = value;
    SaveData();
}

void PlayerStatistics::Data::Describe(engine::TypeBuilder<PlayerStatistics::Data>& type) {
    type.Field("level", &PlayerStatistics::Data::level)
        .Field("totalStars", &PlayerStatistics::Data::totalStars)
        .Field("money", &PlayerStatistics::Data::money)
        .Field("lastEarned", &PlayerStatistics::Data::lastEarned)
        .Field("keys", &PlayerStatistics::Data::keys);
}

}  // namespace Orbel::PlayerStats
