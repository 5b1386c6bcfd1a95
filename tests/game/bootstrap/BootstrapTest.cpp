/*
 * Checks what the bootstrap sets up when a match scene loads: the services under Main, the static
 * slots of _GameManager that point to them, the level chosen and the config values. The slots are
 * static and so not tied to one scene, which is why one test reloads the scene and compares them
 * with the earlier objects. MatchFixture does the set-up where it is used; two tests build the
 * engine themselves because they need control before a scene is loaded or need none at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/SceneManager.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "tests/support/MatchFixture.h"

using engine::GameObject;
using testsupport::MatchFixture;

TEST(Bootstrap, BuildsTheServicesUnderMainAndPublishesTheSlots) {
    MatchFixture match;
    GameObject* main = GameObject::Find("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->transform()->GetChild(0)->name(), "StageManager");
    EXPECT_EQ(main->transform()->GetChild(1)->name(), "StageProgressManager");
    EXPECT_EQ(_GameManager::stageManager(), main->transform()->GetChild(0)->gameObject()->GetComponent<StageManager>());
    EXPECT_EQ(_GameManager::stageProgressManager()->gameObject()->name(), "StageProgressManager");
    EXPECT_EQ(_GameManager::audioPlayer(), GameObject::Find("Sound")->GetComponent<AudioPlayer>());
    EXPECT_EQ(_GameManager::GameConfig()->assetPath(), "config/GameConfig.asset.json");
    // The first template is played at level 0, and the hand-placed level is switched off.
    EXPECT_EQ(_GameManager::level()->gameObject()->name(), "L1(Clone)");
    EXPECT_FLOAT_EQ(_GameManager::level()->transform()->position().x, 1.0f);
    // Find passes over objects that are switched off, so an empty result fits a level that is
    // still in the scene but inactive.
    EXPECT_FALSE(GameObject::Find("TestLevel"));
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 300);
}

TEST(Bootstrap, ConfigDefaultsFillWhatTheAssetLeavesOut) {
    MatchFixture match;
    const GameConfig& c = *_GameManager::GameConfig();
    EXPECT_FLOAT_EQ(c.speed, 10);
    EXPECT_FLOAT_EQ(c.distanceToOtherPlate, 3.5f);
    EXPECT_EQ(c.scorePerMinigunUnit, 30);
    EXPECT_EQ(c.playerBorderColor, (engine::Color32{190, 210, 255, 255}));
    EXPECT_EQ(c.enemiesCrossColor.size(), 2u);
    EXPECT_EQ(c.Levels.size(), 3u);
}

TEST(Bootstrap, LevelIndexPastTheListRepeatsTheLastTemplate) {
    testsupport::TestOptions();  // installs the game first, so the reset below is not undone
    engine::Engine eng(testsupport::TestOptions());
    // Set after the engine is built and before the load, because the level is chosen while the
    // scene loads. The config lists three levels, indices 0 to 2, so 5 falls past the end and
    // index 2 is used.
    _GameManager::currentLevel = 5;
    eng.LoadScene("Match");
    EXPECT_EQ(_GameManager::level()->gameObject()->name(), "L3(Clone)");
}

TEST(Bootstrap, HandPlacedLevelIsUsedWhenNotSpawning) {
    MatchFixture match("HandLevel");
    EXPECT_EQ(_GameManager::level()->gameObject()->name(), "HandPlaced");
    EXPECT_TRUE(GameObject::Find("TestLevel"));
    EXPECT_EQ(GameObject::Find("L1(Clone)"), nullptr);
}

TEST(Bootstrap, ReloadsKeepOneSurvivingBootstrapAndFreshServices) {
    MatchFixture match;
    _GameManager* first = _GameManager::instance();
    // A Ref, because this stage is expected to die with its scene: the Ref then reads as false,
    // where a raw pointer would dangle. The bootstrap above is expected to survive.
    engine::Ref<StageManager> firstStage = _GameManager::stageManager();
    for (int i = 0; i < 3; ++i) {
        engine::SceneManager::LoadScene("Match");
        match.Step();
    }
    match.Step();  // the newest copy is destroyed at the end of its first frame
    int bootstraps = 0;
    // Looks through the roots of all loaded scenes, not just the active one, so that a leftover
    // copy is counted wherever it sits.
    for (engine::Scene* scene : match.engine().world().loadedScenes())
        for (GameObject* root : scene->roots()) bootstraps += root->GetComponent<_GameManager>() != nullptr;
    EXPECT_EQ(bootstraps, 1);
    EXPECT_EQ(_GameManager::instance(), first);
    EXPECT_FALSE(firstStage);  // died with its scene
    EXPECT_NE(_GameManager::stageManager(), nullptr);
    EXPECT_EQ(_GameManager::level()->gameObject()->scene(), &match.engine().world().activeScene());
    // The audio player named is the one that lives on: the surviving bootstrap's.
    EXPECT_NE(_GameManager::audioPlayer(), nullptr);
    EXPECT_EQ(_GameManager::audioPlayer(), first->transform()->GetChild(0)->GetComponent<AudioPlayer>());
}

namespace {
// A type that only this test adds to objects, so no scene content can compete for its instance.
class Registry : public SceneSingleton<Registry> {};
}  // namespace

TEST(Bootstrap, SceneSingletonKeepsTheFirstInstance) {
    engine::Engine eng(testsupport::TestOptions());
    Registry* first = GameObject::Create("a")->AddComponent<Registry>();
    engine::Ref<Registry> second = GameObject::Create("b")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), first);
    // Both components exist until this step, yet Instance already names the first one; the step
    // carries out the destruction of the second.
    eng.Step(0.01f);
    EXPECT_FALSE(second);  // the duplicate component is destroyed; its object stays
    EXPECT_NE(GameObject::Find("b"), nullptr);
    EXPECT_EQ(Registry::Instance(), first);
    engine::Destroy(first);
    eng.Step(0.01f);
    // Destroying the holder empties the slot instead of leaving a stale pointer.
    EXPECT_EQ(Registry::Instance(), nullptr);
}
