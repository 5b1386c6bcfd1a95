#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/FieldContext.h"

namespace engine {

class Component;
class DataAsset;
class GameObject;
template <class T> class TypeBuilder;

/// One serialisable field of a registered type, type-erased. `object` points at the registered type.
struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
    std::function<void(const void* object, Json& out, const WriteContext& ctx)> write;
    std::function<void(const void* source, void* target, const CopyContext& ctx)> copy;
};

/// A registered component, data asset or plain record type: its name and fields in declaration order.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    // Components only.
    std::function<Component*(GameObject&)> addComponent;
    std::function<void*(Component*)> fromComponent;
    /// Copies the fields of a component of exactly this type onto another of exactly this type, without
    /// asking either for its type (copies, unlike fields that hold a base, are known to match).
    void (*copyComponent)(const TypeInfo& type, const Component& source, Component& target, const CopyContext& ctx) = nullptr;
    // Data assets only: the new asset and the same object as the registered type, for its fields.
    std::function<std::pair<std::shared_ptr<DataAsset>, void*>()> createAsset;
    /// Methods without arguments that files can bind to events (a button's click), by name.
    std::unordered_map<std::string, std::function<void(void*)>> methods;
    /// Checks of values that single fields cannot judge alone, run once the whole file holding the
    /// object has been read (so a component's check sees its finished hierarchy), with `ctx` at the
    /// object's location; a check fails through ctx.Fail.
    std::vector<std::function<void(void* object, ReadContext& ctx)>> checks;

    bool isComponent() const { return static_cast<bool>(addComponent); }
    const FieldInfo* Field(const std::string& fieldName) const;
    /// Reads every member of a JSON object into the fields; unknown members are errors when strict.
    void ReadFields(void* object, const Json& value, ReadContext& ctx, bool strict) const;
    void WriteFields(const void* object, Json& out, const WriteContext& ctx) const;
    void CopyFields(const void* source, void* target, const CopyContext& ctx) const;
    void RunChecks(void* object, ReadContext& ctx) const;
};

/// Every type the loaders, Instantiate and the dumps know. Registration is explicit: the engine
/// registers its own types and each installed module registers its own.
///
/// A type is registered under the name files use for it, and described (base, fields, methods) by its
/// own `static void Describe(engine::TypeBuilder<T>& type)` beside the class:
///     registry.Component<Unit>("Unit");   // runs Unit::Describe
/// A base type is registered before the types that derive from it. Types that cannot describe themselves
/// (the core's, which knows no registry) and test types pass the description instead.
class TypeRegistry {
public:
    template <class T> void Component(const std::string& name) { Component<T>(name, &T::Describe); }
    template <class T, class Describe> void Component(const std::string& name, Describe describe);
    /// A component type that serves only as a base of others: its fields, but files cannot add it.
    template <class T> void AbstractComponent(const std::string& name) { AbstractComponent<T>(name, &T::Describe); }
    template <class T, class Describe> void AbstractComponent(const std::string& name, Describe describe);
    /// A plain record (JsonUtility, nested fields) or, when T derives from DataAsset, a data asset.
    template <class T> void Record(const std::string& name) { Record<T>(name, &T::Describe); }
    template <class T, class Describe> void Record(const std::string& name, Describe describe);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo& Get(std::type_index type) const;  // throws when not registered
    /// A readable JSON dump of an object's hierarchy with every registered field, for debugging.
    Json Dump(const GameObject& object) const;

private:
    TypeInfo& Add(const std::string& name, std::type_index type);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    // The same types by the address of their name string, which one program shares for each type: a
    // lookup hashes a pointer instead of the whole name. byType_ answers for a name stored elsewhere.
    std::unordered_map<const char*, TypeInfo*> byNameAddress_;
};

}  // namespace engine
