#include "engine/platform/JsonUtility.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"

namespace engine {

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
    }
    if (!value.is_object()) throw JsonError(info.name + " JSON is not an object");
    ReadContext ctx{types, nullptr, info.name + " JSON", {}, {}};
    try {
        info.ReadFields(record, value, ctx, false);
    } catch (const LoadError& e) {
        throw JsonError(e.what());
    }
}

}  // namespace engine
