/*
 * Lets a ball fall, pauses the engine, then resumes, comparing clocks, frame count and height
 * across the three stretches.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

namespace {

using testsupport::kFrame;

TEST(EnginePause, APauseStopsTheSimulationClockWhileFramesGoOn) {
    engine::Engine eng(testsupport::TestOptions());
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->AddComponent<engine::SphereCollider>();
    ball->AddComponent<engine::Rigidbody>();  // falls under gravity
    eng.Advance(0.5f, kFrame);
    const double time = eng.time().time, fixedTime = eng.time().fixedTime;
    const float height = ball->transform()->position().y;
    const int64_t frames = eng.time().frameCount;

    eng.SetPaused(true);
    eng.Advance(1.0f, kFrame);
    // Exact equality is intended: a paused frame must add nothing at all to either clock or to the
    // ball's height.
    EXPECT_EQ(eng.time().time, time);
    EXPECT_EQ(eng.time().fixedTime, fixedTime);
    EXPECT_EQ(ball->transform()->position().y, height);
    EXPECT_GT(eng.time().frameCount, frames);

    eng.SetPaused(false);
    eng.Advance(0.5f, kFrame);
    // A tolerance is needed here because the half second is summed from many kFrame steps, which
    // leaves rounding error.
    EXPECT_NEAR(eng.time().time, time + 0.5, 1e-3);
    EXPECT_LT(ball->transform()->position().y, height);
}

}  // namespace
