/*
 * Two recording pages are handed to the swiper, a simulated finger or an arrow call moves them,
 * and frames run until they rest. The checks then read which page is current, where the other view
 * lies, and how often the settling callback and the turn sound came. The swiper is reached through
 * static calls, so its state outlives a test body, and a new attachment first detaches the old
 * one.
 */
#include "app/swipe/ScreenMoveCenter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/swipe/IMovePage.h"
#include "app/swipe/ITouchFirst.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "support/GameHarness.h"

namespace app {
namespace {

constexpr double kWidth = 530;
constexpr int kLastPage = 5;
constexpr rt::Point kFinger{300, 400};

struct Page : IMovePage {
    int getPageNum() const override { return number; }
    // Checks every number the swiper hands out, so a neighbour looked up beyond either end, such
    // as page 0 or 6, fails at once.
    void setPageNum(int page) override {
        EXPECT_TRUE(page >= 1 && page <= kLastPage) << page;
        number = page;
    }
    int number = 0;
};

class ScreenMoveCenterTest : public testing::Test {
protected:
    ScreenMoveCenterTest() {
        game.toMap();
        attach(1);
        // Sounds from the way to the map are dropped, so that turnSounds counts from zero.
        game.device().sounds.clear();
    }

    void attach(int page, std::optional<TouchRect> rect = {}, double width = kWidth) {
        ScreenMoveCenter::clearMove();
        ScreenMoveCenter::addMove(
            first, second, width, page, kLastPage, [this] { ++settled; }, rect);
    }
    void flick(double by) {
        game.press(kFinger);
        game.moveTo(kFinger + rt::Point{by, 0});
        game.release(kFinger + rt::Point{by, 0});
    }
    // Fifteen frames outlast the eight that a turn takes, so the result is read at rest.
    int flickAndRest(double by) {
        flick(by);
        game.frames(15);
        return page();
    }
    static int page() { return ScreenMoveCenter::currentPage()->getPageNum(); }
    long turnSounds() { return std::ranges::count(game.device().sounds, "FTUEDialog"); }

    support::GameHarness game;
    rt::Ptr<Page> first = rt::make<Page>();
    rt::Ptr<Page> second = rt::make<Page>();
    int settled = 0;
};

TEST_F(ScreenMoveCenterTest, FivePixelsTurnAPageInEightFramesAndFourDoNot) {
    EXPECT_EQ(flickAndRest(-4), 1);

    // One pixel more than the flick above turns the page: seven frames leave the second view still
    // to the right, and the eighth puts it at exactly 0.
    flick(-5);
    game.frames(7);
    EXPECT_GT(second->x(), 0);
    game.frames();
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(page(), 2);

    flick(-5);  // too soon after the turn
    // The swiper still reports a move although the second flick turns nothing; fifteen frames
    // later it is free, and the callback has run only for the one real turn.
    EXPECT_TRUE(ScreenMoveCenter::isMovePage());
    game.frames(15);
    EXPECT_FALSE(ScreenMoveCenter::isMovePage());
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(turnSounds(), 1);
}

TEST_F(ScreenMoveCenterTest, FlicksAndArrowsKeepTheNeighbourBesideThePage) {
    // About 682.67, not a whole number: the exact comparison of x below fails if rounding errors
    // pile up from turn to turn.
    const double width = 2048.0 / 3;
    // The way asked for, the page reached, and the page in the other view.
    const int steps[][3] = {{-1, 1, 2}, {1, 2, 3}, {1, 3, 4},  {-1, 2, 1}, {1, 3, 4},  {1, 4, 5},
                            {1, 5, 4},  {1, 5, 4}, {-1, 4, 3}, {-1, 3, 2}, {-1, 2, 1}, {-1, 1, 2}};
    for (const bool arrows : {false, true}) {
        attach(1, {}, width);
        for (const auto& [way, reached, neighbour] : steps) {
            if (arrows) {
                const auto arrow = way > 0 ? ScreenMoveCenter::nextPage : ScreenMoveCenter::backPage;
                arrow();
                arrow();  // ignored while the page glides
            }
            // Way 1 is a finger moving 40 to the left. With arrows the flick of 0 turns nothing
            // and merely lets the frames pass.
            ASSERT_EQ(flickAndRest(arrows ? 0 : -40 * way), reached);
            const Page& other = ScreenMoveCenter::currentPage() == first.get() ? *second : *first;
            // Between the ends the spare view holds the next page in the direction of travel; at
            // page 5 it holds 4, and at page 1 it holds 2.
            EXPECT_EQ(other.number, neighbour);
            EXPECT_EQ(other.x(), (neighbour - reached) * width);
        }
    }
    // Two of the twelve steps push against an end, which leaves ten turns a pass and twenty for
    // both. The doubled arrow calls add none.
    EXPECT_EQ(turnSounds(), 20);
}

TEST_F(ScreenMoveCenterTest, StartsOnAnyPageThatExists) {
    attach(kLastPage);
    // The last page has no successor, so its spare view waits on the left with page 4.
    EXPECT_EQ(second->x(), -kWidth);
    EXPECT_EQ(second->number, kLastPage - 1);
    EXPECT_THROW(attach(0), std::out_of_range);
    EXPECT_THROW(attach(kLastPage + 1), std::out_of_range);
}

TEST_F(ScreenMoveCenterTest, NoSwipeBeginsOutsideTheBandOnAButtonOrWhileDisabled) {
    // The band ends at 399, one short of the finger's y of 400.
    attach(1, TouchRect{0, 640, 0, kFinger.y - 1});
    EXPECT_EQ(flickAndRest(-100), 1);

    attach(1);
    ScreenMoveCenter::setEnabled(false);
    EXPECT_EQ(flickAndRest(-100), 1);

    attach(1);
    // The quad under the finger is no ITouchFirst itself; only the sprite that holds it is.
    struct Button : rt::Sprite, ITouchFirst {};
    rt::stage().add<Button>()->add<rt::Quad>(640, 960);
    EXPECT_EQ(flickAndRest(-100), 1);
}

TEST_F(ScreenMoveCenterTest, AFingerLiftedWhileDetachedIsNoLongerDown) {
    game.press(kFinger);
    ScreenMoveCenter::clearMove();
    game.release(kFinger);
    attach(1);
    // A press still remembered from x 300 would make this hover a drag of 290 to the left, and
    // page 2 would come up.
    game.hover({10, 400});
    EXPECT_EQ(page(), 1);
}

TEST_F(ScreenMoveCenterTest, DetachingLeavesNoPageHalfTurned) {
    // Two of the eight frames have passed when the pages are detached, and the turn must be
    // completed on the spot.
    flick(-5);
    game.frames(2);
    ScreenMoveCenter::clearMove();
    EXPECT_EQ(second->x(), 0);
}

}  // namespace
}  // namespace app
