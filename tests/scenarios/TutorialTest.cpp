/*
 * Checks that the tutorial leads a player through its lessons and keeps every other touch out. The
 * tests start a level with begin, carry out steps with doStep, and use playUntilStep where a step
 * appears only in the course of play; a step number of 0 means that no step is showing. Snapshots
 * from levelState, compared before and after, tell whether a touch got through to the level. The
 * recorded list of steps shows what was presented, and a queued pack offer serves as the panel
 * that interrupts a lesson.
 */
#include <gmock/gmock.h>

#include "app/MainValue.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "ftue/FtueManager.h"
#include "ftue/LumoFtueManager.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/intro/VinesPanel.h"
#include "support/LevelPlayer.h"
#include "support/TutorialGame.h"
#include "toolkit/panel/Fwin.h"

namespace {

using level::GameUI;
using support::Lesson;
using support::TutorialGame;
using testing::ElementsAre;

// Item id that the gauge's lesson leaves in use; the stocked save below lists the same id.
constexpr int kDrill = 139;

/// What a touch that reached the level or the top bar would change.
auto levelState() {
    // Pieces are compared by address and in visiting order, so a piece replaced by a similar one
    // still counts as a change. The pointers are only compared, not followed.
    std::vector<const treasure::Unit*> pieces;
    GameUI::Core().MapData().ForeachUnit(
        [&](const treasure::UnitPtr& unit) { pieces.push_back(unit.get()); });
    return std::tuple(pieces, GameUI::Core().CurrentUseItem(), app::PanelManager::getInstance().topPanel());
}

/// Taps all over the screen, but for the hole.
void tapAroundTheHole(TutorialGame& game) {
    // Starting half a stride in centres the taps in a grid. At a scale of 1 a screen 640 wide gets
    // nine columns, at 35, 105 and so on up to 595.
    const double stride = 70 * app::mainValue().Game_Scale;
    for (double y = stride / 2; y < game.options().height; y += stride) {
        for (double x = stride / 2; x < game.options().width; x += stride) {
            if (game.hole().contains({x, y})) continue;
            game.press({x, y});
            game.release({x, y});
        }
    }
    game.frames(2);
}

// Only queues the offer; closePackOffer waits for it to show, so the two are used as a pair.
void queuePackOffer() {
    shop::FirstPayPanel::getInstanse().setData();
    shop::FirstPayPanel::getInstanse().addToShowList();
}

void closePackOffer(TutorialGame& game) {
    auto* offer = game.waitForPanel<shop::FirstPayPanel>();
    ASSERT_TRUE(offer);
    game.tap(game.find<toolkit::Fwin>(offer)->getCloseBtn());
    game.waitForNoPanel();
}

// The pair is the screen's width and height; the width also selects what the player owns.
class TutorialOnScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TutorialOnScreen, EveryLessonIsPlayedThroughItsHolesAtNoCost) {
    for (const Lesson& lesson : support::shippedLessons()) {
        SCOPED_TRACE(lesson.level);
        // With nothing to pay with, with gems alone, or with boosters in stock.
        support::PreparedSave save{.maxLevel = lesson.level, .gems = GetParam().first == 640 ? 0 : 50};
        // Width 640 plays with no gems, 720 with 50 gems, and 1024 with 50 gems and two of each
        // item. The 1024 inside the list is an item id, not the width.
        if (GetParam().first == 1024)
            save.items = {{139, 2}, {129, 2}, {135, 2}, {138, 2}, {130, 2}, {1024, 2}};
        TutorialGame game(save, {.width = GetParam().first, .height = GetParam().second});
        game.begin(lesson.level);
        bool acted = false;
        // Taken before the first step, to be compared with the state after the last one.
        const auto untouched = levelState();
        for (const int step : lesson.steps) {
            // Step 4 does not follow from the step before it; the level has to be played until it
            // appears.
            if (step == 4) game.playUntilStep();
            ASSERT_EQ(game.step(), step);
            // A step without a hole has nothing to tap around, and it leaves acted as it was.
            if (!game.hole().empty()) {
                const auto before = levelState();
                tapAroundTheHole(game);
                ASSERT_EQ(game.step(), step);
                ASSERT_EQ(levelState(), before) << step;
                acted = true;
            }
            game.doStep();
        }
        EXPECT_EQ(game.step(), 0);
        EXPECT_FALSE(GameUI::Core().CurrentUseItem());
        // The level must have changed exactly when some step had a hole: a lesson that only shows
        // text may not alter the board.
        EXPECT_EQ(levelState() != untouched, acted);
        EXPECT_EQ(data::user().getFtueArray(), lesson.steps);
        // Gems and item counts must equal the prepared save, so boosters used within a lesson are
        // not charged.
        EXPECT_EQ(data::user().getCurrentCash(), save.gems);
        for (const auto& [id, count] : save.items) EXPECT_EQ(data::user().getUserItemCount(id), count) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOnScreen,
                         testing::Values(std::pair{640, 960}, std::pair{720, 1280}, std::pair{1024, 768}));

// A hole is larger than its target, so its corners lie on other cells and slots.
TEST(TutorialTest, TapsInTheCornersOfTheHolesNeverLockALesson) {
    TutorialGame game({.maxLevel = 46, .gems = 100});
    for (const Lesson& lesson : support::shippedLessons()) {
        // Corners are fractions of the hole: 0 is its left or top edge, 1 its right or bottom.
        for (const rt::Point corner : {rt::Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            SCOPED_TRACE(testing::Message() << lesson.level << " at " << corner.x << "," << corner.y);
            game.begin(lesson.level);
            for (const int step : lesson.steps) {
                if (step == 4) game.playUntilStep();
                // A corner tap may already have ended the lesson, in which case the remaining
                // steps will not come.
                if (game.step() != step) break;
                // Clipping to the 640 by 960 screen and shrinking by one keeps the taps on the
                // screen and just inside the hole.
                const rt::Rect hole = game.hole().intersected({0, 0, 640, 960}).inflated(-1);
                if (!hole.empty())
                    game.tapAndWait({hole.x + corner.x * hole.width, hole.y + corner.y * hole.height});
                // If the corner tap left the step standing, it must still be possible to complete
                // it in the normal way.
                if (game.step() == step) game.doStep();
            }
            ASSERT_EQ(game.step(), 0);
            ASSERT_EQ(data::user().getCurrentCash(), 100);
            // The same game serves all corners and lessons, so the level is left before the next
            // begin.
            app::GameController::getInstance().exitGame();
        }
    }
}

TEST(TutorialTest, ATouchDraggedOutOfTheHoleClearsNothing) {
    TutorialGame game;
    game.begin(1);
    const auto before = levelState();
    game.drag(game.hole().center(), support::LevelPlayer::at({8, 1}));
    EXPECT_EQ(levelState(), before);
    EXPECT_EQ(game.step(), 1);
}

TEST(TutorialTest, StepsShowOnEveryPlayButNotOnAResumedOne) {
    TutorialGame game;
    for (int play = 0; play < 2; ++play) {
        game.begin(1);
        for (int step = 0; step < 3; ++step) game.doStep();
        // No step is left on this level, so this plays it out to the result panel.
        game.playUntilStep();
        game.waitForPanel<level::EndPanel>();
        game.restartToMap();
    }
    EXPECT_THAT(data::user().getFtueArray(), ElementsAre(1, 2, 3, 1, 2, 3));

    game.begin(1);
    game.doStep();
    // Restarting in the middle of a level leads back into that level, as the scene check below
    // confirms. The wait is expected to run out: neither a step nor the VinesPanel may appear on
    // the resumed play.
    game.restartToMap();
    EXPECT_FALSE(game.advanceUntil([&] { return game.step() != 0 || game.find<shop::VinesPanel>(); }, 5));
    EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE);
}

TEST(TutorialTest, TheFullGaugeIsShownOnEveryPlayOfItsLevel) {
    TutorialGame game({.maxLevel = 3});
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        game.begin(3);
        game.doStep();
        game.playUntilStep();
        ASSERT_EQ(game.step(), 4);
        game.doStep();
        // Step 42 follows step 4 directly, without any play in between.
        ASSERT_EQ(game.step(), 42);
        game.doStep();
        game.playUntilStep();
        auto* result = game.waitForPanel<level::EndPanel>();
        ASSERT_TRUE(result);
        game.tap(game.find<toolkit::Fwin>(result)->getCloseBtn());
        game.waitForNoPanel();
    }
    EXPECT_THAT(data::user().getFtueArray(), ElementsAre(6, 4, 42, 6, 4, 42));
}

