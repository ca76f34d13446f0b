#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "level/result/EndPanel.h"
#include "level/screen/GameUI.h"
#include "shop/ShopTest.h"
#include "shop/intro/Introductions.h"
#include "shop/intro/VinesPanel.h"
#include "shop/quit/QuitPanel.h"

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
    EXPECT_TRUE(QuitPanel::getInstance().quitType);
    game.waitForPanel<level::EndPanel>();
    EXPECT_EQ(app::mainValue().GAME_LOSENUM, 1);
    EXPECT_FALSE(QuitPanel::getInstance().quitType);
}

TEST_F(LevelDialogsTest, QuitChangesNothingOnceTheLevelHasAResult) {
    level::GameUI::GetInstance().showGameResultPanelByResult(treasure::GameStateType::Succeed);
    game.waitForPanel<level::EndPanel>();
    panels().reset();
    openQuitDialog();
    game.tapButton("退出");
    game.advance(5);
    EXPECT_FALSE(QuitPanel::getInstance().quitType);
    EXPECT_EQ(app::mainValue().GAME_LOSENUM, 0);
    EXPECT_FALSE(panels().topPanel());
}

TEST_F(LevelDialogsTest, AnIntroductionClosesOnlyByItsButton) {
    for (int showing = 0; showing < 2; ++showing) {
        panels().addTresaureChestPanel();
        game.waitForPanel<TreasureChestPanel>();
        tapAndWait(game, "Ftue1");
        tapAndWait(game, "确定");
        EXPECT_FALSE(panels().topPanel());
    }
}

}  // namespace
}  // namespace shop
