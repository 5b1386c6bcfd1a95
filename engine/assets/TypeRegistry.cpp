/*
 * Runs the field closures of registered types over type-erased objects and keeps the index that
 * finds a type by name or by C++ type. Reading goes by the members of the JSON value, while
 * writing and copying go by the declared fields in order. The TypeInfos are held on the heap, so
 * pointers and references to them stay valid as more types are added.
 */
#include "engine/assets/TypeRegistry.h"

#include <stdexcept>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

// Joins the location into a path: "components", "0", "speed" gives "/components/0/speed", and an
// empty location gives an empty string.
std::string ReadContext::Pointer() const {
    std::string p;
    for (const std::string& s : location) p += "/" + s;
    return p;
}

const FieldInfo* TypeInfo::Field(const std::string& fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// A field the JSON does not mention keeps the value it had.
void TypeInfo::ReadFields(void* object, const Json& value, ReadContext& ctx, bool strict) const {
    for (const auto& [key, member] : value.items()) {
        const FieldInfo* f = Field(key);
        if (!f) {
            // The "type" key is let through even when strict, as it names the type and is no
            // field.
            if (strict && key != "type") ctx.Fail("unknown field \"" + key + "\" of " + name);
            continue;
        }
        ReadScope scope(ctx, key);
        f->read(object, member, ctx);
    }
}

void TypeInfo::WriteFields(const void* object, Json& out, const WriteContext& ctx) const {
    for (const FieldInfo& f : fields) {
        Json v;
        f.write(object, v, ctx);
        out[f.name] = std::move(v);
    }
}

void TypeInfo::CopyFields(const void* source, void* target, const CopyContext& ctx) const {
    for (const FieldInfo& f : fields) f.copy(source, target, ctx);
}

void TypeInfo::RunChecks(void* object, ReadContext& ctx) const {
    for (const auto& check : checks) check(object, ctx);
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    // Thrown before anything is stored, so a refused name leaves the registry as it was.
    if (byName_.count(name)) throw std::logic_error("type \"" + name + "\" is registered twice");
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[type] = raw;
    byNameAddress_[type.name()] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    // Compares the address of the name, not its characters; a miss proves nothing, so byType_ then
    // decides.
    if (auto known = byNameAddress_.find(type.name()); known != byNameAddress_.end()) return known->second;
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Get(std::type_index type) const {
    if (const TypeInfo* info = Find(type)) return *info;
    throw std::logic_error(std::string("type ") + type.name() + " is not registered");
}

Json TypeRegistry::Dump(const GameObject& object) const {
    const WriteContext ctx{*this};
    Json out = Json::object();
    out["name"] = object.name();
    out["tag"] = object.tag();
    out["layer"] = object.layer();
    out["active"] = object.activeSelf();
    const Transform& t = *object.transform();
    FieldCodec<Vector3>::Write(t.localPosition(), out["position"], ctx);
    FieldCodec<Quaternion>::Write(t.localRotation(), out["rotation"], ctx);
    FieldCodec<Vector3>::Write(t.localScale(), out["scale"], ctx);
    Json components = Json::array();
    for (const auto& c : object.components()) {
        // The transform is already written above as position, rotation and scale.
        if (c.get() == object.transform()) continue;
        const auto& component = *c;
        const TypeInfo* info = Find(typeid(component));
        Json item = Json::object();
        // An unregistered component is listed by its C++ type name alone, without fields.
        item["type"] = info ? info->name : typeid(component).name();
        // The field closures need the address of the registered type, which fromComponent gives.
        if (info) info->WriteFields(info->fromComponent(c.get()), item, ctx);
        components.push_back(std::move(item));
    }
    out["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.children()) children.push_back(Dump(*child->gameObject()));
    out["children"] = std::move(children);
    return out;
}

}  // namespace engine