TEST(TutorialTest, AnOfferQueuedBeforeTheBannerLeavesTheLessonWhole) {
    TutorialGame game({.maxLevel = 5});
    game.toMap();
    // Queued while still on the map, so the offer is waiting before the level's first step can
    // show.
    queuePackOffer();
    game.begin(5);
    game.advance(1);
    closePackOffer(game);
    ASSERT_EQ(game.step(), 8);
    game.doStep();
    game.doStep();
    EXPECT_THAT(data::user().getFtueArray(), ElementsAre(8, 9));
}

TEST(TutorialTest, APanelOverTheFirstLessonHoldsItsNextStepBackUntilItHasClosed) {
    for (const int covered : {1, 2}) {
        SCOPED_TRACE(covered);
        TutorialGame game;
        game.begin(1);
        if (covered == 2) game.doStep();
        ASSERT_EQ(game.step(), covered);
        queuePackOffer();
        closePackOffer(game);
        // Closing the panel moves on by one step even though the covered one was not carried out:
        // 1 is followed by 2, and 2 by 3. The covered step still stands in the recorded list.
        EXPECT_EQ(game.step(), covered + 1);
        while (game.step()) game.doStep();
        EXPECT_THAT(data::user().getFtueArray(), ElementsAre(1, 2, 3));
    }
}

