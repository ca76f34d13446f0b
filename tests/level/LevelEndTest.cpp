/*
 * Plays small boards to their end and checks what a win or a loss leaves behind: the stored score
 * and stars, the lives, the events sent and the texts on screen. Taps go through `Table` or a bare
 * player to the engine; `waitForResult` then answers true for a win and false for a loss. Lost
 * levels are compared by `expectLost` with `kLosses`, a table keyed by the engine's verdict. The
 * expected scores follow from a tapped group of n blocks paying 10 × n × n, plus the bonus at the
 * end.
 */
#include "app/AssetsManager.h"
#include "level/Rescues.h"
#include "level/hud/RewardScore.h"
#include "level/rescue/MovesPanel.h"

namespace level {
namespace {

data::LevelDataManager& records() {
    return data::LevelDataManager::getInstence();
}

// Three blocks pay 90 and the pair that slides into column 0 pays 40, so with 20,000 for the
// cleared board the total is 20,130. That passes the third star at 20,000, and a life comes back:
// 6 here, against the 5 that the two-star win of the next test leaves.
TEST(LevelEndTest, AClearedLevelIsRecordedAndThreeStarsReturnALife) {
    Table table({.lines = {{1, 1, 1, 2, 2}}, .stars = {100, 200, 20'000}});
    table.player.play({8, 0});
    EXPECT_TRUE(table.game.find("90/100"));
    table.player.play({8, 0});
    EXPECT_TRUE(table.game.find("+20000"));
    ASSERT_TRUE(table.player.waitForResult());

    EXPECT_EQ(records().getScoreByLevel(kLevel), 20'130);
    EXPECT_EQ(records().getStarsByLevel(kLevel), 3);
    EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);
    EXPECT_THAT(table.events("play"),
                ElementsAre(StartsWith("result=1&used_consumables=0&level=38&max_level=39&star=3")));
    EXPECT_THAT(table.game.device().callsTo("analytics mission"), ElementsAre("Begin 38", "Completed 38"));
    table.game.advance(2);
    EXPECT_EQ(table.lives(), 6);
    EXPECT_TRUE(table.game.find("PassWanmei"));
}

// The ten full rows are the 90 erased blocks; three chequered rows and a last row of three blocks
// hold the other 30. So 90 of 120 is 75%, exactly the goal, and the bonus is 75% of 10,000.
TEST(LevelEndTest, TheBonusOfATallLevelEndsOnTheShareCleared) {
    Table table({.lines = filled(10, 1) + chequered(3) + Lines{{4, 8, 4, 255, 255, 255, 255, 255, 255}},
                 .stars = {100, 200, 900'000},
                 .clearPercent = 75});
    table.player.playWithBot();
    ASSERT_EQ(std::pair(table.rules().EraseBlock(), table.rules().AllBlock()), std::pair(90, 120));
    EXPECT_TRUE(table.game.find("75%/75%"));

    // The amount is followed for as long as the bonus is on screen, and the last text that starts
    // with "+" is kept. If no bonus came up, the loop would stop at once and the empty `last`
    // would fail the check.
    std::string last;
    table.game.advanceUntil([&] {
        auto* bonus = table.game.find<RewardScore>();
        for (rt::Node* text :
             table.game.findNodes([](rt::Node& node) { return node.name().starts_with("+"); }, bonus)) {
            // Without a bonus the search has no `RewardScore` to stay under, so what it finds then
            // must not replace the amount.
            if (bonus) last = text->name();
        }
        return !bonus;
    });
    EXPECT_EQ(last, "+7500");
    const int total = table.rules().Score() + 7500;
    EXPECT_TRUE(table.game.find(std::to_string(total) + "/100"));
    ASSERT_TRUE(table.player.waitForResult());
    table.game.advance(2);
    EXPECT_EQ(records().getScoreByLevel(kLevel), total);
    EXPECT_EQ(records().getStarsByLevel(kLevel), 2);
    EXPECT_EQ(table.lives(), 5);
}

// Two blocks of three show as 66%, but the award is not worked out from that rounded figure:
// 10,000 × 2 / 3 gives 6,666, where 66% would give 6,600.
TEST(LevelEndTest, WithNoBlockToCountTheBonusShowsTheTrueAward) {
    // The stone counts as a block, but the bonus has no block to take off.
    Table table({.lines = {{1, 1, treasure::StoneType}}, .stars = {10, 200, 900'000}});
    table.player.play({8, 0});
    ASSERT_EQ(table.rules().clearedPercent(), 66);
    ASSERT_TRUE(table.game.advanceUntil([&] { return table.game.find<RewardScore>(); }));
    EXPECT_TRUE(table.game.find("+6666"));
    const int total = table.rules().Score() + 6666;
    ASSERT_TRUE(table.player.waitForResult());
    EXPECT_EQ(records().getScoreByLevel(kLevel), total);
}

// One pair pays 40, which meets the first goal with three of the four moves unused. Each of those
// pays 1,000 at once, so the score reads 3,040 before the three bombs go off.
TEST(LevelEndTest, SpareMovesOfARefillLevelBecomeBombs) {
    Table table(refillLevel(4, {40, 3000, 900'000}));
    EXPECT_TRUE(table.game.find("4"));
    table.player.play({8, 0});
    EXPECT_EQ(table.rules().Score(), 40 + 3 * 1000);
    table.game.advance(1.5);
    EXPECT_EQ(GameUI::Core().MapData().GetAllUnitByRealType(treasure::BombType).size(), 3u);

    ASSERT_TRUE(table.player.waitForResult());
    // The blasts add points of their own, and how many is not fixed here, so the check is a lower
    // bound.
    EXPECT_GT(records().getScoreByLevel(kLevel), 3040);
    EXPECT_THAT(table.events("play"),
                ElementsAre(StartsWith("result=1&used_consumables=0&level=38&max_level=39&star=2")));
}

// The win is recorded as the bombs begin, so a run that ends there keeps 3,040 without the points
// of the blasts. If the level were resumed, its spare moves could be paid a second time.
TEST(LevelEndTest, SpareMovesAreNotPaidAgainAfterAnInterruption) {
    support::GameHarness game({.maxLevel = kLevel});
    support::LevelPlayer player(game);
    player.enter(kLevel, refillLevel(4, {40, 3000, 900'000}));
    player.play({8, 0});
    game.restartToMap();
    game.advance(2);
    EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::MAP_SCENE)
        << "the level was won as its bombs began, and does not come back";
    EXPECT_EQ(records().getScoreByLevel(kLevel), 3040);
}

// The 3,040 points pass the third star at 3,000 before the blasts, and the result then stores a
// higher score. The level is thus recorded twice with three stars, yet the life must come back
// once: 6, not 7.
TEST(LevelEndTest, ThreeStarsReachedAsTheBombsBeginReturnOneLife) {
    Table table(refillLevel(4, {40, 1000, 3000}));
    table.player.play({8, 0});
    EXPECT_EQ(records().getStarsByLevel(kLevel), 3);
    ASSERT_TRUE(table.player.waitForResult());
    EXPECT_GT(records().getScoreByLevel(kLevel), 3040);
    table.game.advance(2);
    EXPECT_EQ(table.lives(), 6);
}

// The pair pays 40 and leaves three blocks that do not match, so 2 of 5 blocks give a bonus of
// 4,000 and the win is worth 4,040. The stored 6,000 points and three stars stay, and the dialog
// shows both scores.
TEST(LevelEndTest, AWorseWinKeepsTheRecord) {
    Table table({.lines = {{1, 1, 2, 4, 8}}}, {.maxLevel = kLevel + 1, .lives = 5}, kLevel);
    ASSERT_TRUE(table.player.playToResult());
    EXPECT_EQ(records().getScoreByLevel(kLevel), 6000);
    EXPECT_EQ(records().getStarsByLevel(kLevel), 3);
    EXPECT_EQ(data::user().getMaxLevel(), kLevel + 1);
    EXPECT_TRUE(table.game.find("4040"));
    EXPECT_TRUE(table.game.find("历史最高:6000"));
}

/// What a lost level reports: the reasons that its result sends, its stars, and a goal that its dialog
/// shows unmet.
struct Loss {
    // The key that `rowOf` searches by. It returns the first match, so a second row with the same
    // verdict would not be reached.
    int verdict;
    // The list as the report spells it: -1 for points, -2 for the treasure and -3 for blocks.
    std::string reasons;
    // The stars in the report, not in the records. In the table they are 1 where the points were
    // reached and 0 where -1 is among the reasons.
    int stars;
    const char* unmet;
    bool almost = false;  ///< every goal nearly met
};

const Loss kLosses[] = {
    {treasure::GameStateType::TooFewScore, "[-1]", 0, "未能获得25000分", true},
    {treasure::GameStateType::NoMove, "[-2]", 1, "未能收集1个宝藏"},
    {treasure::GameStateType::NoMoveFewScore, "[-1]", 0, "未能获得90000分"},
    {treasure::GameStateType::NotEnoughScore, "[-1]", 0, "未能获得90000分"},
    {treasure::GameStateType::NotEnoughSavePet, "[-2]", 1, "未能收集1个宝藏"},
    {treasure::GameStateType::NotEnoughClearBlock, "[-3]", 1, "未能消除75%的方块"},
    {treasure::GameStateType::TooManyBlockLeft, "[-1,-3]", 0, "未能消除95%的方块"},
    {treasure::GameStateType::TooManyPetLeft, "[-1,-2]", 0, "未能收集1个宝藏"},
};

/// Waits for the end of a level lost at `verdict`, and checks what it shows, sends and stores.
void expectLost(Table& table, int verdict) {
    const Loss& loss = rowOf<Loss>(kLosses, verdict);
    ASSERT_FALSE(table.player.waitForResult());
    EXPECT_TRUE(table.game.find(loss.unmet));
    EXPECT_THAT(
        table.events("play"),
        ElementsAre(StartsWith("result=" + loss.reasons + "&used_consumables=0&level=38&max_level=38&star=" +
                               std::to_string(loss.stars))));
    EXPECT_EQ(table.events("playalmost").size(), loss.almost ? 1u : 0u);
    EXPECT_THAT(table.game.device().callsTo("analytics mission"),
                ElementsAre("Begin 38", "Failed 38 gamelost"));
    // Two more seconds give a late change to the records or the lives time to show before both are
    // expected untouched.
    table.game.advance(2);
    EXPECT_EQ(records().getScoreByLevel(kLevel), 0);
    EXPECT_EQ(table.lives(), 5);
    EXPECT_EQ(app::mainValue().GAME_LOSENUM, 1);
}

TEST(LevelEndTest, EachDeclinedRescueLosesTheLevelAndRecordsNothing) {
    for (const RescueCase& rescue : rescueCases()) {
        SCOPED_TRACE(rescue.what);
        Table table(rescue.draft);
        // A fatal failure inside `reach` returns from `reach` alone. The wrapper ends the test as
        // well, so that nothing is declined on a level that never got its offer.
        ASSERT_NO_FATAL_FAILURE(reach(table, rescue));
        table.decline();
        expectLost(table, rescue.verdict);
    }
}

TEST(LevelEndTest, ALevelClearedShortOfThePointsShowsItsProgressAndIsLostWithoutARescue) {
    // The pair pays 40 and the empty board 20,000, together 20,040 of the 25,000 needed, which
    // counts as nearly met.
    Table table({.lines = {{1, 1}}, .stars = {25'000, 26'000, 27'000}});
    table.player.play({8, 0});
    EXPECT_TRUE(table.game.advanceUntil([&] { return table.game.find<RewardScore>(); }))
        << "the erase progress is shown";
    EXPECT_FALSE(table.game.find<MovesPanel>() || table.game.find<FailUseItemPanel>() ||
                 table.game.find<GameRetrievePanel>())
        << "no rescue is offered";
    EXPECT_EQ(table.rules().GetGameResult(), treasure::GameStateType::TooFewScore);
    expectLost(table, treasure::GameStateType::TooFewScore);
}

TEST(LevelEndTest, QuittingWinsWithEveryGoalTicked) {
    // Four of six blocks is 66%, above the goal of 60, so leaving through the quit dialog wins
    // although a pair is still there to play.
    Table table({.lines = {{1, 1, 1, 1, 2, 2}}, .clearPercent = 60});
    table.player.play({8, 0});
    table.openQuitDialog();
    table.confirmQuit();
    EXPECT_TRUE(table.player.waitForResult());
    EXPECT_EQ(records().getStarsByLevel(kLevel), 1);
}

TEST(LevelEndTest, TheQuitReasonCoversItsOwnLevelOnly) {
    Table table({.lines = {{1, 1, 2}}, .stars = kOutOfReach});
    table.openQuitDialog();
    table.confirmQuit();
    EXPECT_FALSE(table.player.waitForResult());
    ASSERT_THAT(table.events("play"), ElementsAre(StartsWith("result=[-4]")));

    // The retry is a new run in the same process and costs a life. It is lost on points, so it
    // must report -1 and not carry over the -4 of the quit.
    table.game.tapButton("再试一次");
    table.player.waitForStart();
    EXPECT_EQ(table.lives(), 4);
    EXPECT_FALSE(table.player.playToResult());
    EXPECT_THAT(table.events("play").back(), StartsWith("result=[-1]"));
}

TEST(LevelEndTest, AWinUnderTheQuitDialogClosesIt) {
    Table table({.lines = {{1, 1}}});
    // The winning tap is still playing out when the dialog opens, so the level is won underneath
    // it.
    table.player.tapCell({8, 0});
    app::PanelManager::getInstance().addQuitPanel();
    table.player.waitUntilSettled();
    table.game.waitForNoPanel();
    // A quit that arrives after the win must change nothing; the wait below gives a second report
    // time to appear.
    GameUI::GetInstance().showGameResultPanelByResult(treasure::GameStateType::QuitGame);

    EXPECT_TRUE(table.player.waitForResult());
    table.game.awaitIo();  // the result's report, before its time-out could pass
    table.game.advance(10);
    EXPECT_THAT(table.events("play"), ElementsAre(StartsWith("result=1&")));
}

TEST(LevelEndTest, QuittingDropsTheOfferThatWaitsBehindTheDialog) {
    // One move cannot reach 900 points here, so the moves offer falls due while the dialog is
    // open. The 50 gems could pay for it, so its absence after the quit is not for want of gems.
    Table table(refillLevel(1, {900, 1000, 2000}), {.maxLevel = kLevel, .gems = 50});
    table.player.tapCell({8, 0});
    app::PanelManager::getInstance().addQuitPanel();
    table.game.advance(4);
    table.confirmQuit();
    table.game.advance(1);
    EXPECT_FALSE(table.game.find<MovesPanel>());

    EXPECT_FALSE(table.player.waitForResult());
    table.game.awaitIo();  // the result's report, before its time-out could pass
    table.game.advance(10);
    EXPECT_THAT(table.events("play"), ElementsAre(StartsWith("result=[-4]")));
    EXPECT_EQ(table.topPanel(), &EndPanel::getInstance());
}

TEST(LevelEndTest, ALevelEndsEvenWithoutItsAnimations) {
    Table table({.lines = {{1, 1}}});
    app::AssetsManager::getInstance().removeData("ResultEffect");
    table.game.expectMissing("GameResult/GameWin");
    EXPECT_TRUE(table.player.playToResult());
}

TEST(LevelEndTest, AnInterruptedLevelShowsWhereItWasAndCanBeWon) {
    // The first pair pays 40: that leaves 5 of the 6 moves, reads 40/80 and fills the gauge, which
    // is set to 40.
    LevelDraft draft = refillLevel(6, {80, 3000, 4000});
    draft.superItem = {treasure::BusterType, 40};
    support::GameHarness game({.maxLevel = kLevel});
    support::LevelPlayer player(game);
    player.enter(kLevel, draft);
    player.play({8, 0});
    const auto board = GameUI::Game().getGameData().data;
    // A colour code can be drawn as another colour, so an equal board does not yet look the same.
    // This reads what each code is shown as.
    const auto colours = [] {
        std::vector<int> shown;
        for (const int colour : treasure::kColours) shown.push_back(GameUI::Core().getConverColor(colour));
        return shown;
    };
    const auto coloursBefore = colours();

    // Hiding the game stores the level; a kill without it would leave nothing to resume.
    game.setActive(false);
    game.kill();
    game.start();
    game.toTitle();
    game.restartToMap();
    player.waitForStart();

    EXPECT_EQ(GameUI::Game().getGameData().data, board);
    EXPECT_EQ(colours(), coloursBefore);
    EXPECT_TRUE(game.find("40/80"));
    EXPECT_TRUE(game.find("5"));
    EXPECT_TRUE(game.find("FreeBarLight"));
    EXPECT_TRUE(player.playToResult());
}

}  // namespace
}  // namespace level
