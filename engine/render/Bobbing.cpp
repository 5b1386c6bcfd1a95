/*
 * Start stores the rest position and phase, and Update computes the position afresh from them and
 * the clock, so no drift builds up over frames.
 */
#include "engine/render/Bobbing.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"

namespace engine {

void Bobbing::Start() {
    rest_ = transform()->localPosition();
    if (const Animator* animator = GetComponent<Animator>(); animator && !phaseParameter.empty())
        phase_ = animator->GetFloat(phaseParameter);
}

void Bobbing::Update() {
    // With phase 0.25 the angle at time 0 is a quarter turn, which puts the object at its highest
    // point.
    const float angle = 2 * Mathf::PI * (Time::time() / period + phase_);
    transform()->SetLocalPosition(rest_ + Vector3(0, height * std::sin(angle), 0));
}

void Bobbing::Describe(TypeBuilder<Bobbing>& type) {
    type.Base<Behaviour>()
        .Field("height", &Bobbing::height)
        .Field("period", &Bobbing::period)
        .Field("phaseParameter", &Bobbing::phaseParameter);
}

}  // namespace engine
