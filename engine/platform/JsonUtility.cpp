#include "engine/platform/JsonUtility.h"

#include <cstdint>
#include <limits>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {

/// The location (`where` and below) of the first integer in `value` beyond the 64-bit signed range,
/// through which fields read integers (it would wrap around to a negative value); empty when none.
std::string OversizedIntegerAt(const Json& value, const std::string& where) {
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return where;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (std::string at = OversizedIntegerAt(member, where + "/" + key); !at.empty()) return at;
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (std::string at = OversizedIntegerAt(value[i], where + "/" + std::to_string(i)); !at.empty()) return at;
    }
    return "";
}

}  // namespace

std::string JsonUtility::ToJson(const void* record, const std::type_info& type) {
    const TypeRegistry& types = EngineContext::Current().Get<TypeRegistry>();
    Json out = Json::object();
    types.Get(type).WriteFields(record, out, WriteContext{types});
    return out.dump();
}

void JsonUtility::FromJsonOverwrite(const std::string& text, void* record, const std::type_info& type) {
    const TypeRegistry& types = EngineContext::Current().Get<TypeRegistry>();
    const TypeInfo& info = types.Get(type);
    Json value;
    try {
        value = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw JsonError(info.name + " JSON is malformed at byte " + std::to_string(e.byte));
    } catch (const Json::exception& e) {  // a number too large for a double, such as 1e999
        throw JsonError(info.name + " JSON cannot be read: " + e.what());
    }
    if (!value.is_object()) throw JsonError(info.name + " JSON is not an object");
    for (const auto& [key, member] : value.items())
        if (const std::string at = OversizedIntegerAt(member, "/" + key); info.Field(key) && !at.empty())
            throw JsonError(info.name + " JSON: " + at + ": integer out of range");
    ReadContext ctx{types, nullptr, info.name + " JSON", {}, {}};
    try {
        info.ReadFields(record, value, ctx, false);
    } catch (const LoadError& e) {
        throw JsonError(e.what());
    }
}

}  // namespace engine
