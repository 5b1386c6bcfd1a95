#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

/// Something drawn by an interface tree, with a tint; raycast targets take pointer events.
class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    /// True for graphics that only take pointer events; renderers skip them.
    virtual bool drawsNothing() const { return false; }

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    void Enlist() override { EnlistAs<Graphic>(); }
    void Delist() override { DelistAs<Graphic>(); }
};

}  // namespace engine
