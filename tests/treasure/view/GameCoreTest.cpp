/*
 * Plays levels on a simulated stage and checks that the screen, the reported events and the map
 * data agree. The fixture is test, stage helper and event listener in one: it registers itself
 * with the core, whose callbacks then fill a list of strings that tests compare in order. A test
 * shows a level, taps or hovers over cells, lets time pass and reads the result. Time moves on
 * only when a test asks for it, so checks can also be made halfway through an animation.
 */
#include <set>

#include "app/scene/SceneManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureClock.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "support/BoardStage.h"
#include "treasure/rules/RandomLevel.h"
#include "treasure/rules/TestBoard.h"
#include "treasure/view/BoardGeometry.h"
#include "treasure/view/EatTreasure.h"
#include "treasure/view/GameView.h"

namespace treasure {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns each callback into one short string, so that a single ElementsAre checks both what was
// reported and in which order. A removed unit is noted only while it still has a display object,
// so a "lost" or "kept" entry also proves that the unit arrived with its picture.
struct Reports : IGameCoreEvent {
    void onGameStart(IGameCore&, int lines) override { heard.push_back(fmt::format("start {}", lines)); }
    void onMoveDown(IGameCore&, int n) override { heard.push_back(fmt::format("scroll {}", n)); }
    void onGameOver(IGameCore&, int code) override { heard.push_back(fmt::format("over {}", code)); }
    void onRemoveUnit(IGameCore&, const UnitPtr& unit, bool lost) override {
        if (GameView::displayObject(*unit))
            heard.push_back(fmt::format("{} {}", lost ? "lost" : "kept", unit->Type()));
    }
    void onFinalExcite(IGameCore&, const UnitList& chosen) override { bombs = chosen; }

    std::vector<std::string> heard;
    // Replaced by each onFinalExcite, not added to.
    UnitList bombs;
};

struct BoardOnScreen : testing::Test, Reports, support::BoardStage {
    BoardOnScreen() { core().AddEvent(this); }

    const GameMapData& board() { return core().MapData(); }
    // Counts the units whose armature plays movement "2", the lit look. A double block is judged
    // by the unit inside it; other wrappers are not opened.
    int litBlocks() {
        return board().GetUnitCount([](const Unit* unit) {
            if (unit && unit->RealType() == kDoubleCode) unit = unit->getUnit().get();
            return unit && unit->display && unit->display->armature &&
                   unit->display->armature->movement() == "2";
        });
    }

