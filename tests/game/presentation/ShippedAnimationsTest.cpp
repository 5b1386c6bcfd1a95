/*
 * Checks the animations of the shipped level by what they do to positions and scales. One test
 * taps a gem through the input and follows the tap to the pick event and the gem's squeeze; one
 * walks through all configured levels to see that pickable colliders clear the rafts' box tests;
 * one ends a match each way and watches the result panel come in. Objects are found by name, so
 * renaming them in the scene breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/pickups/PickUpAbleManager.h"
#include "tests/support/MatchFixture.h"

using engine::GameObject;
using testsupport::MatchFixture;

namespace {

// The fixture is built straight in the caller's variable, so it is neither copied nor moved.
MatchFixture ShippedGameplay() { return MatchFixture("Gameplay", testsupport::TestOptions(testsupport::GameAssetsRoot())); }

// Reads x alone, and the object must exist, because the result of Find is used unchecked.
float ScaleOf(const char* object) { return GameObject::Find(object)->transform()->localScale().x; }

}  // namespace

TEST(ShippedAnimations, ATapOnAFloatingGemOfLevel1PicksItAndPlaysItsPop) {
    MatchFixture match = ShippedGameplay();
    match.Advance(1);
    std::vector<Temp> picks;
    GameObject::Find("Tweening")->GetComponent<PickUpAbleManager>()->OnIngredientClick.AddListener([&](Temp t) { picks.push_back(t); });
    GameObject* gem = GameObject::Find("PickUpGem2");
    ASSERT_NE(gem, nullptr);
    GameObject* item = gem->transform()->Find("Item")->gameObject();
    const engine::Transform* pop = item->transform()->Find("Spin/Pop");
    // Worked out after the last step before the tap, since the gem moves and an older point could
    // miss it.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(item->transform()->position());

    engine::LogCapture log;
    match.engine().Input().PointerDown(0, {screen.x, screen.y});
    match.Step();
    // Comparing the whole list shows that one tap gives one pick, not several.
    EXPECT_EQ(picks, std::vector<Temp>{Temp::Something});
    EXPECT_EQ(log.Count("Picked Up"), 1u);
    EXPECT_LT(pop->localScale().x, 1);  // squeezed, then springs back
    match.Advance(1);
    EXPECT_NEAR(pop->localScale().x, 1, 1e-3f);
}

TEST(ShippedAnimations, GemsFloatAboveEveryBoxTestOfTheRafts) {
    MatchFixture match = ShippedGameplay();
    // Plate growth, bot and floating-gunman respawns test boxes at water level reaching at most one
    // plate spacing up; pickable colliders (layer 8) stay above that, however they bob.
    const float reach = _GameManager::GameConfig()->distanceToOtherPlate;
    int gems = 0;
    // Goes through the levels in the configuration, not just the one being played; the `true`
    // below takes in inactive children as well.
    for (const auto& level : _GameManager::GameConfig()->Levels)
        for (const engine::SphereCollider* collider : level->GetComponentsInChildren<engine::SphereCollider>(true)) {
            if (collider->gameObject()->layer() != 8) continue;
            ++gems;
            // The lowest point is the centre's height less the radius in world size: a centre at 5
            // with radius 0.5 and scale 2 reaches down to 4.
            const float lowest = collider->transform()->position().y - collider->radius() * collider->transform()->lossyScale().y;
            EXPECT_GT(lowest, reach) << level->name() << "/" << collider->gameObject()->name();
        }
    // Without a single gem the loop would check nothing and the test would still pass.
    EXPECT_GT(gems, 0);
}

TEST(ShippedAnimations, ResultPanelTitlesAndButtonsPopInAndButtonsPunchWhenClicked) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        MatchFixture match = ShippedGameplay();
        match.Step();
        win ? match.stage().WinGame() : match.stage().FailGame();
        const char* title = win ? "WinTitle" : "LoseTitle";
        const char* button = win ? "WinButton" : "LoseButton";
        // The panel appears some time after the result, and until then Find gives null. The limit
        // of 600 frames turns a panel that never comes into a failed assertion.
        for (int frame = 0; frame < 600 && !GameObject::Find(button); ++frame) match.Step();
        ASSERT_NE(GameObject::Find(button), nullptr);
        match.Step();
        EXPECT_LT(ScaleOf(button), 0.5f);  // waits small for its pop
        const auto* titleRect = GameObject::Find(title)->GetComponent<engine::RectTransform>();
        // The two titles move differently: the winning one grows from a smaller scale, while the
        // losing one starts more than 100 units up and comes down to 0.
        EXPECT_TRUE(win ? ScaleOf(title) < 1 : titleRect->anchoredPosition.y > 100);  // the title comes in
        match.Advance(1);
        EXPECT_NEAR(ScaleOf(button), 1, 1e-3f);
        EXPECT_NEAR(titleRect->anchoredPosition.y, 0, 1e-3f);
        GameObject::Find(button)->GetComponent<engine::Button>()->Click();
        // Looks 0.05 s after the click, while the button is still squeezed; later it could be back
        // at full size.
        match.Advance(0.05f);
        EXPECT_LT(ScaleOf(button), 0.95f);  // the click punch
    }
}
