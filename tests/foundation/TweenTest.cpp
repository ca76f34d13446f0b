/*
 * Runs the tween recipes on plain quads and checks where they stand part way and at the end. Time
 * moves only through harness.advance(), so each test picks the moments it looks at and leaves some
 * slack past the nominal end.
 */
#include "foundation/Tween.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "support/Harness.h"

namespace foundation {
namespace {

TEST(TweenRecipesTest, RightJumpPeaksHalfWayAndLandsToTheRight) {
    support::Harness harness;
    const auto label = rt::make<rt::Quad>(10, 10);
    int landings = 0;
    // Half of the 0.5 seconds is the peak, 50 up. The later step of 0.3 runs past the end, and the
    // callback must still fire just once.
    Tween::RightJump(label, 0.5, [&] { ++landings; });
    harness.advance(0.25);
    EXPECT_NEAR(label->y(), -50, 0.01);
    EXPECT_EQ(landings, 0);
    harness.advance(0.3);
    EXPECT_EQ(label->position(), (rt::Point{30, 0}));
    EXPECT_EQ(landings, 1);
}

TEST(TweenRecipesTest, EachRecipeEndsWhereItShould) {
    support::Harness harness;
    // Lambdas without captures convert to plain function pointers and let each recipe use its
    // default arguments. Scaling by 2 about the middle of 200 by 100 puts the left edge at 100 -
    // 400 / 2 = -100.
    const struct {
        const char* name;
        void (*start)(NodeRef);
        rt::Rect end;
    } cases[] = {
        {"inflate", [](NodeRef n) { Tween::inflate(n); }, {0, 0, 200, 100}},
        {"shrink", [](NodeRef n) { Tween::shrink(n); }, {100, 50, 0, 0}},
        {"slideFrom", [](NodeRef n) { Tween::slideFrom(n); }, {0, 0, 200, 100}},
        {"slideTo", [](NodeRef n) { Tween::slideTo(n); }, {840, 1060, 200, 100}},
        {"flyToPoint",
         [](NodeRef n) {
             Tween::flyToPoint(n, {300, 400});
         },
         {300, 400, 200, 100}},
        {"dropToPoint",
         [](NodeRef n) {
             Tween::dropToPoint(n, {300, 400});
         },
         {290, 390, 200, 100}},
        {"ScaleWindowX", [](NodeRef n) { Tween::ScaleWindowX(n, 0.5, 0.5, 1); }, {0, 0, 200, 100}},
        {"ScaleWindow", [](NodeRef n) { Tween::ScaleWindow(n, 0.5, 0.5, 2); }, {-100, -50, 400, 200}},
    };
    for (const auto& [name, start, end] : cases) {
        const auto node = rt::make<rt::Quad>(200, 100);
        start(node);
        harness.advance(0.1);
        // Some recipes end at the bounds the quad began with, so this early look proves that they
        // moved at all.
        EXPECT_NE(node->bounds(), end) << name;
        harness.advance(0.7);
        EXPECT_EQ(node->bounds(), end) << name;
    }
}

TEST(TweenRecipesTest, ATrialFlightTurnsAlongItsPathAndArrives) {
    support::Harness harness;
    for (const auto fly : {Tween::flyToPointTest1, Tween::flyToPointTest2, Tween::flyToPointTest3}) {
        const auto node = rt::make<rt::Quad>(10, 10);
        // The fade starts from the completion callback, so an alpha of 0 at the end also proves
        // that the callback ran.
        fly(node, {300, 400}, 750, [&] { Tween::FadeOut(node); });
        harness.advance(0.3);
        EXPECT_NE(node->rotation(), 0);
        harness.advance(1.1);
        EXPECT_EQ(node->position(), (rt::Point{300, 400}));
        EXPECT_EQ(node->alpha(), 0);
    }
}

TEST(TweenRecipesTest, KillingOnePropertyLetsTheOthersFinish) {
    support::Harness harness;
    const auto node = rt::make<rt::Quad>(10, 10);
    rt::tween(node, 1).position({100, 100}).ease(rt::ease::linear);
    harness.advance(0.5);
    // Stopped half way, x stays near 50, with a tolerance for the frame step, while y runs on to
    // 100.
    Tween::KillTween(node, {"x"});
    harness.advance(0.6);
    EXPECT_NEAR(node->x(), 50, 2);
    EXPECT_EQ(node->y(), 100);
}

}  // namespace
}  // namespace foundation
