/*
 * Checks the ranking of friends on one level, from the model's arithmetic to the overlays that
 * show it. The model tests fill the shared RankPanelData through the fixture's helpers, then read
 * its lists and the friend just passed. The overlay tests queue windows at the shared
 * PanelManager, let game time run and look for nodes on the screen. Both objects keep their state
 * from one step to the next, so loops reset the one or empty the other between cases.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/MainValue.h"
#include "data/DataManager.h"
#include "loopback/LoopbackServer.h"
#include "meta/rank/Avatar.h"
#include "meta/rank/RankHead.h"
#include "meta/rank/RankPanelData.h"
#include "meta/topbar/CashBar.h"
#include "meta/topbar/LifeBar.h"
#include "support/GameHarness.h"
#include "toolkit/factory/OtherUIValue.h"

namespace meta {
namespace {

using app::PanelManager;
using testing::ElementsAre;

// Serves as the selected level, the friends' highest level and the player's highest level at once,
// so passing it shows as a rise from 7 to 8.
constexpr int kLevel = 7;

class RankingTest : public testing::Test {
protected:
    // The harness member is built before this body runs, so the map can be entered here.
    RankingTest() {
        game.toMap();
        app::mainValue().setSELECTED_LEVEL(kLevel);
    }

    static RankPanelData& model() { return RankPanelData::getInstance(); }

    // The entry is handed back because the overlays need the friend itself, and one of them takes
    // only a raw pointer that does not keep it alive.
    static std::shared_ptr<data::Friend> enter(const std::string& id, int score = 0) {
        auto entry = std::make_shared<data::Friend>();
        entry->id = id;
        entry->name = "name " + id;
        entry->maxLevel = kLevel;
        entry->fLevelData[kLevel].setScore(score);
        model().initFriendList(entry);
        return entry;
    }

    /// The player, and friends with the scores 100, 200 and so on, which are also their ids.
    static void field(int friends, int ownScore) {
        model().reset();
        // The player enters like a friend, under the user's own id and with score 0, and
        // updateSelfScores supplies the score afterwards. With two friends and an own score of 150
        // the order is 200, 150, 100.
        enter(data::user().getUserId());
        for (int each = 1; each <= friends; ++each) enter(std::to_string(100 * each), 100 * each);
        data::LevelData record;
        record.setScore(ownScore);
        model().updateSelfScores(record, kLevel);
    }

    support::GameHarness game{{.maxLevel = kLevel}};
};

TEST_F(RankingTest, ThePassedFriendStandsRightBelowAnImprovedScore) {
    // held is the score in the player's entry; score and oldScore are what getFObj is told. In the
    // first row 150 stands between 200 and 100, so the friend below is 100 and the player's place,
    // counted from 0, is 1. That friend counts as passed only if the old score was lower than
    // theirs: 50 is, 100 is not.
    const struct {
        int friends, held, score, oldScore;
        const char* passed;
    } cases[] = {
        {2, 150, 150, 50, "100 from place 1"},
        {2, 900, 900, 0, "200 from place 0"},
        {2, 150, 150, 100, ""},  // was level with that friend already
        {2, 150, 150, 150, ""},
        {2, 50, 50, 0, ""},    // last
        {2, 50, 150, 50, ""},  // the entry lacks the new score
        {7, 350, 350, 0, "300 from place 4"},
        {7, 250, 250, 0, ""},  // sixth, so the last of the cut
        {7, 150, 150, 0, ""},  // seventh
    };
    for (const auto& each : cases) {
        field(each.friends, each.held);
        const auto rise = model().getFObj(kLevel, each.score, each.oldScore);
        // A null result becomes an empty text, so rows with and without a passed friend share one
        // comparison.
        EXPECT_EQ(rise ? rise->fri->id + " from place " + std::to_string(rise->orderId) : "", each.passed)
            << each.friends << " friends, " << each.oldScore << " to " << each.score;
    }
}

TEST_F(RankingTest, ALongRankingIsCutButKeepsThePlayersRow) {
    const auto ranks = [] {
        std::vector<int> all;
        for (const data::FriendRank& row : model().getTopFriendsByLevel(kLevel)) all.push_back(row.rank);
        return all;
    };
    field(7, 0);
    // Seven friends and a player with 0 make eight entries. The first five stay, and the player's
    // rank of 8 takes the sixth row.
    EXPECT_THAT(ranks(), ElementsAre(1, 2, 3, 4, 5, 8));
    EXPECT_EQ(model().getTopSixFriendsByLevel(kLevel).size(), 5u);
    // 750 beats the best friend's 700, so the player leads and the first six ranks stand without a
    // gap.
    field(7, 750);
    EXPECT_THAT(ranks(), ElementsAre(1, 2, 3, 4, 5, 6));
    field(1, 0);
    // Neither of these adds a row: one friend has the score 0, the other an empty id, although 500
    // would have led. The player's own 0 still ranks second, behind 100.
    enter("without a score");
    enter("", 500);
    EXPECT_THAT(ranks(), ElementsAre(1, 2));
}

TEST_F(RankingTest, FriendListsLeaveThePlayerOut) {
    field(0, 10);
    // With no friends the result is null rather than an empty list, so it must be tested before it
    // is dereferenced.
    EXPECT_FALSE(model().getListFriAryByLvEquFriMaxlv(kLevel));
    field(20, 10);
    EXPECT_EQ(model().getListFriAryByLvEquFriMaxlv(kLevel)->size(), 20u);
    const auto drawn = model().getSendLifeFriends();
    // A set drops repeats, so 12 here means twelve different friends out of the twenty.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 12u);

    // The ids are separated by commas. 1000 and 2000 are the tenth and the twentieth friend, which
    // leaves 18 of 20.
    model().updateNoAllowSendLifeToFri("1000,2000", 1);
    EXPECT_EQ(model().getNoSendLifeFriends().size(), 18u);
}

TEST_F(RankingTest, ThePlayersPlateClimbsAndClosingUnlocksOnlyWhenAsked) {
    // The pass without apply has to come first: the other one raises the highest level to 8, and
    // the check for 7 would then fail.
    for (const bool apply : {false, true}) {
        // Place 1 is counted from 0, so the player's plate shows rank 2 and the rival's shows 3.
        PanelManager::getInstance().addRankUpPanel(kLevel, 0, {enter("rival"), 1}, apply);
        game.advance(4);
        const auto plates = game.findAll<RankHead>();
        ASSERT_EQ(plates.size(), 2u);
        EXPECT_TRUE(game.find("我", plates[0]) && game.find("2", plates[0]) && game.find("3", plates[1]));
        EXPECT_LT(plates[0]->y(), plates[1]->y());
        game.tapButton("好的");
        game.waitForNoPanel();
        EXPECT_EQ(data::user().getMaxLevel(), kLevel + apply);
    }
}

/// The dimmed screen leaves the top bar showing, also between a title's letters.
TEST_F(RankingTest, TheOverlaysTitlesStandBelowTheTopBarsCounters) {
    const auto rival = enter("rival");
    const std::pair<std::function<void()>, const char*> overlays[] = {
        {[&] {
             PanelManager::getInstance().addRankUpPanel(kLevel, 0, {rival, 1}, false);
         },
         toolkit::OtherUIValue::ICON_PassFriendRank_title},
        {[&] { PanelManager::getInstance().addPassFriendLv(kLevel, rival.get()); },
         toolkit::OtherUIValue::ICON_PassFriendLV_title}};
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{768, 1024}}) {
        game.options().width = width;
        game.options().height = height;
        // The size is set before the restart, so that the map comes up with it.
        game.restartToMap();
        for (const auto& [open, name] : overlays) {
            SCOPED_TRACE(testing::Message() << name << " at " << width);
            open();
            game.advance(4);
            const rt::Node* title = game.find(name);
            ASSERT_TRUE(title);
            for (const rt::Node* counter :
                 std::initializer_list<const rt::Node*>{game.find<CashBar>(), game.find<LifeBar>()}) {
                const rt::Rect shown = counter->getBounds(nullptr);
                // Both bounds are taken against the same null target and compare directly: the
                // title's top edge may touch the counter's bottom edge but not lie above it.
                EXPECT_GE(title->getBounds(nullptr).y, shown.y + shown.height);
            }
            // Drops the overlay without playing it to its end, so the next one does not wait
            // behind it.
            PanelManager::getInstance().reset();
        }
    }
}

TEST_F(RankingTest, AnOverlayClosedHalfWayStartsAfresh) {
    const auto rival = enter("rival");
    PanelManager::getInstance().addPassFriendLv(kLevel, rival.get());
    game.advance(1.2);
    game.tap(game.find("button 2"));
    // Closing early still raises the highest level.
    EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);

    PanelManager::getInstance().addPassFriendLv(kLevel, rival.get());
    // Had the first showing's 1.2 seconds counted on, this would be 3.2 seconds in, past the 3 by
    // which the name and both portraits are up.
    game.advance(2);
    EXPECT_FALSE(game.find(rival->name) || game.find<Avatar>());
    game.advance(1);
    EXPECT_TRUE(game.find(rival->name) && game.find("我"));
    EXPECT_EQ(game.findAll<Avatar>().size(), 2u);
}

TEST_F(RankingTest, WithoutAFriendNeitherOverlayHoldsTheQueue) {
    auto& panels = PanelManager::getInstance();
    const std::function<void()> openers[] = {[&] {
                                                 panels.addRankUpPanel(kLevel, 0, {nullptr, 1});
                                             },
                                             [&] { panels.addPassFriendLv(kLevel, nullptr); }};
    for (const auto& open : openers) {
        open();
        game.settle();
        EXPECT_FALSE(panels.topPanel());
        // An ordinary panel that reaches the top proves that the queue moves on after the overlay
        // without a friend.
        const auto next = rt::make<toolkit::AUI>();
        next->addToShowList();
        game.settle();
        EXPECT_EQ(panels.topPanel(), next.get());
        panels.reset();
    }
}

TEST_F(RankingTest, PortraitsComeFromTheWebAlone) {
    loopback::LoopbackServer server;
    // The web address serves the very picture that the local path names, so only the kind of
    // address differs between the two portraits.
    server.serve("/head.png", {{*rt::readFile(game.folders().application / "embedded/appIcon.png")}});
    const auto fromWeb = rt::make<Avatar>(server.url("/head.png"));
    const auto fromFile = rt::make<Avatar>("embedded/appIcon.png");
    game.awaitIo();
    game.frames(2);
    EXPECT_DOUBLE_EQ(fromWeb->width(), 74);
    EXPECT_EQ(fromFile->numChildren(), 0);
    EXPECT_TRUE(game.logged("not a web address"));
}

}  // namespace
}  // namespace meta
