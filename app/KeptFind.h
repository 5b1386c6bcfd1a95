#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Ref.h"

/// The T that engine::FindObjectOfType finds (the first on an active object of the loaded scenes), kept
/// while it lives and its object stays active, and searched for again otherwise. Where a scene holds one
/// T, such as a window of each kind, it answers as the search does without searching at every look;
/// where it holds more, the kept one stays the answer while it lasts, even if the search would now find
/// another first.
template <class T>
class KeptFind {
public:
    T* Get() {
        if (T* kept = kept_.get(); kept && kept->gameObject()->activeInHierarchy()) return kept;
        T* found = engine::FindObjectOfType<T>();
        kept_ = found;
        return found;
    }

private:
    engine::Ref<T> kept_;
};
