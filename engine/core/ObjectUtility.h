#pragma once
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

/// Destroys an object or component at the end of the frame (after `delay` seconds of game time if given).
void Destroy(Object* target, float delay = 0);
/// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

/// Every live component of type T on active objects of the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Scene* scene : EngineContext::Current().world().loadedScenes())
        for (GameObject* root : scene->roots())
            for (T* t : root->GetComponentsInChildren<T>()) out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType() {
    for (Scene* scene : EngineContext::Current().world().loadedScenes())
        for (GameObject* root : scene->roots())
            if (T* t = root->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace engine