    // Matches nodes and units both ways. Each unit strikes its node off the set, so a node left at
    // the end belongs to no unit. The ASSERTs leave only this function, which is why callers in a
    // loop wrap it in ASSERT_NO_FATAL_FAILURE.
    void expectScreenShowsTheModel() {
        std::set<const rt::Node*> shown;
        for (const auto& node : core().View().pieces().children()) shown.insert(node.get());
        for (const UnitPtr& unit : board().GetAllUnit([](const Unit*) { return true; }, false)) {
            const auto node = GameView::displayObject(*unit);
            // Walls are passed over before their node is struck off, so a wall drawn among the
            // pieces would be left in the set and fail the test.
            if (unit->RealType() == WallType || unit->RealType() == HideWallType) continue;
            ASSERT_TRUE(node && node->visible()) << unit->RealType();
            ASSERT_EQ(node->position(), cornerOf(unit->cell()));
            // A unit below the end line may be absent from the pieces, but it still needs a
            // visible node in the right place.
            ASSERT_TRUE(shown.erase(node.get()) == 1 || unit->Line > board().EndLine());
            if (!IsNormalType(unit->RealType()) || !unit->IsBasic()) continue;
            ASSERT_EQ(unit->display->armature->name(),
                      fmt::format("Brick{}", core().getConverColor(unit->Type())));
        }
        ASSERT_THAT(shown, IsEmpty());
        ASSERT_EQ(core().y(), -BlockHeight * board().StartLine());
    }
};

// Plays 80 random levels of up to 30 taps, about a quarter of them with a booster. The trace names
// the seed of a failing level.
TEST_F(BoardOnScreen, AfterEverySettledTurnTheScreenShowsExactlyTheModel) {
    constexpr int kBoosters[] = {129, 130, 135, 138, 139, 1024};
    const int armatures = rt::ArmatureClock::getInstance().size();
    int scrolled = 0, turns = 0;
    for (int seed = 0; seed < 80; ++seed) {
        SCOPED_TRACE(seed);
        foundation::Random random(seed);
        const auto below = [&](int n) { return random.getNextInt() % n; };
        show(randomLevel(random), true);
        for (int move = 0; move < 30 && !core().IsFinal(); ++move) {
            core().UseSuperItem();
            tapCell({board().StartLine() + below(9), below(9)}, below(4) ? 0 : kBoosters[below(6)]);
            // One time in three the turn gets at most 29 frames, so the next tap can land in the
            // middle of an animation. The screen is compared only after turns that were finished.
            if (below(3) == 0) {
                frames(below(30));
                continue;
            }
            ASSERT_TRUE(finishTurn());
            ASSERT_NO_FATAL_FAILURE(expectScreenShowsTheModel());
        }
        // The exchange empties the member and loops over a separate list, so a new report cannot
        // disturb the loop and the next seed does not meet this level's units.
        for (const UnitPtr& unit : std::exchange(bombs, {})) core().ChangeUnitToBomb(unit);
        core().FinalExcite();
        ASSERT_TRUE(finishTurn());
        ASSERT_NO_FATAL_FAILURE(expectScreenShowsTheModel());
        scrolled += board().StartLine();
        turns += std::ssize(core().rules().trace()->ops());
    }
    // These totals keep the test from passing on levels where hardly anything happened.
    EXPECT_GT(scrolled, 0);
    EXPECT_GT(turns, 800);
    core().Clear();
    advance(3);
    // After the clear, the clock must hold as many armatures as before the first level, so none
    // may stay registered.
    EXPECT_EQ(rt::ArmatureClock::getInstance().size(), armatures);
}

TEST_F(BoardOnScreen, HoverLightsWhatATapWouldErase) {
    show(levelOf({{1, 2, 2, 4, 2}, {1, kDoubleCode + 1, kChestCode + 1, 8, BombType}}));
    const std::tuple<Cell, int, int> cases[] = {{{7, 0}, 0, 3},    {{7, 3}, 0, 0},   {{8, 4}, 0, 3},
                                                {{6, 1}, 129, 3},  {{0, 1}, 135, 2}, {{7, 3}, 139, 1},
                                                {{7, 1}, 1024, 3}, {{0, 0}, 139, 0}};
    for (const auto& [cell, booster, lit] : cases) {
        core().setCurrentUseItem(booster ? std::optional(GameItem(booster)) : std::nullopt);
        // Without this, blocks lit by the previous case would be counted again.
        core().clearFlashUnits();
        hover(at(cell));
        EXPECT_EQ(litBlocks(), lit) << cell.line << "," << cell.row << " with " << booster;
    }
}

TEST_F(BoardOnScreen, OnlyTheBombLightsAgainOnItsLastCellAfterAnEmptyOne) {
    show(levelOf({{1, 2, 2, 4, 2}, {1, kDoubleCode + 1, kChestCode + 1, 8, BombType}}));
    // The booster, the cell it lights, an empty cell in between, and what is lit back on the first.
    const std::tuple<int, Cell, Cell, int> cases[] = {{139, {7, 3}, {0, 0}, 0},
                                                      {135, {0, 1}, {0, 7}, 0},
                                                      {1024, {7, 1}, {0, 0}, 0},
                                                      {129, {6, 1}, {0, 7}, 3}};
    for (const auto& [booster, cell, empty, lit] : cases) {
        SCOPED_TRACE(booster);
        core().setCurrentUseItem(GameItem(booster));
        core().clearFlashUnits();
        hover(at(cell));
        // Read back from the core, so the last check can show that the remembered cell survives
        // the empty one even where nothing lights again.
        const Cell target{core().getLastLine(), core().getLastRow()};
        ASSERT_GT(litBlocks(), 0);
        hover(at(empty));
        EXPECT_EQ(litBlocks(), 0);
        hover(at(cell));
        EXPECT_EQ(litBlocks(), lit);
        EXPECT_EQ(Cell(core().getLastLine(), core().getLastRow()), target);
    }
}

TEST_F(BoardOnScreen, TheBombTakesAStillFingerButNotTheReleaseThatPickedIt) {
    show(levelOf({{1, 2, 4}}));
    const auto slot = app::SceneManager::getInstance().add<rt::Quad>(100, 100);
    slot->setY(850);
    slot->addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, slot.get(), [&](rt::TouchEvent& event) {
        if (event.endedOn(slot)) core().setCurrentUseItem(GameItem(BombType));
    });
    // Cell {9, 0} lies below the board's last line, where the slot stands. The release that picks
    // the bomb must not set it off too, so the score stays 0.
    tap(at({9, 0}));
    EXPECT_EQ(core().Data().Score(), 0);
    // A finger that did not move beforehand still uses the bomb, and all three blocks lie within
    // one cell of {8, 1}.
    tap(at({8, 1}));
    EXPECT_EQ(core().Data().Score(), 30);
}

