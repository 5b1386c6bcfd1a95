/*
 * Checks that static facades such as Time, Random and SceneManager act on the one EngineContext
 * installed at the moment. CoreOnly owns the state and the context over it: building one installs
 * the context, destroying it takes the context away. The tests cover the forwarding, the errors
 * for a second or an absent context, and services kept by type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"
#include "engine/core/World.h"

using engine::EngineContext;

namespace {

/// The core's state composed by hand, without the runtime: what the static facades need and nothing more.
struct CoreOnly {
    // Members are built in this order and destroyed in reverse. The scheduler needs time, and the
    // context needs all the others, so it stays last.
    engine::TimeState time;
    engine::RandomGenerator random{42};
    engine::Clock clock;
    engine::ApplicationSettings application;
    engine::World world;
    engine::Scheduler scheduler{time};
    EngineContext context{{world, scheduler, time, random, clock, application}};
    // The destructor's body runs before any member is destroyed, so the world's objects go while
    // the context is still installed.
    ~CoreOnly() { world.Clear(); }
};

}  // namespace

TEST(EngineContext, StaticFacadesActOnTheInstalledCoreState) {
    CoreOnly core;
    core.time.frameCount = 12;
    core.time.timeScale = 0.5f;
    EXPECT_EQ(engine::Time::frameCount(), 12);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    // Same seed, same sequence: equal first draws show that the facade draws from core.random.
    engine::RandomGenerator twin{42};
    EXPECT_EQ(engine::Random::Range(0, 1000000), twin.Range(0, 1000000));

    engine::GameObject* created = engine::GameObject::Create("made by a facade");
    ASSERT_EQ(core.world.activeScene().roots().size(), 1u);
    EXPECT_EQ(core.world.activeScene().roots().front(), created);

    engine::SceneManager::LoadScene("Next");
    EXPECT_EQ(core.context.TakeSceneRequest(), "Next");
    EXPECT_EQ(core.context.TakeSceneRequest(), "");
}

TEST(EngineContext, OneIsInstalledAtATimeAndNoneOnceItIsGone) {
    {
        CoreOnly core;
        EXPECT_EQ(&EngineContext::Current(), &core.context);
        // The context is the last member, so its exception destroys the members already built, but
        // the body of ~CoreOnly does not run.
        EXPECT_THROW(CoreOnly second, std::logic_error);
        EXPECT_EQ(&EngineContext::Current(), &core.context);  // the failed one did not uninstall the first
    }
    EXPECT_THROW(EngineContext::Current(), std::logic_error);
    EXPECT_THROW(engine::Time::frameCount(), std::logic_error);
    CoreOnly again;  // a new one installs cleanly after the first is gone
    EXPECT_EQ(&EngineContext::Current(), &again.context);
}

TEST(EngineContext, ServicesAreFoundByTheirTypeAndReplacedByTheLastProvided) {
    // Both types have the same layout, so only the type itself can tell the services apart.
    struct Physics {
        int id;
    };
    struct Audio {
        int id;
    };
    CoreOnly core;
    EXPECT_EQ(core.context.Find<Physics>(), nullptr);
    EXPECT_THROW(core.context.Get<Physics>(), std::logic_error);

    Physics first{1}, second{2};
    Audio audio{3};
    core.context.Provide(first);
    core.context.Provide(audio);
    EXPECT_EQ(core.context.Get<Physics>().id, 1);
    EXPECT_EQ(core.context.Get<Audio>().id, 3);
    core.context.Provide(second);
    EXPECT_EQ(core.context.Get<Physics>().id, 2);
    EXPECT_EQ(core.context.Get<Audio>().id, 3);
}
