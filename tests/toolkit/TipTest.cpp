/*
 * Drives the tip panel and the alert layer inside a running game and checks what a player would
 * hear and see. Tests fill the singleton tip with setData, show it through the queue or directly,
 * and then touch its buttons. The panels outlive a single test, so the fixture goes to the map and
 * resets the panel manager before the test body runs.
 */
#include <gtest/gtest.h>

#include "app/sound/SoundManager.h"
#include "data/tables/GoodData.h"
#include "meta/gift/GiftPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/notice/ServicePanel.h"
#include "support/GameHarness.h"
#include "toolkit/Ui.h"
#include "toolkit/layer/AlertManager.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"

namespace toolkit {
namespace {

using Sounds = std::vector<std::string>;

class TipTest : public testing::Test {
protected:
    TipTest() {
        game.toMap();
        app::PanelManager::getInstance().reset();
    }

    // Fills the tip before queueing it and waits until the panel is up, so the caller can touch it
    // at once.
    TiShiUI& queue(int type) {
        TiShiUI& tip = TiShiUI::getInstance();
        tip.setData(type);
        tip.addToShowList();
        EXPECT_TRUE(game.waitForPanel<TiShiUI>());
        return tip;
    }

    // Hands over the sound log and leaves it empty, so an expectation covers just the sounds made
    // since the previous call.
    Sounds takeSounds() { return std::exchange(game.device().sounds, {}); }

    support::GameHarness game{{.maxLevel = 20}};
};

TEST_F(TipTest, AQueuedPanelSoundsTwiceAndClosesOnlyWhereTheTouchIsReleased) {
    takeSounds();
    TiShiUI& tip = queue(TiShiUI::TOPSTAR_UI);
    EXPECT_EQ(takeSounds(), (Sounds{"FTUEDialog", "FTUEDialog"}));

    game.tap(game.find("bigStar"));
    EXPECT_TRUE(tip.touchable());
    const rt::Point ok = game.centerOf(*game.find("确 定"));
    // Pressed on the button but released at (5, 5): no sound is made and the tip stays on top. The
    // later release 40 below the centre still counts as on the button and closes the tip.
    game.drag(ok, {5, 5});
    game.advance(1);
    EXPECT_EQ(takeSounds(), Sounds{});
    EXPECT_EQ(app::PanelManager::getInstance().topPanel(), &tip);
    game.drag(ok, ok + rt::Point{0, 40});
    EXPECT_EQ(takeSounds(), (Sounds{"Click", "Click"}));
    game.waitForNoPanel();

    // The sound passed in takes the place of the first dialog sound, and the second one stays.
    tip.addToShowList(true, app::SoundManager::LV_TIP);
    EXPECT_EQ(takeSounds(), (Sounds{"Tip", "FTUEDialog"}));
}

TEST_F(TipTest, APrizeIsNamedAndClosesWithoutTheQueue) {
    TiShiUI& tip = TiShiUI::getInstance();
    tip.setData(TiShiUI::DISHI_REWARD_UI, "139", 3);
    EXPECT_TRUE(game.find("daoju139", &tip));
    EXPECT_TRUE(game.find("恭喜你获得3个" + data::GoodData::getGood(139)->name + "！", &tip));

    // The id "-1" is named as gems, and the picture left by the previous setData has to be gone.
    tip.setData(TiShiUI::DISHI_REWARD_UI, "-1", 5);
    EXPECT_FALSE(game.find("daoju139", &tip));
    EXPECT_TRUE(game.find("恭喜你获得5个宝石！", &tip));

    tip.show();
    game.waitForPanel<TiShiUI>();
    takeSounds();
    game.tap(game.find<Fwin>(&tip)->getCloseBtn());
    EXPECT_EQ(takeSounds(), Sounds{"Click"});
    game.waitForNoPanel();
}

TEST_F(TipTest, AnUnknownPrizeIsShownWithoutPictureOrName) {
    game.expectMissing("daoju7");
    TiShiUI::getInstance().setData(TiShiUI::DISHI_REWARD_UI, "7", 1);
    EXPECT_TRUE(game.find("恭喜你获得1个！", &TiShiUI::getInstance()));
}

TEST_F(TipTest, TheGiftTipLeadsToTheGiftsAndOnceToTheFirstPurchase) {
    // The second pass goes from the gift panel straight to no panel, which shows that the purchase
    // offer comes once. The flag is raised again in both passes because showing the tip clears it.
    for (const bool first : {true, false}) {
        TiShiUI::setNEED_SHOWLIBAO(true);
        queue(TiShiUI::LIBAO_UI);
        EXPECT_FALSE(TiShiUI::NEED_SHOWLIBAO());
        game.tapButton("确 定");
        auto* gifts = game.waitForPanel<meta::GiftPanel>();
        ASSERT_TRUE(gifts);
        gifts->removeFromShowList();
        if (first) {
            auto* offer = game.waitForPanel<shop::FirstPayPanel>();
            ASSERT_TRUE(offer);
            offer->removeFromShowList();
        }
        game.waitForNoPanel();
    }
}

TEST_F(TipTest, TheAlertLayerHoldsOneCentredServiceWindow) {
    AlertManager& alerts = AlertManager::getInstance();
    // The manager is a singleton, so a window from an earlier test would upset the count below.
    alerts.removeServicePanel();
    alerts.showServicePanel();
    alerts.showServicePanel();
    ASSERT_EQ(alerts.numChildren(), 1);
    const rt::Node& window = shop::ServicePanel::getInstanse();
    EXPECT_EQ(window.x() + window.width() / 2, 320);
    alerts.removeServicePanel();
    EXPECT_EQ(alerts.numChildren(), 0);
}

}  // namespace
}  // namespace toolkit
