/*
 * Simulates particles on the CPU. Play resets the emitter's clock and releases the burst; Update
 * then ages and moves the living particles, drops the expired ones and emits what the rate has
 * earned. Particles hold world positions, so a moving emitter leaves them behind. Size and colour
 * are worked out from age on request.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/ScratchVectors.h"
#include "engine/core/Time.h"
#include "engine/render/EffectsRandom.h"
#include "engine/math/Mathf.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) PlaySelf();  // each child with playOnAwake starts itself
}

template <class Apply>
void ParticleSystem::ForAffected(bool withChildren, Apply apply) {
    thread_local ScratchVectors<ParticleSystem*> lists;
    const auto systems = lists.Borrow();
    if (withChildren) {
        GetComponentsInChildren(*systems);
        // Taking this system out of the search result and putting it in front makes it run exactly
        // once, and first.
        std::erase(*systems, this);
    }
    systems->insert(systems->begin(), this);
    for (ParticleSystem* system : *systems) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForAffected(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForAffected(withChildren, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::PlaySelf() {
    playing_ = true;
    // The clock is reset before the burst because BirthColor reads it. Particles still alive from
    // an earlier play are kept.
    playedFor_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || particleCount() >= maxParticles) return;  // most frames of a running system
    RandomGenerator& random = EffectsRandom::Current();
    const Quaternion rotation = transform()->rotation();
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // The square root spreads directions evenly over the cone instead of crowding its axis:
        // with spread 25, a draw of 0.25 tilts by 12.5 degrees, not 6.25.
        const float tilt = spread * std::sqrt(random.value()) * Mathf::Deg2Rad;
        const float turn = random.Range(0.0f, 2 * Mathf::PI);
        // A unit vector around local up, so startSpeed alone sets the speed.
        const Vector3 local(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
        // The draws per particle run tilt, turn, then colour if random; changing their order
        // changes what a seed replays.
        particles_.push_back({origin, rotation * local * startSpeed, 0, BirthColor(random)});
    }
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    playing_ = false;
}

Color ParticleSystem::BirthColor(RandomGenerator& random) {
    switch (startColorMode) {
        case StartColorMode::Gradient:
            // With lifetime 2, a system that has played for 5 seconds reads the gradient at 1 / 2
            // = 0.5.
            return startGradient.Evaluate(lifetime > 0 ? std::fmod(playedFor_, lifetime) / lifetime : 0);
        case StartColorMode::RandomColor: return startGradient.Evaluate(random.value());
        case StartColorMode::Color: break;
    }
    return startColor;
}

void ParticleSystem::SetStartColor(const Gradient& gradient, StartColorMode mode) {
    startGradient = gradient;
    startColorMode = mode;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    size_t ended = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects the move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        ended += p.age >= lifetime;
    }
    // Most frames none has lived out its lifetime, and the list is not walked again.
    if (ended > 0) std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    // Comes after the movement, so particles of a stopped system still age and expire.
    if (!playing_) return;
    playedFor_ += dt;
    // Ends this system only; those below it run on their own clocks.
    if (!loop && playedFor_ > lifetime) return Stop(false);
    owed_ += emissionRate * dt;
    // At 10 per second and a 0.25 s frame, 2.5 are owed: 2 are born and 0.5 waits, making 3 next
    // frame. Particles refused by the maxParticles cap are not owed again.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

// The start size is read live, so changing it resizes living particles, whereas each keeps its own
// birth colour.
float ParticleSystem::SizeOf(const Particle& p) const { return Mathf::Lerp(startSize, endSize, p.age / lifetime); }

Color ParticleSystem::ColorOf(const Particle& p) const { return Color::Lerp(p.color, endColor, p.age / lifetime); }

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Behaviour>()
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burst", &ParticleSystem::burst)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("spread", &ParticleSystem::spread)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("startColorMode", &ParticleSystem::startColorMode)
        .Field("startGradient", &ParticleSystem::startGradient)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("maxParticles", &ParticleSystem::maxParticles);
}

}  // namespace engine
