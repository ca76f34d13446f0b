/*
 * Checks the display tree: measuring, joining and leaving the stage, and the path of touches.
 * Listeners append short notes to `heard` while the harness plays taps, drags and hovers, and the
 * tests compare those notes in order. A touch goes to the node under it and then up through its
 * parents, which is why the notes of a child come before those of its container or the stage.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TouchEvent.h"
#include "support/Harness.h"

namespace rt {
namespace {

using testing::ElementsAre;

class Tree : public testing::Test {
protected:
    /// Notes each touch that reaches the node as "name:phase".
    void listen(Node& node, const std::string& name) {
        node.addEventListener<TouchEvent>(TouchEvent::TOUCH, nullptr, [this, name](TouchEvent& event) {
            // The number of the phase picks its letter, so the string must keep the order of
            // TouchPhase.
            heard.push_back(name + ":" + "hbme"[static_cast<int>(event.touch().phase)]);
        });
    }

    support::Harness harness;
    std::vector<std::string> heard;
};

TEST_F(Tree, AContainerMeasuresItsTransformedChildren) {
    const auto box = make<Sprite>();
    box->add<Quad>(10, 20)->setAlpha(0);
    const auto turned = box->add<Quad>(40, 10);
    turned->setPosition(100, 0);
    // The quarter turn puts this quad at x 90 to 100 and y 0 to 40. Together with the transparent
    // one, which counts as well, the content is 100 × 40, and the scale of -2 makes it 200 wide.
    turned->setRotation(std::numbers::pi / 2);
    box->setScaleX(-2);
    EXPECT_DOUBLE_EQ(box->width(), 200);
    EXPECT_DOUBLE_EQ(box->height(), 40);

    // The width is set against the unscaled 100, giving 0.5; the earlier mirroring is not kept.
    box->setWidth(50);
    EXPECT_DOUBLE_EQ(box->scaleX(), 0.5);
    box->setClipRect(Rect{0, 0, 30, 300});
    EXPECT_EQ(box->getBounds(box.get()), (Rect{0, 0, 30, 40}));
}

TEST_F(Tree, AttachAndDetachReachEveryDescendantOnce) {
    const auto outer = make<Sprite>();
    const auto late = make<Sprite>();
    // Adds a child while the parent is still being told of its own arrival. The child must be told
    // once, not by both the addition and the walk through the parent's children.
    outer->addEventListener(Event::ADDED_TO_STAGE, nullptr, [&] { outer->addChild(late); });
    late->addEventListener(Event::ADDED_TO_STAGE, nullptr, [&] { heard.emplace_back("added"); });
    late->addEventListener(Event::REMOVED_FROM_STAGE, nullptr, [&] {
        heard.emplace_back(late->stage() ? "removed" : "removed too late");
        // Asks again for a removal that is already under way, which must not lead to a second
        // event.
        outer->removeFromParent();
    });
    stage().addChild(outer);
    stage().addChild(outer);
    outer->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("added", "removed"));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Tree, TouchesPassHiddenAndUntouchableNodesButNotTransparentOnes) {
    listen(*stage().add<Quad>(50, 50), "below");
    const auto cover = stage().add<Sprite>();
    cover->add<Quad>(50, 50)->setAlpha(0);
    listen(*cover, "cover");
    const auto tapOnce = [&] {
        harness.tap({10, 10});
        // Empties the list for the next tap and returns the first note, from the node that was
        // hit. If nothing was heard, at(0) throws and the test fails.
        return std::exchange(heard, {}).at(0);
    };
    EXPECT_EQ(tapOnce(), "cover:b");
    cover->setTouchable(false);
    EXPECT_EQ(tapOnce(), "below:b");
    cover->setTouchable(true);
    cover->setVisible(false);
    EXPECT_EQ(tapOnce(), "below:b");
    cover->setVisible(true);
    // The clip leaves out the point (10, 10), so the cover no longer catches the tap there.
    cover->setClipRect(Rect{20, 20, 9, 9});
    EXPECT_EQ(tapOnce(), "below:b");
}

TEST_F(Tree, ATouchKeepsItsTargetAndCanBeStoppedButTheNativeStageHearsItFirst) {
    const auto quad = stage().add<Quad>(50, 50);
    listen(*quad, "quad");
    listen(stage(), "stage");
    // Stopping a move keeps it from the stage, but not from the listener added earlier to the same
    // quad, so "quad:m" is still noted.
    quad->addEventListener<TouchEvent>(TouchEvent::TOUCH, nullptr, [](TouchEvent& event) {
        if (event.touch().phase == TouchPhase::Moved) event.stopPropagation();
    });
    nativeStage().addEventListener(MouseEvent::MOUSE_DOWN, nullptr, [&] { heard.emplace_back("raw"); });
    // The drag ends far outside the quad, which still gets the move and the end because it was hit
    // at the beginning.
    harness.drag({10, 10}, {300, 300}, 1);
    EXPECT_THAT(heard, ElementsAre("raw", "quad:b", "stage:b", "quad:m", "quad:e", "stage:e"));
}

TEST_F(Tree, ANodeMayDropItselfInItsOwnTouchHandler) {
    const auto holder = stage().add<Sprite>();
    listen(*holder, "holder");
    // The tree is left as the quad's owner; the bare pointer and the Weak do not keep it alive.
    Quad* quad = holder->add<Quad>(50, 50).get();
    const Weak<Quad> watched = quad;
    quad->addEventListener(TouchEvent::TOUCH, quad, [this, quad] {
        quad->removeFromParent(true);
        // Reads the quad after its removal: it must stay alive until its own handler is done.
        heard.push_back(std::to_string(static_cast<int>(quad->width())));
    });
    harness.tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("50", "holder:b", "holder:e"));
    // After one more round of input nothing may hold on to the removed quad, neither the finished
    // touch nor the hover.
    harness.hover({10, 10});
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace rt
