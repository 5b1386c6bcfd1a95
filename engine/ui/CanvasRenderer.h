#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

/// The drawing side of an interface graphic: an extra alpha multiplied into its colour, which code uses
/// to show and hide the graphic without switching the object off (it still takes pointer events).
class CanvasRenderer : public Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    static void Describe(TypeBuilder<CanvasRenderer>& type);

private:
    float alpha_ = 1;
};

}  // namespace engine
