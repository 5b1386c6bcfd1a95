#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

/// Thrown when code dereferences a reference whose object has been destroyed (or was never set).
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A non-owning reference to a scene object or asset. It reads as none once its object is destroyed.
/// T may be any type reachable from an Object (a component class or an interface it implements).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) { Reset(other.get()); }

    /// The target, or nullptr when none or destroyed.
    T* get() const {
        if (!block_ || !block_->target) return nullptr;
        return ptr_;
    }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (!target) return block_.reset();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else if (!(object = dynamic_cast<const Object*>(target)))
            throw std::logic_error("Ref target is not an engine object");
        block_ = object->Life();
    }
    T& Checked() const {
        T* p = get();
        if (!p)
            throw DeadReferenceError(std::string("dereferenced a ") + (block_ ? "destroyed" : "missing") +
                                     " object through Ref<" + typeid(T).name() + ">");
        return *p;
    }

    std::shared_ptr<LifeBlock> block_;
    T* ptr_ = nullptr;
};

}  // namespace engine

