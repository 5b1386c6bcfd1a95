#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Ref.h"

/// Base of the framework's scene-wide managers: one registered instance per type T, the first one wins.
/// A later duplicate component is destroyed and leaves the first one registered.
template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.get(); }

    /// No value clears the slot; a value fills an empty slot; any other value is destroyed.
    static void SetInstance(T* value) {
        if (!value) {
            instance_ = nullptr;
        } else if (!instance_) {
            instance_ = value;
        } else if (instance_.get() != value) {
            engine::Destroy(value);
        }
    }

    void Awake() override { SetInstance(static_cast<T*>(this)); }
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_;
};
