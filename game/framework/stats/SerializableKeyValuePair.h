#pragma once

namespace Orbel::PlayerStats {

/// A key and its value as one serialisable record.
template <class TKey, class TValue>
struct SerializableKeyValuePair {
    SerializableKeyValuePair() = default;

    TKey Key{};
    TValue Value{};
};

}  // namespace Orbel::PlayerStats
