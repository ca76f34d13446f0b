/*
 * Checks the easing curves and the tweens by moving a test clock and comparing node properties
 * with values worked out beforehand. Each fixture test starts tweens on a quad, lets time pass
 * with advance or jump, then looks at the node. The shared completions counter shows which tweens
 * ran to their end and which were cut short.
 */
#include "runtime/tween/Tween.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "support/Harness.h"

namespace rt {
namespace {

class Tweening : public testing::Test {
protected:
    // Members are built in this order, so the harness has to come before node, whose initializer
    // already uses the stage.
    support::Harness harness;
    Ptr<Quad> node = stage().add<Quad>(10, 10);
    int completions = 0;
    Callback count = [this] { ++completions; };
};

TEST(Ease, NamedCurvesPassThroughTheirKnownPoints) {
    const std::pair<const char*, double> atQuarter[] = {
        {"linear", 0.25},      {"quadOut", 0.4375},    {"cubicInOut", 0.0625}, {"quartIn", 0.0039},
        {"strongOut", 0.7627}, {"sineInOut", 0.1464},  {"circOut", 0.6614},    {"expoOut", 0.8232},
        {"backIn", -0.0641},   {"elasticOut", 0.9116}, {"bounceOut", 0.4727}};
    for (const auto& [name, value] : atQuarter) {
        const Ease curve = ease::byName(name).value();
        EXPECT_NEAR(curve(0.25), value, 1e-4) << name;
        EXPECT_NEAR(curve(0), 0, 1e-9) << name;
        EXPECT_NEAR(curve(1), 1, 1e-9) << name;
    }
    EXPECT_FALSE(ease::byName("quad"));
}

TEST_F(Tweening, WaitsEasesOutAndEndsExactlyOnce) {
    tween(node, 1).x(0.3).delay(0.5).onComplete(nullptr, count);
    harness.advance(1);
    // The delay takes 0.5 s of the second, so the tween is halfway; its default curve gives 1 -
    // 0.5 * 0.5 = 0.75 there.
    EXPECT_NEAR(node->x(), 0.3 * 0.75, 1e-9);
    harness.jump(7200);
    harness.frames();
    EXPECT_EQ(node->x(), 0.3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AStartValueAppliesAtOnce) {
    tweenFrom(node, 0.2).alpha(0).delay(1);
    EXPECT_EQ(node->alpha(), 0);
    harness.advance(1.2);
    EXPECT_EQ(node->alpha(), 1);
}

TEST_F(Tweening, TheNewestTweenOfAPropertyWins) {
    tween(node, 2).x(100).y(100).onComplete(nullptr, count);
    tween(node, 2).alpha(0).onComplete(nullptr, count);
    harness.advance(0.5);
    node->setX(0);
    tween(node, 1).x(-60).alpha(1).ease(ease::linear);
    harness.advance(0.5);
    EXPECT_NEAR(node->x(), -30, 1e-9);
    harness.advance(2);
    EXPECT_EQ(node->position(), (Point{-60, 100}));
    // Only the first tween counts, as it still had y to run; the second lost alpha, its one
    // property, and never completes.
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, RunsBackwardsForEverAndAlongPaths) {
    const Weak<Tween> out = &tween(node, 1).x(100).ease(ease::linear).onReverseComplete(nullptr, count);
    harness.advance(0.5);
    out->reverse();
    harness.advance(0.25);
    EXPECT_NEAR(node->x(), 25, 1e-9);
    harness.advance(0.25);
    EXPECT_EQ(completions, 1);

    tween(node, 1).bezierThrough({{50, -40}, {100, 0}}).ease(ease::linear).repeat(Tween::kForever, true);
    // 3601.5 s is the middle of an odd pass, which runs backwards, so 0.4 s later the node nears
    // its start.
    harness.jump(3601.5);
    EXPECT_NEAR(node->y(), -40, 1e-6);
    harness.jump(0.4);
    EXPECT_LT(node->x(), 10);
    killTweensOf(node);
    EXPECT_FALSE(isTweening(node.get()));
}

TEST_F(Tweening, EndsWithItsTargetWhichMayDropItselfOnCompletion) {
    Quad* self = stage().add<Quad>(7, 7).get();
    tween(self, 0.1).x(1).onComplete(self, [this, self] {
        self->removeFromParent();
        completions += static_cast<int>(self->width());
    });
    // Ends at the same moment as the tween above; had it outlived the removed target, the sum
    // would be 8.
    tween(self, 0.1).y(1).onComplete(nullptr, count);
    harness.advance(1);
    EXPECT_EQ(completions, 7);
}

}  // namespace
}  // namespace rt