TEST(TutorialTest, AStepHeldBackByAPanelIsDroppedWhenTheLevelIsLeft) {
    TutorialGame game;
    game.begin(1);
    queuePackOffer();
    ASSERT_TRUE(game.waitForPanel<shop::FirstPayPanel>());
    app::GameController::getInstance().exitGame();
    closePackOffer(game);
    // Gives a held step time to appear; only step 1, shown before the offer, may be on record.
    game.advance(1);
    EXPECT_FALSE(ftue::FtueManager::getInstance().hasFTUE());
    EXPECT_THAT(data::user().getFtueArray(), ElementsAre(1));
}

TEST(TutorialTest, APanelEndsTheLessonAndLeavesTheBarFree) {
    TutorialGame game({.maxLevel = 5});
    game.begin(5);
    // Remembered now, because the hole is gone once the panel has ended the lesson.
    const rt::Point slot = game.hole().center();
    queuePackOffer();
    closePackOffer(game);
    EXPECT_EQ(game.step(), 0);
    game.tap(slot);
    EXPECT_TRUE(GameUI::Core().CurrentUseItem());
}

TEST(TutorialTest, TheGaugesDrillIsNotGuidedToAnEmptyCell) {
    TutorialGame game({.maxLevel = 3});
    game.begin(3);
    // Puts another step 42 in place of the shipped one, with its hole at a different spot.
    game.addSteps(R"(<item id="42" trigger="1"><layer/><layer tp="2" rects="272,205,90,90"/></item>)");
    game.doStep();
    game.playUntilStep();
    ASSERT_EQ(game.step(), 4);
    game.doStep();
    // With the shipped step 42 the lesson would go on here. This one is skipped, yet the item from
    // step 4 must stay in use, ready for the player to place freely.
    EXPECT_EQ(game.step(), 0);
    ASSERT_TRUE(GameUI::Core().CurrentUseItem());
    EXPECT_EQ(GameUI::Core().CurrentUseItem()->ItemID, kDrill);
}

TEST(TutorialTest, TheForwardingLayerHandsOnTouchesOnClearPixelsAlone) {
    TutorialGame game({.maxLevel = 5});
    game.begin(5);
    auto& layer = ftue::LumoFtueManager::getInstance();
    for (const int step : {8, 9}) {
        // The fill value is nearly transparent but not zero, which is enough to hold touches back:
        // doStep leaves the step unchanged until the hole's pixels are set to 0.
        rt::Bitmap hitMap(640, 960, 0x01000000);
        layer.addFtueBg(hitMap);
        game.doStep();
        EXPECT_EQ(game.step(), step);
        hitMap.fillRect(game.hole(), 0);
        layer.addFtueBg(hitMap);
        game.doStep();
    }
    EXPECT_EQ(game.step(), 0);
    layer.clear();
    EXPECT_FALSE(layer.hitTest({300, 300}));
}

}  // namespace
