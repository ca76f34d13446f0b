#include <nlohmann/json.hpp>

#include "treasure/rules/TestBoard.h"

namespace treasure {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = GameStateType;

/// Eleven lines without a group in the window until it has moved down by two.
Level tallLevel() {
    Lines lines{{PetType}, {kCageCode + 4}};
    for (int line = 2; line < 10; ++line) lines.push_back({line % 2 + 1});
    lines.push_back({2});
    return levelOf(lines);
}

// Each total is written as the sum of its stages. In the second case the 2 falls one line after
// the erase, 3 + 8 = 11 ticks; in the third it falls three lines, 3 + 10 = 13.
TEST(Turn, WaitsAreCountedInTicks) {
    const std::pair<Lines, int> cases[] = {
        {{{1, 1}}, 3},                                                  // erase
        {{{2}, {1, 1}}, 3 + 8},                                         // and a short fall
        {{{2}, {1}, {1}, {1}}, 3 + 10},                                 // or a longer one
        {{{1, 1, 2}}, 3 + 5},                                           // or a slide
        {{{PetType}, {1, 1}}, 3 + 8 + 15},                              // an after-fall rule
        {{{0, 0, 2}, {1, VirusType, 133}, {1, 133, 133}}, 3 + 17 + 5},  // a virus, then a slide
    };
    for (const auto& [lines, ticks] : cases) {
        TestBoard game(levelOf(lines));
        game.engine.tap({8, 0});
        EXPECT_EQ(game.finish(), ticks) << testing::PrintToString(lines);
    }
}

TEST(Turn, ARefillThatFallsOnAtOnceTakesTheLongestFall) {
    // The 2 slides off its ledge into the emptied column, and the refill lands on it before it drops.
    Lines lines(DefaultScreenLine, {1, WallType});
    lines[7][1] = 2;
    TestBoard game(refillLevelOf(lines, 5, 9000));
    game.engine.tap({8, 0});
    EXPECT_EQ(game.finish(), 3 + 5 + 12);
    EXPECT_EQ(game.board.GetUnit(8, 0)->Type(), 2);
}

TEST(Turn, ARocketGoesAloneAndNothingInterruptsItsWait) {
    TestBoard game(levelOf({{2, 2, kCageCode + 4}, {HorizontalType, 1, 8}}));
    game.engine.tap({8, 0});
    EXPECT_EQ(game.engine.tap({7, 0}), TapResult::Ignored);
    game.engine.setCurrentUseItem(GameItem(PliersType));
    game.engine.eraseRightNow();
    // The pliers were asked for during the rocket's wait, yet they stay silent until the sixteenth
    // tick. They then act after the rocket's hit, so their "used 138" comes last.
    game.tick(15);
    EXPECT_THAT(game.events, ElementsAre("erased 1"));
    game.tick(1);
    EXPECT_THAT(game.events, ElementsAre("erased 1", "erased 2", "+200", "erased 2", "+10", "used 138"));
}

TEST(Turn, AnOrbHitsAfterItsWaitAndTakesNoTapMeanwhile) {
    TestBoard game(levelOf({{kOrbCode + 2, 1, 2}, {2, 1, 1}}));
    game.engine.tap({7, 0});
    // The wait is one tick longer than the constant: after this loop nothing has been hit yet, and
    // the next tick brings the hit.
    for (int tick = 0; tick < Game::DefaultAnimationFrame; ++tick) {
        EXPECT_EQ(game.engine.tap({8, 1}), TapResult::Ignored);
        game.tick(1);
    }
    EXPECT_THAT(game.events, IsEmpty());
    game.tick(1);
    // The three pieces are the orb and both 2s. The 1s stay behind as a group, which is why the
    // tap below is accepted.
    EXPECT_THAT(game.events, ElementsAre("erased 3", "+60"));
    EXPECT_EQ(game.engine.tap({8, 1}), TapResult::Accepted);
}

TEST(Turn, ATapDuringATurnTakesOverAndAQueuedSpecialGoesOffOnce) {
    TestBoard game(levelOf({{4}, {133}, {BombType, BombType, 1}}));
    game.engine.tap({8, 0});
    game.tick(1);
    EXPECT_EQ(game.engine.tap({8, 1}), TapResult::Accepted);
    game.finish();
    EXPECT_EQ(game.data.Score(), 200);
    // Both bombs, the 133 and the 1 are counted once each, although the second bomb is both beside
    // the first and tapped while the first turn runs.
    EXPECT_EQ(game.data.EraseBlock(), 4);
    EXPECT_EQ(game.lines(), Lines{{4}});
}

// The second setUp reuses the engine in the middle of a bomb's turn. The score of 40 is that of
// the new level's pair alone, so neither the old turn nor its points carry over.
TEST(Turn, NothingLeaksIntoTheNextLevel) {
    TestBoard game(levelOf({{kChestCode + 1}, {BombType, BombType}}));
    game.engine.tap({8, 0});
    game.setUp(levelOf({{1, 1, 2}}));
    EXPECT_FALSE(game.engine.isTurnRunning());
    game.play({8, 0});
    EXPECT_EQ(game.data.Score(), 40);
    EXPECT_EQ(game.lines(), Lines{{2}});
}

TEST(Turn, Verdicts) {
    struct Case {
        Level level;
        int blockoff, securenum, passMark, result;
    };
    const Level stuck = levelOf({{1, 1, 2, 4}}), lastMove = refillLevelOf({{1, 1}}, 1, 0);
    // The tap clears 2 of 4 pieces on the stuck board, so a blockoff of 50 passes and 51 fails. It
    // scores 40 and the 50 % cleared adds 5000, which puts the limit between 5040 and 5041. The
    // refill level gets no such award, so there the limit lies between 40 and 41.
    const Case cases[] = {
        {stuck, 51, 0, 0, State::NotEnoughClearBlock},
        {stuck, 50, 0, 5040, State::GameEnd},
        {stuck, 50, 0, 5041, State::NotEnoughScore},
        {stuck, 0, 1, 0, State::TooManyPetLeft},
        {levelOf({{0, 0, WallType, PetType}, {1, 1, WallType, WallType}}), 0, 1, 0, State::NotEnoughSavePet},
        {levelOf({{1, 1, VerticalType}}), 0, 0, 0, State::GameEnd},
        {lastMove, 0, 1, 0, State::NoMove},
        {refillLevelOf({{1, 1}}, 2, 0), 0, 1, 0, State::TooManyPetLeft},
        {lastMove, 0, 0, 41, State::NoMoveFewScore},
        {lastMove, 0, 0, 40, State::GameEnd},
    };
    for (Case c : cases) {
        c.level.blockoff = c.blockoff;
        c.level.securenum = c.securenum;
        c.level.starScore[0] = c.passMark;
        TestBoard game(c.level);
        game.play({8, 0});
        EXPECT_THAT(game.results, ElementsAre(c.result));
    }
}

TEST(Turn, AwardAndStars) {
    Level level = levelOf({});
    level.starScore = {5000, 7500, 20000};
    TestBoard game(level);
    // A level without pieces has nothing to clear, and gets no award instead of the one for a full
    // clear.
    EXPECT_EQ(game.data.AwardScore(), 0);
    // The award is 100 for each percent cleared, but 20000 for a full clear. The shares 29, 57 and
    // 58 show up a careless rounding: 0.29 * 100 in double is just below 29 and would be cut to
    // 28.
    const int cases[][5] = {{29, 100, 29, 2900, -5},
                            {29, 50, 58, 5800, 1},
                            {57, 100, 57, 5700, 1},
                            {90, 120, 75, 7500, 2},
                            {9, 9, 100, 20000, 3}};
    for (const auto& [erased, all, percent, award, stars] : cases) {
        game.data.intGameSaveData({{.eraseBlock = erased, .allBlock = all}});
        EXPECT_EQ(game.data.clearedPercent(), percent);
        EXPECT_EQ(game.data.AwardScore(), award);
        EXPECT_EQ(game.data.GetGameResult(), stars);
    }
}

TEST(Turn, MovesLeftBecomeBombsAndOneResult) {
    TestBoard game(refillLevelOf({{1, 1, 1}}, 4, 90));
    game.gaugeReady = true;
    game.play({8, 0});
    ASSERT_EQ(game.bombs.size(), 3u);
    EXPECT_EQ(game.engine.tap({0, 0}), TapResult::Ignored);
    game.playFinalBombs();
    // A second call after the end must not report a second result.
    game.engine.FinalExcite();
    // The group of three gives 90, and the three moves left bring the other 3300. SuperItemScore
    // stays at 90, so the bomb phase adds nothing to it.
    EXPECT_EQ(game.data.Score(), 90 + 3000 + 300);
    EXPECT_EQ(game.data.SuperItemScore(), 90);
    EXPECT_EQ(game.data.LeftMove(), 0);
    EXPECT_THAT(game.results, ElementsAre(State::GameEnd));
}

// With 0 moves there are no bombs to play, and FinalExcite alone has to end the level. The weights
// make nearly every refill a 133, so the board stays stuck.
TEST(Turn, TheBombPhaseEndsOnAStuckBoardAndWithoutBombs) {
    for (const int moves : {0, 3}) {
        Level level = refillLevelOf({{1, 133, 1}, {133, 1, 133}}, moves, 10);
        level.random = {{"133", 30000}, {"1", 1}};
        level.superitems = {{BombType, 10}};
        TestBoard game(level);
        game.data.setSuperItemID(BombType);
        game.play({8, 1}, BusterType);
        // The level is already passed, but its result is held back until the final bombs have been
        // played.
        EXPECT_THAT(game.results, IsEmpty());
        game.gaugeReady = true;
        game.playFinalBombs();
        EXPECT_THAT(game.results, ElementsAre(State::GameEnd));
    }
}

TEST(Turn, NothingIsReportedAfterAQuit) {
    // Without the quit, the first level would report a result and the second, past its mark of 10
    // with moves left, would choose bombs.
    for (const Level& level : {levelOf({{1, 1}}), refillLevelOf({{1, 1, BombType}}, 5, 10)}) {
        TestBoard game(level);
        game.engine.tap({8, 0});
        game.engine.exitGame();
        game.finish();
        EXPECT_THAT(game.results, IsEmpty());
        EXPECT_THAT(game.bombs, IsEmpty());
    }
}

TEST(Turn, BoughtMovesLiftTheLimitAndSettlingFindsADeadBoard) {
    Level level = refillLevelOf({{1, 1, 133, 2, 2}}, 1, 9000);
    level.random = {{"133", 30000}, {"1", 1}};
    TestBoard game(level);
    game.play({8, 0});
    // The 2s are still a group, but the only move is spent, so the tap is refused until a move is
    // bought.
    EXPECT_FALSE(game.play({8, 3}));
    game.data.setBuyMoveStepLimit(1);
    EXPECT_TRUE(game.play({8, 3}));
    game.data.setBuyMoveStepLimit(5);
    // Moves are left this time but no group is, and only settle looks at the board without a tap.
    // That is why the last verdict differs from the first two.
    game.engine.settle();
    game.finish();
    EXPECT_THAT(game.results,
                ElementsAre(State::NoMoveFewScore, State::NoMoveFewScore, State::NotEnoughScore));
}

TEST(Turn, AStuckTallMapGivesUpLinesUnlessTheGaugeCanHelp) {
    Level level = tallLevel();
    level.securenum = 1;
    level.superitems = {{BusterType, 10}};
    TestBoard game(level);
    game.data.setSuperItemID(BusterType);
    game.gaugeReady = true;
    game.engine.settle();
    game.finish();
    EXPECT_EQ(game.board.StartLine(), 0);

    game.gaugeReady = false;
    game.engine.settle();
    EXPECT_EQ(game.finish(), 6 + 1);
    EXPECT_EQ(game.board.StartLine(), 2);
    // The two lines go one after the other, each with its single piece. The first holds the
    // treasure, so the level can no longer be won.
    EXPECT_THAT(game.events, ElementsAre("lost 1", "lost 1"));
    EXPECT_THAT(game.results, ElementsAre(State::TooManyPetLeft));
    EXPECT_EQ(game.board.getCurrentMap().size(), 9u);
    // With the loss taken back the verdict returns to Normal, though the window stays where it is.
    game.data.resetLostTreasure();
    EXPECT_EQ(game.data.CheckGameOver(), State::Normal);
}

// At most 81.8 % can still be cleared, so a share of 81 remains within reach and 82 does not. Once
// restored, the two lost pieces count as erased.
TEST(Turn, LosingMoreThanTheShareAllowsEndsTheLevelUntilItIsRestored) {
    // Two of the eleven pieces are lost: 18.2 %.
    for (const auto& [share, results] :
         {std::pair{81, std::vector<int>{}}, {82, {State::TooManyBlockLeft}}}) {
        Level level = tallLevel();
        level.blockoff = share;
        TestBoard game(level);
        game.engine.settle();
        game.finish();
        EXPECT_EQ(game.results, results);
        game.data.resetLostBlock();
        EXPECT_EQ(game.data.EraseBlock(), 2);
        EXPECT_EQ(game.data.CheckGameOver(), State::Normal);
    }
}

// A code without a name is printed as its number. Several codes share one goal, such as -6 and -4,
// while -10, -9 and 4 come back unchanged.
TEST(Turn, ResultCodesHaveNamesAndGoals) {
    const std::tuple<int, const char*, int> cases[] = {{-10, "-10", -10},
                                                       {-9, "NotEnoughScore", -9},
                                                       {-6, "TooFewPetsRescure", -2},
                                                       {-5, "TooFewScore", -1},
                                                       {-4, "TooManyPetLeft", -2},
                                                       {0, "Normal", 1},
                                                       {3, "Star3", 1},
                                                       {4, "4", 4}};
    for (const auto& [code, name, goal] : cases) {
        EXPECT_EQ(State::getString(code), name);
        EXPECT_EQ(State::getResult(code), goal);
    }
}

TEST(Turn, TheWindowFollowsEmptiedLines) {
    Level level = tallLevel();
    level.data[0][0] = level.data[1][0] = 16;
    TestBoard game(level);
    game.play({0, 0});
    EXPECT_EQ(game.board.StartLine(), 2);
    EXPECT_EQ(game.data.LostBlock(), 0);
}

TEST(Turn, AWonBoardWaitsForTheGaugeOnlyWhileItsItemHasAUse) {
    Level level = levelOf({{1, 1, 2, StoneType}});
    level.superitems = {{BusterType, 10}};
    TestBoard game(level);
    game.data.setSuperItemID(BusterType);
    game.gaugeReady = game.gaugeArmed = true;
    game.play({8, 0});
    // The 2 is still there for the gauge's item, so the won level stays open however long it
    // waits. Once the 2 is gone only the stone is left, and the result comes.
    game.tick(100);
    EXPECT_THAT(game.results, IsEmpty());
    game.play({8, 0}, BusterType);
    EXPECT_EQ(game.data.SuperItemScore(), 10);
    EXPECT_THAT(game.results, ElementsAre(State::GameEnd));
}

TEST(Turn, ARefusedBoosterStaysSelectedAndOnlyAcceptedTapsAreLogged) {
    Level level = levelOf({{1, 1, 2, 4, kCageCode + KeyType}});
    level.level = 7;
    TestBoard game(level, 5);
    EXPECT_FALSE(game.data.PliersItemAvailable());
    game.play({8, 0});
    EXPECT_FALSE(game.play({8, 2}, BusterType));
    // No booster is passed here, and the 2 stands alone. The tap is accepted only because the
    // refused one left its booster selected, and so it is logged with id 139.
    EXPECT_TRUE(game.play({8, 0}));
    // The key needs no cell, so the log shows -1 for line and row.
    game.play({}, KeyType);
    EXPECT_EQ(game.engine.trace()->Json().dump(),
              R"({"level":7,"seed":5,"op":[{"l":8,"r":0},{"l":8,"r":0,"id":139,"free":false},)"
              R"({"l":-1,"r":-1,"id":130,"free":false}]})");
}

}  // namespace
}  // namespace treasure
