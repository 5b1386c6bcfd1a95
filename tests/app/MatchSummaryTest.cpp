/*
 * Checks the two forms in which MatchSummary reports a match. The first test loads real levels and
 * compares the template name and the start of the text line with the game's level list. The second
 * fills in a summary by hand, writes it as JSON and parses it back, with and without a raft
 * position.
 */
#include "app/MatchSummary.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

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
        // The game counts levels from 0, so level 1 is stored as 0. It is set before the scene
        // loads so that the load already sees it.
        _GameManager::currentLevel = c.level - 1;
        eng.LoadScene("Gameplay");
        eng.Step(1.0f / 60);
        const auto& levels = _GameManager::GameConfig()->Levels;
        // Ties the table to the level list in use: 999 must lie past its end and 1 and 2 within
        // it, which also keeps the index on the next line in range.
        ASSERT_EQ(static_cast<size_t>(c.level) > levels.size(), c.pastTheList);
        const std::string played = (c.pastTheList ? levels.back() : levels[static_cast<size_t>(c.level - 1)])->name();

        const MatchSummary summary = MatchSummary::Read(0);
        EXPECT_EQ(summary.levelTemplate, played);
        // rfind with position 0 returns 0 only when the line begins with this text. For 999 the
        // line must still say level=999, though the template is the last one in the list.
        EXPECT_EQ(summary.Line().rfind("level=" + std::to_string(c.level) + " template=" + played + " result=unfinished", 0), 0u)
            << summary.Line();
    }
}

TEST(MatchSummary, JsonCarriesTheFieldsForThePageScripts) {
    // The quotes and the backslash in the template name must be escaped, or the parse below fails
    // or gives back another name. The fractions are exact in binary, so the raft position can be
    // compared for equality.
    MatchSummary withRaft{.level = 2, .levelTemplate = "Level \"2\" \\ a", .result = "win", .seconds = 12.5f,
                          .enemiesLeft = 0, .playerGunmen = 7, .playerRaft = engine::Vector3(1.5f, 0, -2.25f),
                          .winPanelShown = true, .frames = 750};
    MatchSummary without = withRaft;
    without.playerRaft.reset();
    without.winPanelShown = false;
    for (const MatchSummary& s : {withRaft, without}) {
        const nlohmann::json j = nlohmann::json::parse(s.Json());
        EXPECT_EQ(j.at("level"), s.level);
        EXPECT_EQ(j.at("template"), s.levelTemplate);
        EXPECT_EQ(j.at("result"), s.result);
        EXPECT_FLOAT_EQ(j.at("seconds").get<float>(), s.seconds);
        EXPECT_EQ(j.at("enemies_left"), s.enemiesLeft);
        EXPECT_EQ(j.at("player_gunmen"), s.playerGunmen);
        EXPECT_EQ(j.at("win_panel"), s.winPanelShown);
        EXPECT_EQ(j.at("frames"), s.frames);
        // A summary without a raft position must still carry the key, with null as its value,
        // because at() throws when a key is absent.
        if (s.playerRaft)
            EXPECT_EQ(j.at("player_raft"), (nlohmann::json{1.5, 0.0, -2.25}));
        else
            EXPECT_TRUE(j.at("player_raft").is_null());
    }
}