TEST_F(BoardOnScreen, ARefusedTapShowsACrossAndACoveredBoardTakesNone) {
    show(levelOf({{1, 1, 2, WallType}}));
    // A wall gives no cross; the lone 2 beside it does.
    tapCell({8, 3});
    EXPECT_FALSE(find("icon 48"));
    tapCell({8, 2});
    rt::Node* const cross = find("icon 48");
    ASSERT_TRUE(cross);
    EXPECT_NEAR(centerOf(*cross).x, at({8, 2}).x, 1);
    EXPECT_DOUBLE_EQ(cross->scaleX(), 0.5);
    advance(0.35);
    EXPECT_FALSE(find("icon 48"));
    tapCell({8, 2});
    // The same node comes back, so a second refusal reuses the cross and does not add another.
    EXPECT_EQ(find("icon 48"), cross);
    advance(0.35);

    // The new quad lies above the board and takes the tap. The pair of 1s under it would otherwise
    // have cost a step.
    rt::stage().add<rt::Quad>(640, 960);
    tapCell({8, 0});
    EXPECT_EQ(core().Data().MoveStep(), 0);
}

TEST_F(BoardOnScreen, ATallMapSlidesToItsTopAndHandsOverALostTreasureWhole) {
    Lines lines{{PetType}};
    for (int line = 1; line < 9; ++line) lines.push_back({line % 2 + 1});
    lines.push_back({1});
    lines.insert(lines.end(), 2, std::vector(9, 200));  // an end line over walls only
    core().SetMap(levelOf(lines));
    // The level has 12 lines and the board shows 9, so the slide starts 3 lines down.
    EXPECT_EQ(core().y(), -3 * BlockHeight);
    advance(0.4);
    EXPECT_THAT(heard, IsEmpty());
    advance(0.1);
    // One pet and nine blocks; the 18 wall cells add no pieces.
    EXPECT_EQ(core().View().pieces().numChildren(), 10);

    core().settle();
    finishTurn();
    EXPECT_THAT(heard, ElementsAre("start 12", "scroll 1", "lost 132"));
    expectScreenShowsTheModel();

    // With this flag set the map starts at its top without a slide, so the start is reported
    // within two frames.
    GameCore::isLastGame() = true;
    core().SetMap(levelOf(lines));
    EXPECT_EQ(core().y(), 0);
    frames(2);
    EXPECT_EQ(heard.back(), "start 12");
}

TEST_F(BoardOnScreen, AVirusMayBeErasedWhileItHops) {
    show(levelOf({{StoneType, 2}, {VirusType, StoneType, 1, 1}}));
    tapCell({8, 2});
    // Stops as soon as the model has the virus in its new cell, while its picture may still be on
    // the way. The bomb there reaches all that is left.
    ASSERT_TRUE(advanceUntil([&] { return IsVirus(board().GetUnit(7, 1).get()); }));
    tapCell({7, 1}, BombType);
    finishTurn();
    EXPECT_EQ(core().View().pieces().numChildren(), 0);
}

