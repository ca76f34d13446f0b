/*
 * Exercises the helpers for the display tree: cleaning up, ordering, centring, shuffling, delayed
 * calls, dragging, cloning and tracing. The fixture puts an empty sprite on the stage, the tests
 * hang small pictures into it, and the harness moves time, drags and takes screenshots. Ownership
 * matters throughout, since a node held only by a temporary pointer is gone at the end of its
 * statement.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/MainValue.h"
#include "foundation/ImageUtil.h"
#include "foundation/LumoUtil.h"
#include "foundation/Util.h"
#include "foundation/UtilHelp.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "support/Harness.h"

namespace foundation {
namespace {

using namespace testing;

class DisplayHelpersTest : public Test {
protected:
    // Each call makes a bitmap and image of its own, 40 by 20, so disposing of one picture's
    // texture does not show on another.
    static rt::Ptr<rt::Image> picture() { return LumoUtil::getImage(rt::Bitmap(40, 20, 0xFFFFFFFF)); }

    // Declared before the root because members are built in this order and the stage needs a
    // running harness.
    support::Harness harness;
    rt::Ptr<rt::Sprite> root = rt::stage().add<rt::Sprite>();
};

TEST_F(DisplayHelpersTest, TheDeepCleanUpDescendsThroughSpritesOnlyAndLeavesTheNodeInPlace) {
    const auto direct = root->addChild(picture());
    const auto nested = root->add<rt::Sprite>()->addChild(picture());
    const auto widget = root->add<rt::Container>();
    const auto face = widget->addChild(picture());

    LumoUtil::Clear(root);
    EXPECT_EQ(root->parent(), &rt::stage());
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(direct->texture()->disposed());
    EXPECT_TRUE(nested->texture()->disposed());
    // The widget is a plain container and not a sprite, so the clean-up does not enter it and its
    // picture keeps both texture and parent.
    EXPECT_FALSE(face->texture()->disposed());
    EXPECT_EQ(face->parent(), widget.get());
}

TEST_F(DisplayHelpersTest, ClearingAnImageDetachesItAndSparesItsTexture) {
    const auto image = root->addChild(picture());
    image->addEventListener(rt::Event::CHANGE, root.get(), [] {});
    LumoUtil::Clear(image);
    LumoUtil::Clear(nullptr);
    EXPECT_FALSE(image->parent());
    EXPECT_FALSE(image->hasEventListener(rt::Event::CHANGE));
    // Clearing a single image leaves its texture usable, unlike the deep clean-up of a sprite
    // above, which disposes of the textures it reaches.
    EXPECT_FALSE(image->texture()->disposed());
}

TEST_F(DisplayHelpersTest, AChildIsNeverMovedByAddingItAgain) {
    const auto low = picture(), middle = picture(), top = picture();
    // The first node goes directly beneath the second, which needs a parent for that. Here top has
    // none yet, so the call is refused; it succeeds once top hangs in the root.
    EXPECT_FALSE(LumoUtil::insertDisplayObjectAt(middle, top));
    EXPECT_TRUE(LumoUtil::addChild(root, top));
    EXPECT_TRUE(LumoUtil::addChildAt(root, low, 0));
    EXPECT_TRUE(LumoUtil::insertDisplayObjectAt(middle, top));
    EXPECT_FALSE(LumoUtil::addChild(root, low));
    EXPECT_FALSE(LumoUtil::insertDisplayObjectAt(top, low));
    EXPECT_FALSE(LumoUtil::addChild(nullptr, low));
    EXPECT_FALSE(LumoUtil::removeChild(&rt::stage(), low));
    EXPECT_THAT(root->children(), ElementsAre(low, middle, top));

    EXPECT_EQ(LumoUtil::getRootParen<rt::Sprite>(low), root.get());
    // The node itself does not count as its own ancestor, and the stage above it is not a sprite,
    // so nothing is found.
    EXPECT_EQ(LumoUtil::getRootParen<rt::Sprite>(root), nullptr);
}

TEST_F(DisplayHelpersTest, CentringWorksInWholeDesignUnits) {
    const auto image = picture();
    UtilHelp::playerXCentered(image, 640.9, -2.9);
    UtilHelp::playerYCentered(image, 100);
    // Fractions drop out: (640 - 40) / 2 - 2 = 298 across and (100 - 20) / 2 = 40 down.
    EXPECT_EQ(image->position(), (rt::Point{298, 40}));

    app::MainValue& screen = app::mainValue();
    screen.Real_Screen_Width = 1280;
    screen.Real_Screen_Height = 2200;
    screen.Game_Scale = 2;
    UtilHelp::setRealScrenCenter(image, 1, 2);
    // The real width is first divided by the scale: 1280 / 2 = 640, then (640 - 40) / 2 + 1 = 301.
    // The height is not treated alike, as the same sum would give 542.
    EXPECT_EQ(image->position(), (rt::Point{301, 492}));
    EXPECT_EQ(LumoUtil::getCenterSpr(image)->bounds(), (rt::Rect{-20, -10, 40, 20}));
    // The smaller ratio wins, so that A fits into B both ways: 720 / 640 = 1.125 against 1280 /
    // 960 = 1.33. In the next line it is the height that limits.
    EXPECT_EQ(Util::calcScale_placeAInfoB(640, 960, 720, 1280), 1.125);
    EXPECT_EQ(Util::calcScale_placeAInfoB(640, 960, 600, 800), 800.0 / 960);
}

TEST_F(DisplayHelpersTest, RandomPicksCoverTheirRangeAndShufflesLoseNothing) {
    std::set<int> picks;
    for (int i = 0; i < 100; ++i) picks.insert(UtilHelp::getRandRandom(1, 3));
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));

    const std::vector ordered{0, 1, 2, 3, 4, 5, 6, 7};
    // Eight elements make the check for a changed order meaningful, since a uniform shuffle
    // returns the old order once in 8! = 40320 times.
    EXPECT_THAT(UtilHelp::generateRandomArray(8), AllOf(UnorderedElementsAreArray(ordered), Ne(ordered)));
    EXPECT_THAT(UtilHelp::disorderArray(ordered), AllOf(UnorderedElementsAreArray(ordered), Ne(ordered)));
    EXPECT_THAT(UtilHelp::disorderArray(std::vector<int>{}), IsEmpty());
}

TEST_F(DisplayHelpersTest, ADelayedCallWaitsAndEndsWithItsOwner) {
    int calls = 0;
    Util::DelayCall(root.get(), 0.01, [&] { ++calls; });
    // The owner is a temporary that dies with this statement, so its call must not run; otherwise
    // the count would reach 11.
    Util::DelayCall(picture().get(), 0.01, [&] { calls += 10; });
    // This delay is in milliseconds, while DelayCall takes seconds. The root is still hidden after
    // 0.4 seconds and visible after 0.6.
    Util::DelayVisible(root, 500);
    EXPECT_EQ(calls, 0);
    harness.advance(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root->visible());
    harness.advance(0.2);
    EXPECT_TRUE(root->visible());
}

TEST_F(DisplayHelpersTest, ADroppedPictureFollowsTheFingerOnAScaledLayer) {
    root->setScale(2);
    const auto holder = root->addChild(Util::DropBitmap(picture()));
    harness.drag({10, 10}, {110, 50});
    // The finger moves by 100 and 40 on the stage. The layer is scaled by 2, so the holder moves
    // by half of that in its own coordinates.
    EXPECT_EQ(holder->position(), (rt::Point{50, 20}));
}

TEST_F(DisplayHelpersTest, ACloneShowsAllOfANodeWhereverItsOriginLies) {
    const auto centred = LumoUtil::getCenterSpr(rt::make<rt::Quad>(40, 20, 0xFF0000));
    centred->setScale(2);
    centred->setPosition(300, 300);
    EXPECT_EQ(root->addChild(UtilHelp::clone(*centred))->bounds(), (rt::Rect{0, 0, 80, 40}));
    // A point near the far corner has colour only if the whole node was captured, including the
    // half that lay left of and above its origin.
    EXPECT_EQ(harness.screenshot().pixel(75, 35), 0xFFFF0000);
}

TEST_F(DisplayHelpersTest, ATextBitmapHoldsItsInk) {
    const rt::Bitmap bar = Util::GetTextBitmap("█", 40, 0x00FF00)->bitmapData();
    EXPECT_EQ(bar.pixel(8, bar.height() / 2), 0xFF00FF00);
    // The shift keeps the alpha byte alone: the last column must be fully transparent, which shows
    // that the glyph is not cut off at the right.
    EXPECT_EQ(bar.pixel(bar.width() - 1, bar.height() / 2) >> 24, 0U);
}

TEST_F(DisplayHelpersTest, TheDebugListingIndentsEachLevel) {
    root->add<rt::Sprite>()->addChild(picture())->setName("leaf");
    harness.log().clear();
    LumoUtil::TraceAllChild(root, true, [](const rt::Node& node) { return node.name(); });
    // The root itself is not listed. The callback supplies the text after the comma, which is
    // empty for the unnamed sprite.
    EXPECT_THAT(harness.log(), ElementsAre("Type = Container , ", "\tType = Image , leaf"));
}

TEST_F(DisplayHelpersTest, AFrameEventFiresOnceWhenTheClipLeavesTheFrame) {
    const auto clip = root->add<rt::MovieClip>(std::vector(3, picture()->texture()), 1);
    std::vector<int> firedAt;
    Util::AddFrameEvent(*clip, 1, [&] { firedAt.push_back(clip->currentFrame()); });
    // Seven steps of one second exceed two rounds of the three frames, so a handler that stayed
    // registered could fire again. The recorded frame is 2 because the event comes as the clip
    // moves on from frame 1.
    for (int step = 0; step < 7; ++step) {
        clip->advanceTime(1);
        harness.frames();
    }
    EXPECT_THAT(firedAt, ElementsAre(2));
}

}  // namespace
}  // namespace foundation
