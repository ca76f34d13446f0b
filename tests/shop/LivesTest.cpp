/*
 * Exercises the window that sells and grants lives: refilling for gems, using a life item, the
 * countdown, the way back to the map and the starter offer on closing. Each test builds its own
 * game because gems and items come from the prepared save. Lives are set just before the window
 * opens, after which taps change the purse, the lives and the panels.
 */
#include "app/MainValue.h"
#include "shop/ShopTest.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/lives/AddLifePanel.h"

namespace shop {
namespace {

using data::GoodsId::kLifeItem;

constexpr std::string_view kRefill = "补满";
constexpr std::string_view kUseItem = "使用道具";

struct LivesGame : support::GameHarness {
    explicit LivesGame(support::PreparedSave save) : GameHarness(std::move(save)) { toMap(); }

    void open(bool backToMap = false) {
        panels().addLifePanel(backToMap);
        waitForPanel<AddLifePanel>();
    }

    /// A new day's first start fills the lives, so they are set afterwards.
    void openWith(int lifeCount) {
        data::user().setCurrentLife(lifeCount);
        open();
    }
};

TEST(LivesTest, ARefillTakesItsPriceOrSendsToTheShop) {
    // A refill costs 10 gems however many lives are missing and fills up to 10: with 10 gems and 7
    // lives, 0 gems and 10 lives remain. With 9 gems nothing is taken and the shop opens, and with
    // full lives nothing happens.
    const struct {
        int gems, lives, gemsAfter, livesAfter;
        bool shopOpens;
    } cases[] = {{20, 0, 10, 10, false}, {10, 7, 0, 10, false}, {9, 0, 9, 0, true}, {20, 10, 20, 10, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.gems << " gems, " << each.lives << " lives");
        LivesGame game({.gems = each.gems});
        game.openWith(each.lives);
        tapAndWait(game, kRefill);
        EXPECT_EQ(gems(), each.gemsAfter);
        EXPECT_EQ(lives(), each.livesAfter);
        EXPECT_EQ(panels().isShowing(&BuyGemsPanel::getInstance()), each.shopOpens);
        // The window closes only when gems were spent. Otherwise it stays, even beneath the shop.
        EXPECT_EQ(panels().isShowing(&AddLifePanel::getInstance()), each.gems == each.gemsAfter);
    }
}

TEST(LivesTest, LivesThatFilledUpMeanwhileCostNothing) {
    LivesGame game({.gems = 20});
    game.openWith(9);
    // The lives fill up behind an open window, so the tap must check the current count and not the
    // 9 it opened with. Here the window closes without charge.
    data::user().setCurrentLife(10);
    tapAndWait(game, kRefill);
    EXPECT_EQ(gems(), 20);
    EXPECT_FALSE(panels().topPanel());
}

TEST(LivesTest, ALifeItemIgnoresTheCapAndIsUsedUp) {
    LivesGame game({.items = {{kLifeItem, 1}}});
    game.openWith(9);
    tapAndWait(game, kUseItem);
    // The item adds 3 to the 9, going past the 10 at which a refill stops.
    EXPECT_EQ(lives(), 12);
    game.open();
    // No item is left, so this second tap must change nothing.
    tapAndWait(game, kUseItem);
    EXPECT_EQ(lives(), 12);
    EXPECT_EQ(owned(kLifeItem), 0);
}

TEST(LivesTest, TheCountdownRunsUntilTheLivesAreFull) {
    LivesGame game({});
    game.openWith(9);
    const auto countdown = [&] {
        // Finds the countdown by a colon at index 2, as in "24:57". No match, or more than one,
        // counts as no countdown.
        const auto texts = game.findNodes([](rt::Node& node) { return node.name().find(':') == 2; });
        return texts.size() == 1 ? texts[0]->name() : "";
    };
    game.advance(2);
    const std::string before = countdown();
    game.advance(2);
    // Texts are compared, which orders times correctly as long as their fields keep the same
    // width.
    EXPECT_THAT(countdown(), testing::AllOf(testing::StartsWith("24:5"), testing::Lt(before)));
    data::user().setCurrentLife(10);
    game.frames();
    EXPECT_EQ(countdown(), "");
    EXPECT_FALSE(game.find("倒计时结束后恢复1点体力"));
}

TEST(LivesTest, OnlyAWindowOpenedForALevelLeadsBackToTheMap) {
    LivesGame game({.items = {{kLifeItem, 2}}});
    game.enterLevel(1);
    // The order matters: the true pass leaves the level, so the false one has to run first. Each
    // pass uses up one of the two items.
    for (const bool backToMap : {false, true}) {
        game.open(backToMap);
        tapAndWait(game, kUseItem);
        EXPECT_EQ(app::mainValue().CURRENT_SCENE == app::MainValue::MAP_SCENE, backToMap);
    }
}

TEST(LivesTest, ClosingWithoutLivesOffersThePackOnceAndNeverAfterItsPurchase) {
    LivesGame game({});
    // Closes the offer again if it came, so the next call starts without a window in the way.
    const auto closingBringsOffer = [&] {
        game.openWith(0);
        tapAndWait(game, kClose);
        const bool offered = panels().isShowing(&FirstPayPanel::getInstanse());
        if (offered) tapAndWait(game, kClose);
        return offered;
    };
    EXPECT_TRUE(closingBringsOffer());
    EXPECT_FALSE(closingBringsOffer());
    panels().firstPayScucess(FirstPayPanel::kFirstPack);
    EXPECT_FALSE(closingBringsOffer());
}

TEST(LivesTest, WithoutTheRefillsRecordTheWindowIsEmptyAndCloses) {
    LivesGame game({});
    // Renumbering the record from 14 to 16 leaves the refill without its goods. The window must
    // still open and close, just without the button.
    downloadInfosWith(game, R"(<item id="14" type="3")", R"(<item id="16" type="3")");
    game.restartToMap();
    game.openWith(3);
    EXPECT_FALSE(game.find(kRefill));
    tapAndWait(game, kClose);
    EXPECT_FALSE(panels().topPanel());
}

}  // namespace
}  // namespace shop
