/*
 * Checks the timing of the shared tween scheduler and of the idle button motions, frame by frame.
 * A test pushes an animation on up to three quads, runs a number of fixed frames through ticks,
 * and compares positions, scales, filters and the number of callbacks. Most expectations are
 * exact, which works because the frame length is a binary fraction. BtnTween is driven separately,
 * by direct calls to its own handler.
 */
#include <gtest/gtest.h>

#include "runtime/display/Filter.h"
#include "runtime/display/Quad.h"
#include "support/Harness.h"
#include "toolkit/tween/BtnTween.h"
#include "toolkit/tween/EFTTween.h"

namespace toolkit {
namespace {

class SchedulerTest : public testing::Test {
protected:
    static rt::Ptr<rt::Node> quad() { return rt::make<rt::Quad>(100, 50); }

    /// Frames of 1/8 s, which add up exactly.
    void ticks(int count) {
        // The harness clock and the scheduler move by the same step, clock first, so whichever of
        // the two an animation follows, it sees the same time.
        for (int tick = 0; tick < count; ++tick) {
            harness.jump(0.125);
            scheduler.onWorldTimerRunHandler(0.125);
        }
    }

    support::Harness harness;
    EFTTween& scheduler = EFTTween::getInstance();
    rt::Ptr<rt::Node> a = quad(), b = quad(), c = quad();
    int calls = 0;
    // Captures the fixture, while the scheduler outlives it, so a task holding this callback has
    // to finish within its test.
    rt::Callback count = [this] { ++calls; };
};

TEST_F(SchedulerTest, PopInsAreStaggeredWithoutCarryingTimeOverAndCallBackAfterTheLast) {
    c->setVisible(false);
    // With an interval of 0.15, b starts at 0.25 s and the waiting time goes back to 0. Were the
    // spare 0.1 kept, c would start at the third tick (0.1 + 0.125) and not at the fourth. From
    // there c needs 0.5 s, so the callback falls on tick 8.
    scheduler.pushTeamScaleAppear({a, b, c}, 0.15, nullptr, count, 0.5);
    EXPECT_TRUE(c->visible());
    ticks(4);  // b starts at the second tick, c at the fourth
    EXPECT_EQ(a->scaleX(), 1);
    EXPECT_GT(b->scaleX(), 1);
    EXPECT_EQ(c->scaleX(), 0.01);
    ticks(3);
    EXPECT_EQ(calls, 0);
    ticks(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c->scaleY(), 1);
}

TEST_F(SchedulerTest, AMoveCallsBackOnceAtTheFirstArrivalAfterAllHaveStarted) {
    // The starts are at 0, 0.125 and 0.25 s. The first item arrives at 0.5 s, when c is halfway at
    // 40, and that arrival alone triggers the callback; the later ones add nothing.
    scheduler.pushTeamMove({a, b, c}, "y", 80, 0.125, nullptr, count, 0.5);
    ticks(3);
    EXPECT_EQ(calls, 0);
    ticks(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->position(), (rt::Point{0, 80}));
    EXPECT_NEAR(c->y(), 40, 1e-6);
    ticks(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ARelativeMoveStartsFromWhereTheItemStandsAtItsTurn) {
    scheduler.pushTeamRelativeMove({a, b}, "x", 30, 0.125, nullptr, count, 0.25, 4);
    EXPECT_TRUE(a->filter());
    // Moved after the push but before its turn, so b ends at 100 + 30. A start position taken at
    // push time would give 30.
    b->setX(100);
    ticks(4);
    EXPECT_EQ(a->x(), 30);
    EXPECT_EQ(b->x(), 130);
    EXPECT_FALSE(b->filter());
}

TEST_F(SchedulerTest, AFadeBeginsOneIntervalIn) {
    // The push itself applies one interval: 0.125 of 0.5 s gives a an alpha of 0.25 before any
    // tick. In the same way b stands at 0.25 after the first tick and at 0.75 after the third.
    scheduler.pushTeamAlpha({a, b}, 0, 1, 0.125, nullptr, count, 0.5);
    EXPECT_EQ(a->alpha(), 0.25);
    EXPECT_EQ(b->alpha(), 0);
    ticks(3);
    EXPECT_EQ(b->alpha(), 0.75);
    EXPECT_EQ(calls, 0);
    ticks(3);
    EXPECT_EQ(calls, 1);

    // The interval is as long as the fade, so the fade is complete within the push and the
    // callback runs before any tick.
    scheduler.pushTeamAlpha({c}, 1, 0, 0.1, nullptr, count, 0.1);
    EXPECT_EQ(calls, 2);
    ticks(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, WhatACallbackPushesWaitsForTheNextFrame) {
    scheduler.pushTeamAlpha(
        {a}, 0, 1, 0, nullptr, [&] { scheduler.pushTeamAlpha({b}, 0, 1, 0); }, 0.125);
    // The first tick ends the fade of a, whose callback pushes b. The same tick must not advance
    // b; the next one brings it to 0.125 / 0.5 = 0.25.
    ticks(1);
    EXPECT_EQ(b->alpha(), 0);
    ticks(1);
    EXPECT_EQ(b->alpha(), 0.25);
}

TEST_F(SchedulerTest, NothingToAnimateNeverCallsBack) {
    // An empty list, a property that cannot be moved and a null node are dropped without a
    // callback, so a caller must not wait for one here.
    scheduler.pushTeamScaleAppear({}, 0.1, nullptr, count);
    scheduler.pushTeamAlpha({}, 0, 1, 0.1, nullptr, count);
    scheduler.pushTeamMove({a}, "z", 5, 0.1, nullptr, count);
    scheduler.pushBlurFilter(nullptr, true, nullptr, count);
    ticks(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, ReleasedItemsArePassedOverAndADeadOwnerIsNotCalled) {
    const rt::Weak<rt::Node> watch = b;
    scheduler.pushTeamScaleAppear({a, b}, 0.1, nullptr, count);
    scheduler.pushTeamMove({nullptr, b}, "x", 5, 0.1, nullptr, count);
    scheduler.pushTeamAlpha({b, b}, 0, 1, 0.1, nullptr, count);
    scheduler.pushBlurFilter(b, true);
    scheduler.pushTeamAlpha({c}, 0, 1, 0.1, b.get(), [] { FAIL(); });
    BtnTween::addObj(b);
    // Drops the last owning reference. The weak pointer is empty right away, so neither the
    // scheduler nor BtnTween keeps a queued node alive.
    b = nullptr;
    EXPECT_FALSE(watch);
    ticks(10);
    BtnTween::onWorldTimeRunHandler(0);
    // Lists whose items have all been released still call back, unlike lists that were empty from
    // the start. The fade of c runs to its end although its owner is gone; just its callback is
    // left out.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(c->alpha(), 1);
}

TEST_F(SchedulerTest, FilterTweensLeaveAFilterOnlyWhereItEndsVisible) {
    scheduler.pushBlurFilter(a, true, nullptr, count, 0.5, 16);
    scheduler.pushLumoBlurFilter(b, false, nullptr, count, 0.5, 0.6);
    scheduler.pushColorMatrixFilter(c, {0.5, 0}, {}, {}, {}, nullptr, count);
    ticks(2);
    // Halfway through, the blur is at 8 of 16 and the glow of b at 0.3 of 0.6.
    EXPECT_EQ(a->filter()->settings(), (std::vector<double>{8, 8, 1}));
    EXPECT_EQ(b->filter()->settings(), (std::vector<double>{1, 1, 0.3}));
    rt::ColorMatrixFilter halfWay;
    halfWay.adjustBrightness(0.25);
    EXPECT_NEAR(c->filter()->settings()[4], halfWay.matrix[4], 1e-6);
    ticks(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(a->filter()->settings()[0], 16);
    EXPECT_FALSE(b->filter() || c->filter());

    // With a duration of 0 the callback comes on the first tick, and the filter stays, although
    // the same values over a longer time end without one.
    scheduler.pushColorMatrixFilter(c, {0.5, 0}, {}, {}, {}, nullptr, count, 0);
    ticks(1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(c->filter());
}

TEST_F(SchedulerTest, CentreShowAndHideKeepTheCentre) {
    EFTTween::pushCentreShow(*a, 0.25, nullptr, count, 0.5);
    // Half the size of a 100 by 50 quad is 50 by 25, so the corner has to sit at (25, 12.5) to
    // keep the centre at (50, 25).
    EXPECT_EQ(a->bounds(), (rt::Rect{25, 12.5, 50, 25}));
    ticks(2);
    EXPECT_EQ(a->bounds(), (rt::Rect{0, 0, 100, 50}));
    EFTTween::pushCentreHide(*a, 0.25, nullptr, count);
    ticks(2);
    EXPECT_EQ(a->bounds(), (rt::Rect{25, 12.5, 50, 25}));
    EXPECT_EQ(a->alpha(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, IdleCyclesSwingAboutTheStart) {
    const struct {
        int type;
        int frames;
        double scaleX, scaleY, y;
    } cases[] = {
        {BtnTween::TWEEN_FAST, 8, 0.96, 1.04, -0.8}, {BtnTween::TWEEN_FAST, 24, 1.024, 0.96, 0.8},
        {BtnTween::TWEEN_FAST, 64, 1, 1, 0},         {BtnTween::TWEEN_SLOW, 20, 1.052, 0.94, 0},
        {BtnTween::TWEEN_SLOW, 80, 1, 1, 0},         {BtnTween::TWEEN_UPDOWN, 30, 1, 1, 9},
        {BtnTween::TWEEN_UPDOWN, 75, 1, 1, 4.5},     {4, 10, 1, 1, 0},
    };
    // Rows with scale 1 and y 0 check that a cycle returns to its start, and the unknown type 4
    // checks that nothing moves. For the up and down motion, 9 at frame 30 and 4.5 at frame 75 fit
    // a cycle of 60 frames.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.frames);
        const auto node = quad();
        BtnTween::addObj(node, each.type);
        for (int frame = 0; frame < each.frames; ++frame) BtnTween::onWorldTimeRunHandler(5);
        EXPECT_NEAR(node->scaleX(), each.scaleX, 1e-9);
        EXPECT_NEAR(node->scaleY(), each.scaleY, 1e-9);
        EXPECT_NEAR(node->y(), each.y, 1e-9);
    }
}

TEST_F(SchedulerTest, EachIdleTypeMovesOneNode) {
    BtnTween::addObj(a, BtnTween::TWEEN_UPDOWN);
    // Takes the slot of this type away from a, so removing a fails. Next b gets a second slot
    // under another type, so removing it succeeds twice.
    BtnTween::addObj(b, BtnTween::TWEEN_UPDOWN);
    BtnTween::addObj(b, BtnTween::TWEEN_SLOW);
    EXPECT_FALSE(BtnTween::remvoeObj(a));
    EXPECT_TRUE(BtnTween::remvoeObj(b));
    EXPECT_TRUE(BtnTween::remvoeObj(b));
    BtnTween::onWorldTimeRunHandler(0);
    EXPECT_EQ(a->bounds(), c->bounds());
    EXPECT_EQ(b->bounds(), c->bounds());
}

}  // namespace
}  // namespace toolkit
