/*
 * Turns typed member pointers, accessors and checks into type-erased closures in a TypeInfo. The
 * registry's templates add the TypeInfo first, set the hooks that create or convert an object,
 * then run the description on a TypeBuilder, whose calls add entries in the order written. Each
 * closure takes a void* that must hold the address of a T, not of one of its bases, and casts it
 * straight back. Base wraps the closures of a type that is already registered.
 */
#pragma once
#include <string>
#include <type_traits>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

/// Describes the serialisable fields of T, once, for loading, Instantiate and dumps. A type's own
/// `Describe` beside its class does it:
///     void Bullet::Describe(engine::TypeBuilder<Bullet>& type) {
///         type.Base<engine::Behaviour>().Field("speed", &Bullet::speed).Field("damage", &Bullet::damage);
///     }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info, const TypeRegistry& registry) : info_(info), registry_(registry) {}

    template <class M, class Owner>
    TypeBuilder& Field(const std::string& name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the member must belong to the type or a base");
        // &Derived::x has the type M Base::* when x is declared in Base, so Owner is deduced apart
        // from T and converted here.
        M T::*m = member;
        info_.fields.push_back(FieldInfo{
            name,
            [m](void* o, const Json& j, ReadContext& ctx) { FieldCodec<M>::Read(static_cast<T*>(o)->*m, j, ctx); },
            [m](const void* o, Json& out, const WriteContext& ctx) { FieldCodec<M>::Write(static_cast<const T*>(o)->*m, out, ctx); },
            [m](const void* s, void* t, const CopyContext& ctx) {
                FieldCodec<M>::Copy(static_cast<const T*>(s)->*m, static_cast<T*>(t)->*m, ctx);
            }});
        return *this;
    }

    /// A field reached through a getter and a setter (for state the type keeps private).
    template <class V, class Get, class Set>
    TypeBuilder& Property(const std::string& name, Get get, Set set) {
        // Copying hands the getter's value straight to the setter, without the codec or the
        // context, so a reference inside V is not redirected to a copied object.
        info_.fields.push_back(FieldInfo{
            name,
            [set](void* o, const Json& j, ReadContext& ctx) {
                // Read into a fresh V rather than the current value; when the read throws, the
                // setter has not run and the object is unchanged.
                V v{};
                FieldCodec<V>::Read(v, j, ctx);
                set(*static_cast<T*>(o), v);
            },
            [get](const void* o, Json& out, const WriteContext& ctx) { FieldCodec<V>::Write(get(*static_cast<const T*>(o)), out, ctx); },
            [get, set](const void* s, void* t, const CopyContext&) { set(*static_cast<T*>(t), get(*static_cast<const T*>(s))); }});
        return *this;
    }

    /// A field reached through the type's own getter and setter.
    template <class Owner, class R, class Arg>
    TypeBuilder& Property(const std::string& name, R (Owner::*get)() const, void (Owner::*set)(Arg)) {
        static_assert(std::is_base_of_v<Owner, T>, "the accessors must belong to the type or a base");
        // A getter returning const std::string& gives V = std::string, so the value read from JSON
        // is held by value.
        return Property<std::decay_t<R>>(
            name, [get](const T& o) { return (o.*get)(); }, [set](T& o, const std::decay_t<R>& v) { (o.*set)(v); });
    }

    /// A method that files can bind to an event by name.
    template <class Owner>
    TypeBuilder& Method(const std::string& name, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.methods[name] = [method](void* o) { (static_cast<T*>(o)->*method)(); };
        return *this;
    }

    /// A check of the loaded values (see TypeInfo::checks): `check(const T&, ReadContext&)`.
    template <class F>
    TypeBuilder& Check(F check) {
        info_.checks.push_back([check](void* o, ReadContext& ctx) { check(*static_cast<const T*>(o), ctx); });
        return *this;
    }

    /// Takes over the fields, methods and checks of a registered base type, ahead of what is declared after this call.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Going through T* first lets the compiler shift the address when B does not lie at the
        // start of T; a void* cast directly to B* would then point at the wrong bytes. The
        // closures are copied, so entries added to B later do not reach T.
        for (const auto& [name, call] : registry_.Get(typeid(B)).methods)
            info_.methods[name] = [c = call](void* o) { c(static_cast<B*>(static_cast<T*>(o))); };
        for (const auto& check : registry_.Get(typeid(B)).checks)
            info_.checks.push_back([c = check](void* o, ReadContext& ctx) { c(static_cast<B*>(static_cast<T*>(o)), ctx); });
        for (const FieldInfo& f : registry_.Get(typeid(B)).fields) {
            info_.fields.push_back(FieldInfo{
                f.name,
                [r = f.read](void* o, const Json& j, ReadContext& ctx) { r(static_cast<B*>(static_cast<T*>(o)), j, ctx); },
                [w = f.write](const void* o, Json& out, const WriteContext& ctx) {
                    w(static_cast<const B*>(static_cast<const T*>(o)), out, ctx);
                },
                [c = f.copy](const void* s, void* t, const CopyContext& ctx) {
                    c(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(t)), ctx);
                }});
        }
        return *this;
    }

private:
    TypeInfo& info_;
    const TypeRegistry& registry_;
};

// Only a type that can be instantiated gets addComponent, and isComponent() follows from that.
template <class T, class Describe>
void TypeRegistry::Component(const std::string& name, Describe describe) {
    TypeInfo& info = Add(name, typeid(T));
    if constexpr (!std::is_abstract_v<T>) {
        // The engine:: is needed because Component alone names this member template here.
        info.addComponent = [](GameObject& o) -> engine::Component* { return o.AddComponent<T>(); };
        info.copyComponent = [](const TypeInfo& type, const engine::Component& source, engine::Component& target, const CopyContext& ctx) {
            type.CopyFields(static_cast<const T*>(&source), static_cast<T*>(&target), ctx);
        };
    }
    info.fromComponent = [](engine::Component* c) -> void* { return dynamic_cast<T*>(c); };
    TypeBuilder<T> builder(info, *this);
    describe(builder);
}

// Leaves addComponent and copyComponent empty, so ObjectCloner refuses a component whose exact
// type is registered this way, while derived types can still take its fields through Base.
template <class T, class Describe>
void TypeRegistry::AbstractComponent(const std::string& name, Describe describe) {
    TypeInfo& info = Add(name, typeid(T));
    info.fromComponent = [](engine::Component* c) -> void* { return dynamic_cast<T*>(c); };
    TypeBuilder<T> builder(info, *this);
    describe(builder);
}

template <class T, class Describe>
void TypeRegistry::Record(const std::string& name, Describe describe) {
    TypeInfo& info = Add(name, typeid(T));
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        // Both pointers name one object: the shared_ptr owns it as a DataAsset, and the void* is
        // its address as T, which the field closures expect and which may differ from the base's
        // address.
        info.createAsset = [] {
            auto asset = std::make_shared<T>();
            return std::pair<std::shared_ptr<DataAsset>, void*>(asset, asset.get());
        };
    }
    TypeBuilder<T> builder(info, *this);
    describe(builder);
}

}  // namespace engine
