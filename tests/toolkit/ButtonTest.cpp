/*
 * Tests how a button reacts to a pointer and how `ObjectMouseController` adds scaling feedback to
 * any node. The fixture puts one 80 by 40 button at (100, 200) below a root sprite, and the
 * button's TRIGGERED events bubble up to the root, which counts them. Tests drive the button
 * through the harness in stage coordinates and then read the counter, the bounds or the scale.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/ObjectMouseController.h"

namespace toolkit {
namespace {

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        ui::put(root, button, 100, 200);
        root->addEventListener(rt::Event::TRIGGERED, nullptr, [this] { ++triggered; });
    }

    // Declared first, so it is built before the nodes below and destroyed after them.
    support::Harness harness;
    rt::Ptr<rt::Sprite> root = rt::stage().add<rt::Sprite>();
    rt::Ptr<rt::Quad> face = rt::make<rt::Quad>(80, 40);
    rt::Ptr<rt::Quad> label = rt::make<rt::Quad>(20, 10);
    rt::Ptr<CustomButton> button = rt::make<CustomButton>(face, nullptr, label);
    int triggered = 0;
};

TEST_F(ButtonTest, TriggersUpToFiftyScreenPixelsOutsideAndATapActsWhereItIsReleased) {
    int taps = 0;
    ui::onTap(button, nullptr, [&] { ++taps; });
    // A press would otherwise shrink the face. At 1 its edges stay put, so the distances below
    // count from 200, 360, 400 and 480.
    button->scaleWhenDown = 1;
    root->setScale(2);  // on the screen: 200 to 360 across, 400 to 480 down
    const rt::Point inside{280, 440};
    // Fifty pixels are measured on the screen and not in the button's own units: the right edge is
    // at (100 + 80) * 2 = 360, so 410 still triggers and 411 does not.
    const std::pair<rt::Point, int> cases[] = {
        {{150, 440}, 1}, {{149, 440}, 0}, {{410, 440}, 1}, {{411, 440}, 0},
        {{280, 350}, 1}, {{280, 349}, 0}, {{280, 530}, 1}, {{280, 531}, 0},
    };
    for (const auto& [to, expected] : cases) {
        triggered = 0;
        harness.press(inside);
        harness.moveTo(to);
        harness.release(expected ? to : inside);  // coming back does not press it again
        EXPECT_EQ(triggered, expected) << to.x << ", " << to.y;
    }
    // All eight rounds count as taps, including the four in which the pointer strayed too far and
    // came back without triggering.
    EXPECT_EQ(taps, 8);

    // The press began elsewhere, so ending on the button is no tap.
    harness.drag({5, 5}, inside);
    EXPECT_EQ(taps, 8);

    // A release far away that no move announced.
    triggered = 0;
    harness.press(inside);
    harness.release({280, 700});
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(taps, 8);
}

TEST_F(ButtonTest, WithoutADownStateItShrinksUnderAStillLabel) {
    harness.press({140, 220});
    const rt::Rect pressed = face->getBounds(button.get());
    // The face shrinks to 0.9: 80 * 0.9 = 72. The margin of (80 - 72) / 2 = 4 is scaled as well,
    // giving 3.6, and likewise 2 becomes 1.8 from the top.
    EXPECT_NEAR(pressed.x, 3.6, 1e-9);
    EXPECT_NEAR(pressed.y, 1.8, 1e-9);
    EXPECT_NEAR(pressed.width, 72, 1e-9);
    EXPECT_EQ(label->getBounds(button.get()), (rt::Rect{30, 15, 20, 10}));
    harness.release({140, 220});
    EXPECT_EQ(face->getBounds(button.get()), (rt::Rect{0, 0, 80, 40}));
}

TEST_F(ButtonTest, DisablingCancelsThePressAndDimsOnlyTheFace) {
    harness.press({140, 220});
    // Enabling a button that is already enabled must leave the running press alone.
    button->setEnabled(true);
    harness.release({140, 220});
    EXPECT_EQ(triggered, 1);

    harness.press({140, 220});
    button->setEnabled(false);
    harness.release({140, 220});
    harness.tap(button);
    EXPECT_EQ(triggered, 1);
    // The alpha sits on the container around the face. The label is outside it and stays opaque.
    EXPECT_EQ(face->parent()->alpha(), 0.5);
    EXPECT_EQ(face->parent()->scaleX(), 1);
    EXPECT_EQ(label->alpha() * button->alpha(), 1);
}

TEST_F(ButtonTest, ATapMayReleaseItsOwnButton) {
    const rt::Weak<rt::Node> watch = button;
    // The handler captures the fixture's `button` by reference, so releasing it clears the test's
    // own strong pointer while the tap is still being handled.
    ui::onTap(button, nullptr, [&] { ui::release(button); });
    harness.tap({140, 220});
    harness.hover({5, 5});
    EXPECT_FALSE(watch);
}

TEST_F(ButtonTest, ACompositeButtonCentresItsRow) {
    const auto two = rt::make<SpeBtn>(BTN_GREEN, "购买", "", ICON_JEWEL_SMALL);
    EXPECT_EQ(two->getFont()->position(), (rt::Point{two->getIcon()->width() + 10, 9}));

    const auto three =
        ui::put(root, rt::make<SpeBtn>(BTN_YELLOW_LEFT, "补满", "10", ICON_JEWEL_SMALL), 300, 600);
    three->getIcon()->setScale(0.5);
    three->reset();
    // With a number the row runs icon, 5 pixels, number, 2 pixels, text. `reset()` lays it out
    // again after the icon was rescaled.
    EXPECT_EQ(three->getNum()->position(), (rt::Point{three->getIcon()->width() + 5, 5}));
    EXPECT_EQ(three->getFont()->position(), (rt::Point{three->getNum()->bounds().right() + 2, 5}));
    EXPECT_EQ(harness.centerOf(*three->getCenterSpr()), (rt::Point{300, 600}));
    EXPECT_EQ(harness.centerOf(*three->getBtn()), (rt::Point{300, 600}));

    harness.tap(three->getNum());
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, FeedbackPopsAboutTheCentreAndSwellsOnceUnderAPointer) {
    auto& feedback = ObjectMouseController::getInstance();
    feedback.addObjControl(button);
    button->setScale(0.5);
    feedback.addObjControl(button);  // replaces the first record

    harness.press({110, 210});
    harness.release({110, 210});
    // The pop is a tenth of the node's own scale, 0.5 * 1.1 = 0.55. The centre stays at (120,
    // 210), so the 44 by 22 button starts at (120 - 22, 210 - 11) = (98, 199).
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.55);
    EXPECT_NEAR(button->x(), 98, 1e-9);
    EXPECT_NEAR(button->y(), 199, 1e-9);
    harness.advance(0.2);
    EXPECT_EQ(button->bounds(), (rt::Rect{100, 200, 40, 20}));

    harness.hover({111, 210});
    harness.advance(0.2);
    harness.hover({112, 210});
    // A second move over the button must not multiply again, which would give 0.605.
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.55);
    harness.hover({5, 5});
    harness.advance(0.2);
    EXPECT_EQ(button->scaleX(), 0.5);

    feedback.removeObjControl(button);
    harness.tap(button);
    EXPECT_EQ(button->scaleX(), 0.5);
}

TEST_F(ButtonTest, FeedbackDoesNotKeepItsNodeAlive) {
    const rt::Weak<rt::Node> watch = button;
    ObjectMouseController::getInstance().addObjControl(button);
    harness.tap(button);
    harness.hover({5, 5});
    // The exchange empties the fixture's pointer first; the temporary then drops the last
    // reference at the end of the statement. The later advance runs time on with the node gone.
    std::exchange(button, nullptr)->removeFromParent();
    EXPECT_FALSE(watch);
    harness.advance(0.2);
}

}  // namespace
}  // namespace toolkit
