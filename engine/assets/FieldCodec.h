/*
 * Converts single field values between C++ and JSON and copies them for Instantiate, choosing the
 * conversion at compile time from the field's type. Vectors recurse into the codec of their
 * element, and class types without a branch of their own go to the TypeRegistry, which handles
 * their fields. Asset paths and object ids are resolved through the ReadContext, and copied
 * references through the CopyContext. Read failures are thrown with the current location, which
 * ReadScope extends by one index for each array element entered.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/NumberReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"

namespace engine {

// Asset lookups used by the codecs; defined with the asset database.
GameObject* LoadPrefabForField(ReadContext& ctx, const std::string& path);
std::shared_ptr<DataAsset> LoadDataAssetForField(ReadContext& ctx, const std::string& path, std::type_index type);

// These traits pick the branches of FieldCodec. Target and Element exist only in the matching
// specialisations, so they may be named only inside the branch that tested for the match.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Target = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Element = T; };
/// A value copied for Instantiate by plain assignment: nothing in it refers to objects to remap.
template <class T>
constexpr bool kCopiedAsIs = !IsRef<T>::value && !IsVector<T>::value &&
                             (!std::is_class_v<T> || std::is_same_v<T, std::string> || IsSharedPtr<T>::value ||
                              std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                              std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Color32>);

/// How one field type is read from JSON, written to JSON and copied for Instantiate.
template <class M>
struct FieldCodec {
    // Fills n floats in a row starting at out; callers pass the address of a value's first member,
    // which relies on its members being contiguous floats in file order. The length must match
    // exactly, so [1, 2] is refused for a Vector3. Elements are stored as they are read, so a
    // failure at index 2 leaves the first two already changed.
    static void ReadFloats(float* out, int n, const Json& j, ReadContext& ctx) {
        if (!j.is_array() || static_cast<int>(j.size()) != n)
            ctx.Fail("expected an array of " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i) {
            if (!j[static_cast<size_t>(i)].is_number()) ctx.Fail("expected an array of numbers");
            // Entered only after the type check: a non-number is reported at the array, a number
            // that NumberReader refuses at its own index.
            ReadScope scope(ctx, std::to_string(i));
            out[i] = NumberReader::Real<float>(j[static_cast<size_t>(i)], ctx);
        }
    }

    static void Read(M& m, const Json& j, ReadContext& ctx) {
        // Tested ahead of the integral branch because bool is an integral type too and would
        // otherwise be read as a number.
        if constexpr (std::is_same_v<M, bool>) {
            if (!j.is_boolean()) ctx.Fail("expected true or false");
            m = j.get<bool>();
        } else if constexpr (std::is_enum_v<M>) {
            // Files hold an enum as its number, not its name, read as the underlying integer type.
            m = static_cast<M>(NumberReader::Integer<std::underlying_type_t<M>>(j, ctx));
        } else if constexpr (std::is_integral_v<M>) {
            m = NumberReader::Integer<M>(j, ctx);
        } else if constexpr (std::is_floating_point_v<M>) {
            m = NumberReader::Real<M>(j, ctx);
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!j.is_string()) ctx.Fail("expected a string");
            m = j.get<std::string>();
        } else if constexpr (std::is_same_v<M, Vector2>) {
            ReadFloats(&m.x, 2, j, ctx);
        } else if constexpr (std::is_same_v<M, Vector3>) {
            ReadFloats(&m.x, 3, j, ctx);
        } else if constexpr (std::is_same_v<M, Vector4>) {
            ReadFloats(&m.x, 4, j, ctx);
        } else if constexpr (std::is_same_v<M, Quaternion>) {
            Vector3 euler;
            ReadFloats(&euler.x, 3, j, ctx);  // Euler angles in degrees
            // Files hold three angles, not four components; Write turns the quaternion back into
            // angles the same way.
            m = Quat::Euler(euler);
        } else if constexpr (std::is_same_v<M, Color>) {
            ReadFloats(&m.r, 4, j, ctx);
        } else if constexpr (std::is_same_v<M, Color32>) {
            if (!j.is_array() || j.size() != 4) ctx.Fail("expected [r, g, b, a] with 0..255 channels");
            uint8_t* channels[4] = {&m.r, &m.g, &m.b, &m.a};
            for (size_t i = 0; i < 4; ++i) {
                if (!j[i].is_number_integer()) ctx.Fail("expected [r, g, b, a] with 0..255 channels");
                ReadScope scope(ctx, std::to_string(i));
                *channels[i] = NumberReader::Integer<uint8_t>(j[i], ctx);
            }
        } else if constexpr (IsRef<M>::value) {
            m = ReadRef<typename IsRef<M>::Target>(j, ctx);
        } else if constexpr (IsSharedPtr<M>::value) {
            using T = typename IsSharedPtr<M>::Target;
            // Null clears the pointer; the void cast lets the assignment and the return share one
            // statement.
            if (j.is_null()) return void(m = nullptr);
            if (!j.is_string()) ctx.Fail("expected an asset path");
            // The static cast does no check at run time. It relies on the typeid passed along,
            // which tells the database what type is expected.
            m = std::static_pointer_cast<T>(LoadDataAssetForField(ctx, j.get<std::string>(), typeid(T)));
        } else if constexpr (IsVector<M>::value) {
            using E = typename IsVector<M>::Element;
            if (!j.is_array()) ctx.Fail("expected an array");
            // The file's array replaces whatever the vector held, defaults included. If an element
            // fails, the ones read before it remain.
            m.clear();
            m.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                ReadScope scope(ctx, std::to_string(i));
                // A fresh element each time, so nothing carries over from the one before.
                E e{};
                FieldCodec<E>::Read(e, j[i], ctx);
                m.push_back(std::move(e));
            }
        } else {
            if (!j.is_object()) ctx.Fail("expected an object");
            ctx.types.Get(typeid(M)).ReadFields(&m, j, ctx, true);
        }
    }

    // Accepts null, an integer id of an object in the same file, or a prefab path. A number
    // written as 3.0 is not an integer to the JSON library and is refused. For a component type
    // the object is found first and the component then looked up on it, so files name objects and
    // not components.
    template <class T>
    static Ref<T> ReadRef(const Json& j, ReadContext& ctx) {
        if (j.is_null()) return nullptr;
        GameObject* object = nullptr;
        if (j.is_number_integer()) {
            // Checked first because calling an empty std::function would throw bad_function_call
            // instead of an error that names the file.
            if (!ctx.resolveId) ctx.Fail("object ids can only be used in scene and prefab files");
            const int64_t id = NumberReader::Integer<int64_t>(j, ctx);
            object = ctx.resolveId(id);
            if (!object) ctx.Fail("no object with id " + std::to_string(id) + " in this file");
        } else if (j.is_string()) {
            object = LoadPrefabForField(ctx, j.get<std::string>());
        } else {
            ctx.Fail("expected an object id, a prefab path or null");
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            T* component = object->GetComponent<T>();
            if (!component) ctx.Fail("object \"" + object->name() + "\" has no component of the referenced type");
            return component;
        }
    }

    // Mirrors the branches of Read, except that a Ref goes out as the instance id of the live
    // object, while Read resolves ids through the file being loaded.
    static void Write(const M& m, Json& out, const WriteContext& ctx) {
        if constexpr (std::is_enum_v<M>) {
            out = static_cast<int64_t>(m);
        } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
            out = m;
        } else if constexpr (std::is_same_v<M, Vector2>) {
            out = Json::array({m.x, m.y});
        } else if constexpr (std::is_same_v<M, Vector3>) {
            out = Json::array({m.x, m.y, m.z});
        } else if constexpr (std::is_same_v<M, Vector4>) {
            out = Json::array({m.x, m.y, m.z, m.w});
        } else if constexpr (std::is_same_v<M, Quaternion>) {
            const Vector3 e = Quat::EulerAngles(m);
            out = Json::array({e.x, e.y, e.z});
        } else if constexpr (std::is_same_v<M, Color>) {
            out = Json::array({m.r, m.g, m.b, m.a});
        } else if constexpr (std::is_same_v<M, Color32>) {
            out = Json::array({m.r, m.g, m.b, m.a});
        } else if constexpr (IsRef<M>::value) {
            if (auto* p = m.get())
                out = dynamic_cast<const Object*>(p)->GetInstanceID();
            else
                out = nullptr;
        } else if constexpr (IsSharedPtr<M>::value) {
            // Only the path is written, not the asset's contents; an empty pointer becomes null,
            // which Read accepts.
            out = m ? Json(m->assetPath()) : Json(nullptr);
        } else if constexpr (IsVector<M>::value) {
            out = Json::array();
            for (const auto& e : m) {
                Json item;
                FieldCodec<typename IsVector<M>::Element>::Write(e, item, ctx);
                out.push_back(std::move(item));
            }
        } else {
            out = Json::object();
            ctx.types.Get(typeid(M)).WriteFields(&m, out, ctx);
        }
    }

    // References to objects inside the copied hierarchy are redirected to their copies, while
    // Remap returns any other object unchanged, so outside references stay shared. Shared pointers
    // are plainly assigned, so original and copy use the same asset. The context must have been
    // indexed first, or Remap finds no copies.
    static void Copy(const M& source, M& target, const CopyContext& ctx) {
        if constexpr (IsRef<M>::value) {
            using T = typename IsRef<M>::Target;
            T* p = source.get();
            if (!p) return void(target = nullptr);
            if constexpr (std::is_base_of_v<Object, T>) {
                // A copy has its original's type, so the copy of a T is a T.
                target = static_cast<T*>(ctx.Remap(p));
            } else {
                // T may be an interface not derived from Object, so the pointer is cast across to
                // Object for the lookup and back to T afterwards.
                target = dynamic_cast<T*>(ctx.Remap(dynamic_cast<Object*>(p)));
            }
        } else if constexpr (IsVector<M>::value) {
            using Element = typename IsVector<M>::Element;
            // Elements that hold nothing to remap let the whole vector be assigned at once; others
            // are copied one by one so that the references in them are remapped.
            if constexpr (kCopiedAsIs<Element>) {
                target = source;
            } else {
                target.resize(source.size());
                for (size_t i = 0; i < source.size(); ++i) FieldCodec<Element>::Copy(source[i], target[i], ctx);
            }
        } else if constexpr (!kCopiedAsIs<M>) {
            // A registered type is copied field by field. An unregistered one is assigned whole if
            // it can be, in which case references inside it keep naming the originals.
            if (const TypeInfo* info = ctx.types.Find(typeid(M))) {
                info->CopyFields(&source, &target, ctx);
            } else if constexpr (std::is_copy_assignable_v<M>) {
                target = source;
            } else {
                throw std::logic_error(std::string("cannot copy an unregistered ") + typeid(M).name());
            }
        } else {
            target = source;
        }
    }
};

}  // namespace engine
