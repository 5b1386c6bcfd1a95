#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Gradient.h"

namespace engine {

class RandomGenerator;

/// Simple particles: emitted from the object's position into a cone around its up axis, each living
/// `lifetime` seconds while its size and colour move from start to end; drawn as camera-facing squares.
/// Play and Stop reach the systems on the active objects below too unless told otherwise, so one call
/// starts a whole effect.
/// A particle is born with the start colour (`startColor`, or one taken from `startGradient` as
/// `startColorMode` says) and fades towards `endColor`. Directions and random colours come from the
/// effects' generator (EffectsRandom), never the engine's, so effects leave the match's random sequence alone.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        Color color;  // at birth
    };
    enum class StartColorMode : int32_t {
        Color = 0,        // startColor
        Gradient = 1,     // startGradient at the emitter's place in its cycle of one lifetime
        RandomColor = 2,  // startGradient at a random time, drawn for each particle
    };

    float emissionRate = 10;  // particles per second while playing
    int burst = 0;            // particles emitted at once by Play
    float lifetime = 1;       // seconds
    float startSpeed = 5;
    float spread = 25;        // half-angle of the emission cone, degrees
    float startSize = 1;
    float endSize = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    StartColorMode startColorMode = StartColorMode::Color;
    Gradient startGradient;
    float gravity = 0;        // world units per second squared, downwards
    bool playOnAwake = true;
    bool loop = true;         // false: emits for one lifetime after Play
    int maxParticles = 1000;

    void Awake() override;
    /// An inactive system keeps no particles: a pooled effect shows nothing of its last play when reused.
    void OnDisable() override;
    void Update() override;
    /// The start colour of particles born from now on follows `gradient` in `mode` (Gradient or RandomColor).
    void SetStartColor(const Gradient& gradient, StartColorMode mode);
    void Play(bool withChildren = true);
    /// No more particles are born; those alive live out their lifetime.
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    static void Describe(TypeBuilder<ParticleSystem>& type);

private:
    void PlaySelf();
    void Emit(int count);
    /// Calls `apply` with this system and, when asked, those on the active objects below it; the list
    /// is kept between calls, so playing and stopping effects allocates nothing.
    template <class Apply>
    void ForAffected(bool withChildren, Apply apply);
    Color BirthColor(RandomGenerator& random);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;        // fraction of a particle carried to the next frame
    float playedFor_ = 0;

protected:
    void Enlist() override { EnlistAs<ParticleSystem>(); }
    void Delist() override { DelistAs<ParticleSystem>(); }
};

}  // namespace engine
