/*
 * Runs particle systems in a test engine whose time moves only through Advance, and checks how
 * many particles live, where they head, how they fade and which systems a Play or Stop reaches.
 * The engine is created before the objects, and emitters are set up while stopped or inactive so
 * that they start from known values. The expected counts follow from rate, burst and a lifetime of
 * one second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::ParticleSystem;

namespace {
// A system added to an active object can start by itself, so it is stopped before its fields are
// set.
ParticleSystem* Emitter(float rate, int burst) {
    auto* p = engine::GameObject::Create("emitter")->AddComponent<ParticleSystem>();
    p->Stop();
    p->emissionRate = rate;
    p->burst = burst;
    p->lifetime = 1;
    return p;
}
}  // namespace

TEST(ParticleSystem, BurstsEmitAtOnceUpToTheCapAndParticlesExpire) {
    engine::Engine eng(testsupport::TestOptions());
    ParticleSystem* p = Emitter(0, 30);
    // Of the burst of 30, 10 are dropped and not held back: once the first 20 have expired at 1.1
    // seconds, the count is 0.
    p->maxParticles = 20;
    p->Play();
    EXPECT_EQ(p->particleCount(), 20);
    eng.Advance(0.9f, 0.1f);
    EXPECT_EQ(p->particleCount(), 20);
    eng.Advance(0.2f, 0.1f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystem, EmitsAtItsRateWhilePlayingWithinTheConeAndFades) {
    engine::Engine eng(testsupport::TestOptions());
    ParticleSystem* p = Emitter(20, 0);
    p->spread = 10;
    p->startColor = engine::Color(1, 0, 0, 1);
    p->endColor = engine::Color(0, 0, 1, 0);
    p->startSize = 1;
    p->endSize = 3;
    p->Play();
    eng.Advance(0.5f, 0.05f);
    EXPECT_EQ(p->particleCount(), 10);  // 20 per second for half a second
    for (const auto& particle : p->particles()) {
        const engine::Vector3 d = engine::Vec3::Normalized(particle.velocity);
        // The cosine falls as the angle grows, so a larger y means closer to up; the extra half
        // degree absorbs rounding.
        EXPECT_GT(d.y, std::cos(10.5f * engine::Mathf::Deg2Rad));  // inside the cone around up
    }
    // The particle keeps its start colour as it ages; the fade is worked out by ColorOf when
    // asked.
    EXPECT_EQ(p->particles().front().color, p->startColor);
    // With a lifetime of 1, 0.5 is the midpoint: size (1 + 3) / 2 = 2, and each colour channel
    // half way.
    const ParticleSystem::Particle half{{0, 0, 0}, {0, 0, 0}, 0.5f, p->startColor};
    EXPECT_FLOAT_EQ(p->SizeOf(half), 2);
    EXPECT_EQ(p->ColorOf(half), engine::Color(0.5f, 0, 0.5f, 0.5f));
    p->Stop();  // no more are born; those alive live out their second
    // At 0.9 seconds even the oldest particle is under a second old; by 1.5 the last, born by 0.5,
    // has had its second.
    eng.Advance(0.4f, 0.05f);
    EXPECT_EQ(p->particleCount(), 10);
    eng.Advance(0.6f, 0.05f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST(ParticleSystem, ASeedReplaysTheSameParticles) {
    auto run = [] {
        engine::Engine eng(testsupport::TestOptions());
        ParticleSystem* p = Emitter(50, 10);
        p->Play();
        eng.Advance(0.3f, 0.05f);
        // Returned by value, since the engine is destroyed when the lambda ends.
        return p->particles().back().position;
    };
    EXPECT_EQ(run(), run());
}

TEST(ParticleSystem, PlayAndStopReachTheSystemsOnActiveObjectsBelow) {
    engine::Engine eng(testsupport::TestOptions());
    ParticleSystem* parent = Emitter(10, 1);
    const auto child = [&](const char* name, bool active) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetParent(parent->transform());
        auto* p = o->AddComponent<ParticleSystem>();
        p->Stop();
        o->SetActive(active);
        return p;
    };
    ParticleSystem* shown = child("shown", true);
    ParticleSystem* hidden = child("hidden", false);
    // Passing false keeps the call to this system; the default also reaches those below it.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(shown->isPlaying());
    parent->Play();
    EXPECT_TRUE(shown->isPlaying());
    EXPECT_EQ(shown->particleCount(), shown->burst);
    EXPECT_FALSE(hidden->isPlaying());
    parent->Stop();
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(shown->isPlaying());
}

TEST(ParticleSystem, APlayOnAwakeParentStartsOnlyItself) {
    engine::Engine eng(testsupport::TestOptions());
    engine::GameObject* root = engine::GameObject::Create("effect");
    // Made inactive before the components are added, so that nothing wakes until the hierarchy and
    // playOnAwake are set.
    root->SetActive(false);
    root->AddComponent<ParticleSystem>();
    engine::GameObject* below = engine::GameObject::Create("spark");
    below->transform()->SetParent(root->transform());
    below->AddComponent<ParticleSystem>()->playOnAwake = false;
    root->SetActive(true);  // both wake now
    EXPECT_TRUE(root->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(below->GetComponent<ParticleSystem>()->isPlaying());
}
