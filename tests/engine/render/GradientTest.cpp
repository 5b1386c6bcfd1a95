/*
 * Checks how a gradient turns a time into a colour and how a particle system takes its start
 * colours from one. The gradient cases compare results with colours worked out by hand; the
 * particle tests create an engine, play emitters in it and read back the live particles. The last
 * test compares the engine's random numbers with and without an effect running.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::Gradient;
using engine::ParticleSystem;

namespace {

// Allows 1e-5 per channel, as blends such as 0.9 of the way are not exact in float.
void ExpectNear(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsBeyondTheEnds) {
    // Keys out of order on purpose; the colour keys' own alpha is not used.
    const Gradient redToBlue({{{0, 0, 1, 0.2f}, 1.0f}, {{1, 0, 0, 0.2f}, 0.0f}}, {{1, 0.5f}, {0, 0}});  // {alpha, time}
    // At 0.7 the time is half way between green at 0.6 and blue at 0.8. Without alpha keys the
    // alpha is 1.
    const Gradient threeColours({{Color::red(), 0.2f}, {Color::green(), 0.6f}, {Color::blue(), 0.8f}}, {});
    const struct {
        const char* what;
        // The temporary in the last row binds directly to this member, which keeps it alive as
        // long as the table.
        const Gradient& gradient;
        float t;
        Color expected;
    } cases[] = {
        {"start", redToBlue, 0, {1, 0, 0, 0}},
        {"a quarter", redToBlue, 0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {"alpha key reached", redToBlue, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"after the last alpha key", redToBlue, 0.9f, {0.1f, 0, 0.9f, 1}},
        {"t clamped below", redToBlue, -3, {1, 0, 0, 0}},
        {"t clamped above", redToBlue, 7, {0, 0, 1, 1}},
        {"before the first key", threeColours, 0.1f, {1, 0, 0, 1}},
        {"between inner keys", threeColours, 0.7f, {0, 0.5f, 0.5f, 1}},
        {"after the last key", threeColours, 0.95f, {0, 0, 1, 1}},
        {"no keys", Gradient{}, 0.4f, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) ExpectNear(c.gradient.Evaluate(c.t), c.expected, c.what);
}

// Leaves the system stopped and without steady emission, so that a later Play emits the burst
// alone.
ParticleSystem* Burst(int count) {
    auto* p = engine::GameObject::Create("emitter")->AddComponent<ParticleSystem>();
    p->Stop();
    p->emissionRate = 0;
    p->burst = count;
    return p;
}

TEST(ParticleSystem, StartColoursFollowAGradientPlainlyOrAtRandom) {
    engine::Engine eng(testsupport::TestOptions());
    const Gradient redToBlue({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}});

    ParticleSystem* plain = Burst(5);
    plain->SetStartColor(redToBlue, ParticleSystem::StartColorMode::Gradient);
    plain->Play();  // a burst at the start of the cycle takes the gradient's start
    for (const auto& p : plain->particles()) EXPECT_EQ(p.color, Color::red());

    ParticleSystem* random = Burst(50);
    random->SetStartColor(redToBlue, ParticleSystem::StartColorMode::RandomColor);
    random->Play();
    std::set<float> reds;
    for (const auto& p : random->particles()) {
        EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5);  // on the gradient
        EXPECT_EQ(p.color.a, 1);
        reds.insert(p.color.r);
    }
    // Asks for more than 40 different values out of 50, leaving room for a few equal draws.
    EXPECT_GT(reds.size(), 40u);  // each particle draws its own colour
}

TEST(ParticleSystem, EffectsLeaveTheEnginesRandomSequenceAloneAndAnInactiveSystemKeepsNoParticles) {
    auto draws = [](bool withParticles) {
        // Each run has an engine of its own with the same options, so both random sequences start
        // alike and differ only if the effect drew from one.
        engine::Engine eng(testsupport::TestOptions());
        if (withParticles) {
            ParticleSystem* p = Burst(30);
            p->emissionRate = 100;
            p->Play();
            eng.Advance(0.5f, 0.05f);
            p->gameObject()->SetActive(false);
            EXPECT_EQ(p->particleCount(), 0);
            EXPECT_FALSE(p->isPlaying());
        }
        return std::vector<uint32_t>{eng.random().NextUInt(), eng.random().NextUInt()};
    };
    EXPECT_EQ(draws(true), draws(false));
}

}  // namespace
