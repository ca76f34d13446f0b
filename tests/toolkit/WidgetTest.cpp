/*
 * Checks the layout and touch behaviour of the toolkit's frames, lists, stars, bubbles and
 * effects, along with number and text formatting. Widgets are built alone or put on the stage, the
 * harness sends touches and moves the clock, and the results are read back as bounds, offsets or
 * counts of named nodes. The effect and tip layers are singletons, which the tests share with the
 * stage or call directly.
 */
#include <gtest/gtest.h>

#include "app/MainValue.h"
#include "support/Harness.h"
#include "toolkit/Ui.h"
#include "toolkit/layer/EffectController.h"
#include "toolkit/layer/EffectManager.h"
#include "toolkit/layer/MotionData.h"
#include "toolkit/layer/TipsManager.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/UICommonPanel.h"
#include "toolkit/widget/CenterSprite.h"
#include "toolkit/widget/ScrollBar.h"
#include "toolkit/widget/ThreeStars.h"
#include "toolkit/widget/UITool.h"

namespace toolkit {
namespace {

class WidgetTest : public testing::Test {
protected:
    std::size_t countShown(const std::string& name) {
        return harness.findNodes([&](rt::Node& node) { return node.name() == name; }).size();
    }

    support::Harness harness;
};

TEST_F(WidgetTest, FramesCentreTheirPartsLeftOfTheMiddle) {
    const auto tip = rt::make<Fwin>(Fwin::TISHI_UI, "提 示");
    EXPECT_EQ(tip->bounds(), (rt::Rect{0, 0, 620, 674}));
    // The background runs from 10 to 590 and so centres on 300, while the middle of the 620 wide
    // frame is 310. Title and level number use the same 300.
    EXPECT_EQ(harness.find("background 52", tip.get())->bounds(), (rt::Rect{10, 30, 580, 506}));
    EXPECT_EQ(harness.find("提 示", tip.get())->bounds().center().x, 300);
    EXPECT_EQ(tip->getCloseBtn()->bounds().right(), 603);

    const auto wide = rt::make<Fwin>(Fwin::JEWEL_LOST, "目标丢失");
    EXPECT_FALSE(wide->getCloseBtn());
    EXPECT_EQ(wide->bounds(), (rt::Rect{0, -10, 768, 410}));

    tip->GC();
    // A second call has to be harmless, as the frame is already empty.
    tip->GC();
    EXPECT_EQ(tip->numChildren(), 0);
}

TEST_F(WidgetTest, ALevelFrameShowsTheSelectedLevelForAnyTitle) {
    // The number comes from this shared value and not from the title, so it is set before the
    // frame is built. A frame without a title shows no number, even with the level still at 125.
    app::mainValue().setSELECTED_LEVEL(125);
    const auto frame = rt::make<Fwin>(Fwin::START_PANEL, "whatever");
    const rt::Node* number = harness.find("125", frame.get());
    ASSERT_TRUE(number);
    // The three parts form one row with gaps of 5, and the row as a whole is centred.
    EXPECT_EQ(number->x(), harness.find("第", frame.get())->width() + 5);
    EXPECT_EQ(harness.find("关", frame.get())->x(), number->bounds().right() + 5);
    EXPECT_EQ(number->parent()->bounds().center().x, 300);
    EXPECT_FALSE(harness.find("125", rt::make<Fwin>(Fwin::START_PANEL).get()));
}

TEST_F(WidgetTest, TheSimpleFrameClosesWhenTheTouchBegins) {
    const auto panel = rt::stage().add<UICommonPanel>(BG_H_ONE, "帮助");
    const rt::Point close = harness.centerOf(*harness.find<CustomButton>());
    // No close function is set yet, so this tap must pass without effect.
    harness.tap(close);

    int closed = 0;
    panel->setCloseFun(nullptr, [&](rt::TouchEvent&) { ++closed; });
    // The function runs on the press; the release that follows must not run it a second time.
    harness.press(close);
    EXPECT_EQ(closed, 1);
    harness.release(close);
    EXPECT_EQ(closed, 1);
}

TEST_F(WidgetTest, StarsFillInTurnAndStopWhenReleased) {
    const auto stars = rt::stage().add<ThreeStars>();
    EXPECT_NEAR(stars->bounds().center().x, 0, 1e-6);
    stars->play(3);
    // Two stars are filled at 0.45 s and the third by 0.55 s.
    harness.advance(0.45);
    EXPECT_EQ(countShown("icon 20"), 2);
    harness.advance(0.1);
    EXPECT_EQ(countShown("icon 20"), 3);

    // Playing again replaces the earlier result: three stars go down to two.
    stars->play(2);
    harness.advance(2);
    EXPECT_EQ(countShown("icon 20"), 2);
    const rt::Node* star = harness.find("icon 20");
    // The star and its parent are both scaled, so the product of the two is what has to end at
    // full size.
    EXPECT_EQ(star->scaleX() * star->parent()->scaleX(), 1);
    EXPECT_EQ(star->rotation(), 0);

    stars->play(3);
    harness.advance(0.1);
    // Releases the widget in the middle of its animation. The steps still due must not add
    // children afterwards.
    stars->GC();
    harness.advance(2);
    EXPECT_EQ(stars->numChildren(), 0);
}

TEST_F(WidgetTest, TheListScrollsWithinItsRows) {
    const auto list = rt::stage().add<ScrollBar>(200, 300, 100, 0, 0, 2);
    for (int cell = 0; cell < 9; ++cell) {
        const auto quad = rt::make<rt::Quad>(90, 90);
        // Integer division gives the row, so nine cells in two columns make five rows of 100. Of
        // these 500, 300 are in view, which leaves a largest offset of 200.
        quad->setPosition(cell % 2 * 100, cell / 2 * 100);
        list->addToScrollBar(quad);
    }
    // Starts at x 95, in the gap between two 90 wide cells, so the list has to take touches
    // between its cells too. The next drag would lead to 120 + 260 = 380 and is held at 200.
    harness.drag({95, 280}, {95, 160});
    EXPECT_EQ(list->scrollOffset(), 120);
    harness.drag({50, 280}, {50, 20});
    EXPECT_EQ(list->scrollOffset(), 200);
    EXPECT_EQ(list->bounds(), (rt::Rect{0, 0, 200, 300}));
    harness.drag({50, 20}, {50, 700});
    EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(WidgetTest, AnOffsetReplacesTheCentredCoordinate) {
    // Centring alone would give (-20, -10). An offset of 0 keeps the centred x, while 12 replaces
    // y instead of being added to it.
    EXPECT_EQ(CenterSprite::filling(rt::make<rt::Quad>(40, 20), 0, 12)->bounds(),
              (rt::Rect{-20, 12, 40, 20}));
    EXPECT_FALSE(CenterSprite::filling(nullptr));
}

TEST(UIToolTest, FormatsNumbersAndCutsTextsByCharacters) {
    // Decimals are cut, not rounded, so 1234.567 ends in .56. The value 0.29 is a trap: times 100
    // it is slightly below 29 in floating point, and a plain cut would give 0.28. Negative and
    // huge numbers become 0, and kind 1 forces two decimals on a whole number.
    const std::tuple<double, int, const char*> cases[] = {
        {1234567, 0, "1,234,567"},
        {1234567, 1, "1,234,567.00"},
        {1234.5, 0, "1,234.50"},
        {1234.567, 0, "1,234.56"},
        {0.5, 0, "0.50"},
        {0.29, 0, "0.29"},
        {999, 0, "999"},
        {-5, 0, "0"},
        {1e21, 0, "0"},
    };
    for (const auto& [number, kind, text] : cases) EXPECT_EQ(UITool::setNumberFormatter(number, kind), text);
    // The limit counts characters, not UTF-8 bytes: four characters fit a limit of 4 unchanged,
    // though they take twelve bytes.
    EXPECT_EQ(UITool::getOmitStrByIndex("羽泽寻宝", 4), "羽泽寻宝");
    EXPECT_EQ(UITool::getOmitStrByIndex("羽泽寻宝", 3), "羽泽寻...");
}

TEST(MotionDataTest, ACloneKeepsAllButTheLoopMode) {
    MotionData motion(1, 300, 50, MotionData::LOOP_T);
    // A frame time of 0 is not taken over; the clone still reports 50.
    motion.setFrameTime(0);
    EXPECT_EQ(motion.clone()->toString(), "{startRate:1 , endRate:300 , frameTime:50 , loop:1}");
}

TEST_F(WidgetTest, AHeartFliesBetweenScreenPointsAndLetsTapsThrough) {
    // Screen points are divided by this scale, so the start (6, 6) becomes (12, 12) and the target
    // (100, 200) becomes (200, 400).
    app::mainValue().Game_Scale = 0.5;
    int taps = 0;
    ui::onTap(rt::stage().add<rt::Quad>(640, 960), nullptr, [&] { ++taps; });
    const auto layer = rt::stage().addChild(rt::share(&EffectManager::getInstance()));
    int landed = 0;
    layer->playFlyHeart(
        {6, 6, 100, 200}, nullptr, [&] { ++landed; }, 0.3, 0.4);
    const auto heart = layer->getChildAt(0);
    // Has no callback, so its landing must cope with an empty function. It also has to be gone
    // when the children are counted at the end.
    layer->playFlyHeart({0, 0, 9, 9}, nullptr, {});

    harness.tap(heart);
    EXPECT_EQ(taps, 1);
    harness.advance(0.2);
    EXPECT_EQ(heart->position(), (rt::Point{12, 12}));
    // At 1.1 s the heart has reached its target but is still shown and has not reported. By 1.25 s
    // the callback has run and the heart is removed.
    harness.advance(0.9);
    EXPECT_EQ(heart->position(), (rt::Point{200, 400}));
    EXPECT_EQ(heart->scaleX(), 0.9);
    EXPECT_EQ(landed, 0);
    harness.advance(0.15);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(WidgetTest, DropsComeThroughOneByOneAndTimeOut) {
    auto& layer = EffectManager::getInstance();
    int collected = 0;
    EffectController::getInstance().addTimeOutTask({nullptr, [&](const auto&) { ++collected; }});
    layer.dropItem({{"139", 1}, {"129", 2}}, 0, 0);
    // An empty drop must not take a place in the queue, or the counts below would be off.
    layer.dropItem({}, 0, 0);
    for (int tick = 0; tick < 2; ++tick) layer.onWorldTimerRunHandler(3);
    EXPECT_EQ(layer.queuedDrops(), 1);
    EXPECT_EQ(collected, 0);
    for (int tick = 0; tick < 2; ++tick) layer.onWorldTimerRunHandler(3);
    EXPECT_EQ(layer.queuedDrops(), 0);
    EXPECT_EQ(collected, 1);
}

TEST_F(WidgetTest, OneBubbleStandsAtItsTargetOnAScaledScreen) {
    const auto root = rt::stage().add<rt::Sprite>();
    root->setScale(2);
    const auto target = ui::put(root, rt::make<rt::Quad>(10, 10), 200, 300);
    const auto tips = root->addChild(rt::share(&TipsManager::getInstance()));
    tips->showTips(*target, 500, 1, 1, "1");
    // The second bubble replaces the first. With -1, -1 it lies up and to the left, so its lower
    // right corner touches the target.
    tips->showTips(*target, 500, -1, -1, "100000", 0.5);
    ASSERT_EQ(countShown("background 29"), 1);

    // Both boxes are measured in the coordinates of root, where the target's position is given
    // too, so the scale of 2 drops out.
    const rt::Rect text = harness.find("100000")->getBounds(root.get());
    const rt::Rect bubble = harness.find("background 29")->getBounds(root.get());
    EXPECT_EQ((rt::Point{bubble.right(), bubble.bottom()}), target->position());
    EXPECT_EQ(bubble.width, static_cast<int>(text.width) + 2 * (20 + 15));
    EXPECT_EQ(bubble.height, static_cast<int>(text.height) + 2 * (20 + 7));
    EXPECT_EQ(text.center(), (bubble.center() - rt::Point{0, 10}));

    tips->hiedTips();
    EXPECT_FALSE(tips->hasTips());
}

}  // namespace
}  // namespace toolkit
