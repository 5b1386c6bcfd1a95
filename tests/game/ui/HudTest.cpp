/*
 * Plays the "Gameplay" scene and checks that the HUD and the result panels follow the match.
 * Hud::Find collects the interface components by object name; its pointers belong to the loaded
 * scene, so it has to be called again after a reload. The parameterised test ends a match, waits
 * for the panel, clicks its button and follows the reload, with the static currentLevel carrying
 * progress from one scene to the next. The last test reports kills directly and reads the label
 * after each.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/ui/UEnemyNumber.h"
#include "game/ui/ULevelNumber.h"
#include "game/ui/ULose.h"
#include "game/ui/URetry.h"
#include "game/ui/UWin.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {

/// The HUD of the loaded fixture "Gameplay" scene.
struct Hud {
    UEnemyNumber* enemies;
    ULevelNumber* level;
    URetry* retry;
    UWin* win;
    ULose* lose;

    // A missing object or component leaves its field null instead of failing here, so callers
    // assert the fields they need before using them.
    static Hud Find() {
        return {Component<UEnemyNumber>("EnemyNumber"), Component<ULevelNumber>("LevelNumber"), Component<URetry>("Retry"),
                Component<UWin>("Win"), Component<ULose>("Lose")};
    }
    template <class T>
    static T* Component(const std::string& object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

// Looks at the parent's own flag, since the two labels are expected to disappear with their
// parent.
bool ParentShown(const engine::Component& c) { return c.transform()->parent()->gameObject()->activeSelf(); }

// The extra 0.1 s, about six frames, keeps the check clear of rounding in the frame times. Reading
// the delay from the config lets the test follow a change of that value.
void AdvancePastResultDelay(MatchFixture& match) { match.Advance(_GameManager::GameConfig()->delayBeforeResult + 0.1f); }

struct ResultCase {
    const char* name;
    int startLevel;
    bool win;
    int levelAfter;         // the counter once the reload happened
    const char* labelAfter;  // the level label of the reloaded scene
    int enemiesAfter;        // the target of the template the reloaded scene plays
};

// GoogleTest finds this overload through the namespace of ResultCase and prints the name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultPanels : public testing::TestWithParam<ResultCase> {};

}  // namespace

TEST_P(ResultPanels, ShowOnePanelHideTheHudAndReloadAfterTheButtonDelay) {
    const ResultCase& c = GetParam();
    MatchFixture match("Gameplay");
    _GameManager::currentLevel = c.startLevel;
    // The fixture has already loaded the scene before currentLevel was set, so it is loaded again
    // to start with the level of this case.
    match.engine().LoadScene("Gameplay");
    match.Step();
    Hud hud = Hud::Find();
    ASSERT_TRUE(hud.enemies && hud.level && hud.retry && hud.win && hud.lose);
    EXPECT_EQ(hud.level->txt->text, std::to_string(c.startLevel + 1));
    EXPECT_FALSE(hud.win->winObj->activeSelf());
    EXPECT_FALSE(hud.lose->loseObj->activeSelf());

    c.win ? match.stage().WinGame() : match.stage().FailGame();
    AdvancePastResultDelay(match);
    EXPECT_EQ(hud.win->winObj->activeSelf(), c.win);
    EXPECT_EQ(hud.lose->loseObj->activeSelf(), !c.win);
    EXPECT_FALSE(ParentShown(*hud.enemies));
    EXPECT_FALSE(ParentShown(*hud.level));
    EXPECT_FALSE(hud.retry->gameObject()->activeSelf());

    engine::GameObject* panel = c.win ? hud.win->winObj.get() : hud.lose->loseObj.get();
    engine::Button* button = panel->GetComponentInChildren<engine::Button>();
    button->Click();
    button->Click();  // a double click: one click per panel is taken, the rest do nothing
    // A Ref compares equal to null once its object is destroyed, which is how the test notices the
    // reload. It has to be taken while the match still exists.
    const engine::Ref<StageManager> finishedMatch = &match.stage();
    for (int frame = 0; frame < 8; ++frame) {  // 8/60 s: still inside the button's delay
        button->Click();
        match.Step();
        ASSERT_EQ(_GameManager::currentLevel, c.startLevel);
        ASSERT_NE(finishedMatch, nullptr);
    }
    // The ninth frame reaches 9/60 s, or 0.15 s, by which time the button's delay must be over.
    // The level may have moved by one step at most, however many clicks came before.
    match.Step();
    EXPECT_EQ(_GameManager::currentLevel, c.levelAfter);
    EXPECT_EQ(finishedMatch, nullptr);  // the scene was reloaded

    // The new scene needs a frame of its own before its labels are read.
    match.Step();
    Hud reloaded = Hud::Find();
    ASSERT_TRUE(reloaded.level && reloaded.enemies);
    EXPECT_EQ(reloaded.level->txt->text, c.labelAfter);
    EXPECT_EQ(_GameManager::level()->enemyNumberToWin, c.enemiesAfter);
    EXPECT_EQ(reloaded.enemies->txt->text, std::to_string(c.enemiesAfter));
    EXPECT_FALSE(reloaded.win->winObj->activeSelf());
}

// The counter starts at zero and the label at one. Winning at 2 gives counter 3 and label "4",
// while the enemy target stays at 4, that of the last template. A win at 0 and a loss at 1 both
// end on level 1, hence the same label "2" and target 3.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultPanels,
                         testing::Values(ResultCase{"WinGoesToTheNextLevel", 0, true, 1, "2", 3},
                                         ResultCase{"LossReplaysTheSameLevel", 1, false, 1, "2", 3},
                                         ResultCase{"WinBeyondTheLastTemplateReplaysTheLast", 2, true, 3, "4", 4}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

TEST(Hud, EnemiesLeftFollowsEveryKillAndTheTutorialHintIsHandedOver) {
    MatchFixture match("Gameplay");
    match.Step();
    const engine::Text& label = *Hud::Find().enemies->txt;
    // Keeps copies, as the label itself is overwritten. The text before the first kill is
    // included, so two kills give three entries.
    std::vector<std::string> shown{label.text};
    for (int kill = 0; kill < 2; ++kill) {
        // No frame is run after the kill, so the label has to change within this call.
        match.progress().OnKilledEnemy();
        shown.push_back(label.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(match.progress().tutorialObj(), engine::GameObject::Find("TutorialHint"));
}
