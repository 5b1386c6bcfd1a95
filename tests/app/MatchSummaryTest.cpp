#include "app/MatchSummary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Engine.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/_GameManager.h"
#include "tests/support/TestEngine.h"

TEST(MatchSummary, NamesTheLevelAskedForAndTheTemplatePlayed) {
    const struct {
        int level;          // counted from 1, as on the command line
        bool pastTheList;   // the last template is played
    } cases[] = {{1, false}, {2, false}, {999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
        _GameManager::currentLevel = c.level - 1;
        eng.LoadScene("Gameplay");
        eng.Step(1.0f / 60);
        const auto& levels = _GameManager::GameConfig()->Levels;
        ASSERT_EQ(static_cast<size_t>(c.level) > levels.size(), c.pastTheList);
        const std::string played = (c.pastTheList ? levels.back() : levels[static_cast<size_t>(c.level - 1)])->name();

        const MatchSummary summary = MatchSummary::Read(0);
        EXPECT_EQ(summary.levelTemplate, played);
        EXPECT_EQ(summary.Line().rfind("level=" + std::to_string(c.level) + " template=" + played + " result=unfinished", 0), 0u)
            << summary.Line();
    }
}
