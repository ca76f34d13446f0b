/*
 * Checks the windows that appear over a running level: the opening banner, the quit dialog and an
 * introduction. Every test starts inside level 39. Besides the panels, the tests watch state those
 * windows share with the game, namely whether the stage takes touches, whether the tutorial is
 * visible, the quit mark and the count of lost levels.
 */
#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Files.h"
#include "runtime/display/Bitmap.h"
#include "shop/ShopTest.h"
#include "shop/intro/Introductions.h"
#include "shop/intro/VinesPanel.h"
#include "shop/quit/QuitPanel.h"
#include "toolkit/button/SpeBtn.h"

namespace shop {
namespace {

constexpr int kLevel = 39;

class LevelDialogsTest : public testing::Test {
protected:
    LevelDialogsTest() { game.enterLevel(kLevel); }

    void openQuitDialog() {
        panels().addQuitPanel();
        game.waitForPanel<QuitPanel>();
    }

    support::GameHarness game{{.maxLevel = kLevel}};
};

TEST_F(LevelDialogsTest, TheBannerLocksTouchesAndHidesTheTutorialUntilItLeavesByItself) {
    panels().addVinesPanel();
    game.waitForPanel<VinesPanel>();
    EXPECT_FALSE(panels().shownMask());
    EXPECT_FALSE(ftue::FtueManager::getInstance().visible());
    // The stage is locked, so this tap must not send the banner away early. The lock is still on
    // after 1.1 seconds and off 0.1 later, while the tutorial is checked only once the banner has
    // gone.
    game.tapButton("第39关");
    game.advance(1.1);
    EXPECT_TRUE(panels().isShowing(&VinesPanel::getInstance()));
    EXPECT_FALSE(rt::stage().touchable());
    game.advance(0.1);
    EXPECT_TRUE(rt::stage().touchable());
    game.waitForNoPanel();
    EXPECT_TRUE(ftue::FtueManager::getInstance().visible());
}

TEST_F(LevelDialogsTest, ABannerTakenAwayEarlyLeavesNothingLocked) {
    panels().addVinesPanel();
    game.waitForPanel<VinesPanel>();
    // Removes the banner before its own time runs out, so the touch lock and the hidden tutorial
    // must be undone by its removal.
    panels().reset();
    EXPECT_TRUE(rt::stage().touchable());
    EXPECT_TRUE(ftue::FtueManager::getInstance().visible());
}

TEST_F(LevelDialogsTest, BackGoesOnAndQuitLosesTheLevel) {
    openQuitDialog();
    tapAndWait(game, "返回");
    EXPECT_FALSE(level::GameUI::GetInstance().isDecided());
    EXPECT_FALSE(QuitPanel::getInstance().quitType);

    openQuitDialog();
    game.tapButton("退出");
    // The mark is set at once by the tap and cleared again by the time the result window shows. A
    // mark left standing would spill over into the next level.
    EXPECT_TRUE(QuitPanel::getInstance().quitType);
    game.waitForPanel<level::EndPanel>();
    EXPECT_EQ(app::mainValue().GAME_LOSENUM, 1);
    EXPECT_FALSE(QuitPanel::getInstance().quitType);
}

TEST_F(LevelDialogsTest, QuitChangesNothingOnceTheLevelHasAResult) {
    // The level is decided first and its result window cleared away, so the quit dialog opens over
    // a finished level.
    level::GameUI::GetInstance().showGameResultPanelByResult(treasure::GameStateType::Succeed);
    game.waitForPanel<level::EndPanel>();
    panels().reset();
    openQuitDialog();
    game.tapButton("退出");
    // Long enough for a delayed result window to show up if the tap had wrongly started one.
    game.advance(5);
    EXPECT_FALSE(QuitPanel::getInstance().quitType);
    EXPECT_EQ(app::mainValue().GAME_LOSENUM, 0);
    EXPECT_FALSE(panels().topPanel());
}

/// The middle of the columns in which a picture shows, from the first to the last more than half opaque one.
double shownMiddle(const rt::Bitmap& picture) {
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            // The top byte of a pixel is its opacity. One sufficiently opaque pixel is enough for
            // a column, so the scan moves on to the next.
            if (picture.pixel(x, y) >> 24 > 0x80) {
                columns.push_back(x);
                break;
            }
        }
    }
    // The 1 accounts for the width of the last column: columns 2 to 5 cover 2 up to 6, so their
    // middle is 4. A picture with nothing shown gives 0.
    return columns.empty() ? 0 : (columns.front() + columns.back() + 1) / 2.0;
}

TEST_F(LevelDialogsTest, TheQuitDialogsHeartStandsOnTheLineOfItsTitleAndButtons) {
    openQuitDialog();
    game.advance(1);
    const rt::Node* heart = game.find("daoju14", &QuitPanel::getInstance());
    ASSERT_TRUE(heart);
    const auto art = rt::Bitmap::decode(rt::readFile(rt::applicationPath("embedded/daoju14.png")).value());
    ASSERT_TRUE(art);
    const rt::Rect placed = heart->getBounds(nullptr);
    // The node's bounds include transparent margins, so the visible middle is measured in the
    // picture's own pixels and scaled to its drawn width. A middle at 30 of 60, drawn 90 wide,
    // lies 45 from the left edge.
    const double seen = placed.x + shownMiddle(*art) * placed.width / art->width();

    const auto middleOf = [](const rt::Node* node) { return node->getBounds(nullptr).center().x; };
    const auto buttons = game.findAll<toolkit::SpeBtn>(&QuitPanel::getInstance());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_NEAR(seen, middleOf(game.find("退出游戏")), 1);
    EXPECT_NEAR(seen, (middleOf(buttons[0]) + middleOf(buttons[1])) / 2, 1);
}

TEST_F(LevelDialogsTest, AnIntroductionClosesOnlyByItsButton) {
    for (int showing = 0; showing < 2; ++showing) {
        panels().addTresaureChestPanel();
        game.waitForPanel<TreasureChestPanel>();
        // A tap on the introduction's picture must leave the window open, or the button tapped
        // next would be gone.
        tapAndWait(game, "Ftue1");
        tapAndWait(game, "确定");
        EXPECT_FALSE(panels().topPanel());
    }
}

}  // namespace
}  // namespace shop