TEST_F(BoardOnScreen, NothingOfAClearedLevelIsReportedLater) {
    show(levelOf({{PetType}, {1, 1}}));
    tapCell({8, 0});
    // Stops once the pet is counted but before its removal is reported. Clearing must drop that
    // report, so only the start is heard.
    advanceUntil([&] { return core().Data().SavePet() == 1; });
    core().Clear();
    core().init();
    advance(3);
    EXPECT_THAT(heard, ElementsAre("start 9"));
}

TEST_F(BoardOnScreen, EveryLookOfAColourFollowsThePermutation) {
    show(levelOf(
        {{1, 65, kChestCode + 1, kGlassCode + 1, layerCode(Box1Type) + 1, kOrbCode + 1, kCageCode + 1}}));
    const rt::Bitmap green = screenshot();
    advance(1);
    // Puts 1 in fourth place, where 8 stands among 1, 2, 4, 8, 16. Each piece of colour 8 must
    // then match, pixel for pixel, its counterpart of colour 1.
    GameView::randomArray() = {2, 4, 8, 1, 16};
    core().SetMap(levelOf(
        {{8, 72, kChestCode + 8, kGlassCode + 8, layerCode(Box1Type) + 8, kOrbCode + 8, kCageCode + 8}}));
    frames(2);
    EXPECT_TRUE(screenshot() == green);
}

TEST_F(BoardOnScreen, EveryPieceThatPlaysHasSomethingToShow) {
    for (const int layer : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 19}) {
        const int outer = layerCode(layer);
        show(levelOf(
            {{outer + 1, outer + 65, outer + BombType, outer + PetType, outer + VirusType, outer + 205}}));
        for (const UnitPtr& unit : board().GetAllUnit([](const Unit*) { return true; })) {
            // A display object without a picture would have no width.
            EXPECT_GT(GameView::displayObject(*unit)->width(), BlockWidth / 2) << outer + unit->Type();
        }
    }
}

TEST_F(BoardOnScreen, ALockCagesContentSlidesIn) {
    show(levelOf({{kLockCageCode + 1}}));
    const Unit& cage = *board().GetUnit(8, 0);
    const auto content = GameView::displayObject(*cage.getUnit());
    showEntry(cage);
    // The content starts left of its place and must end exactly at its parent's origin.
    EXPECT_LT(content->x(), 0);
    advance(0.3);
    EXPECT_EQ(content->position(), rt::Point{});
}

TEST_F(BoardOnScreen, AnAnimatedEaterBitesTowardItsTreasureAndThenDigests) {
    const auto eater = rt::stage().add<EatTreasure>();
    const std::pair<Cell, const char*> cases[] = {
        {{3, 4}, "EatTop"}, {{4, 3}, "EatLeft"}, {{4, 5}, "EatRight"}};
    for (const auto& [treasure, bite] : cases) {
        eater->eat({4, 4}, treasure);
        EXPECT_TRUE(find(bite));
        advance(2);
        EXPECT_TRUE(find("EatTreasureIdle"));
        // One child means that the idle animation replaced the bite and was not added beside it.
        EXPECT_EQ(eater->numChildren(), 1);
    }
}

TEST_F(BoardOnScreen, ADeadOrRepeatedListenerIsNotCalled) {
    struct Mortal : rt::Object, Reports {};
    auto mortal = rt::make<Mortal>();
    core().AddEvent(mortal.get());
    // Registered twice, the listener must still hear the start once. After the reset, the turn
    // must reach only the fixture.
    core().AddEvent(mortal.get());
    show(levelOf({{1, 1}}));
    EXPECT_THAT(mortal->heard, ElementsAre("start 9"));
    mortal.reset();
    tapCell({8, 0});
    finishTurn();
    EXPECT_THAT(heard, ElementsAre("start 9", "over 4"));
}

}  // namespace
}  // namespace treasure
