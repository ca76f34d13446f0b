/*
 * Follows gem packs and one-time packs from the tap through the billing dialog to the credited
 * goods. A test opens the shop or an offer, taps, and lets pay() answer the bill and wait out the
 * loading overlay. Results are read from the player's data, the panels and the charge requests
 * recorded by the device. Bought marks live in the save, so they outlast a restart within a test.
 */
#include "data/player/PlayerAttributeEvent.h"
#include "data/save/Storage.h"
#include "data/tables/ShopKit.h"
#include "online/pay/PayManager.h"
#include "shop/ShopTest.h"
#include "shop/gems/BuyGemsPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "shop/gems/SingleGemesPanel.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace data::GoodsId;
using testing::ElementsAre;

constexpr std::string_view kOfferButton = "button 45";

class PurchasesTest : public testing::Test {
protected:
    PurchasesTest() { game.toMap(); }

    // Returns the cells in the order the tests index them. The callback is handed to the panel and
    // is meant for this one opening.
    std::vector<SingleGemesPanel*> openShop(rt::Callback onClosed = {}) {
        panels().addBuyGemsPanel(std::move(onClosed));
        game.waitForPanel<BuyGemsPanel>();
        return game.findAll<SingleGemesPanel>();
    }

    /// Answers the billing dialog and waits for the overlay to go.
    void pay(bool confirm = true) {
        // The dialog needs a moment to appear before it can be answered. The five seconds after it
        // outlast the overlay.
        game.advance(0.5);
        game.answerAlert(confirm);
        game.advance(5);
    }

    // Counts charge requests since the game started, so a test that pays more than once sees the
    // sum.
    int bills() { return static_cast<int>(game.device().callsTo("analytics chargeRequest").size()); }

    support::GameHarness game{{.maxLevel = 12}};
};

TEST_F(PurchasesTest, TheSixPacksCreditWhatTheyShow) {
    std::vector<int> credited;
    for (SingleGemesPanel* cell : openShop()) {
        // Taken anew for each pack, because the purse keeps growing and only the difference is
        // this pack's credit.
        const int before = gems();
        game.tap(cell);
        pay();
        credited.push_back(gems() - before);
    }
    EXPECT_THAT(credited, ElementsAre(2, 12, 24, 36, 50, 66));
    EXPECT_EQ(game.findNodes([](rt::Node& node) { return node.name() == "neizengfont"; }).size(), 5u);
    for (const char* text : {"1元", "25元", "58"}) EXPECT_TRUE(game.find(text)) << text;
}

TEST_F(PurchasesTest, ACancelledBillCreditsNothingAndTheOverlayStaysItsFiveSeconds) {
    game.tap(openShop().at(2));
    // With the 4.2 below, about 4.7 seconds have passed since the tap and the overlay is still up.
    // Another 0.4 takes it past five. Cancelling does not shorten the wait.
    game.advance(0.5);
    game.answerAlert(false);
    game.advance(4.2);
    EXPECT_TRUE(overlayIsUp());
    game.advance(0.4);
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(gems(), 0);
}

TEST_F(PurchasesTest, TwoQuickTapsBillOnce) {
    const auto cells = openShop();
    // Taps the first and the last cell before any bill is answered. The credit of 2 belongs to the
    // first, and the last would have added 66.
    for (const int cell : {0, 5}) {
        game.press(game.centerOf(*cells[cell]));
        game.release(game.centerOf(*cells[cell]));
    }
    pay();
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(gems(), 2);
}

TEST_F(PurchasesTest, ClosingEndsTheBonusRatesAndCallsBackOnce) {
    int closings = 0;
    // The second pack has a count of 11 and normally credits 12. Doubling gives 23, not 24, so the
    // rate applies to the count and not to the extra gem.
    data::ShopKit::setPayRate(1, {{"6", 2}});
    game.tap(openShop([&] { ++closings; }).at(1));
    pay();
    EXPECT_EQ(gems(), 23);
    tapAndWait(game, kClose);
    EXPECT_EQ(data::ShopKit::getNormalPayRateById("6"), 1);

    // Opened without a callback this time: the count staying at 1 shows that the first one was not
    // kept for later closings.
    EXPECT_EQ(openShop().size(), 6u);
    tapAndWait(game, kClose);
    EXPECT_EQ(closings, 1);
}

TEST_F(PurchasesTest, APackWithoutAPictureIsStillSold) {
    // Only the picture number changes, so the pack must still credit its 12 gems while its picture
    // is missing.
    downloadInfosWith(game, R"(count="11" icon="2")", R"(count="11" icon="7")");
    game.restartToMap();
    game.tap(openShop().at(1));
    pay();
    EXPECT_FALSE(game.find("baoshi05"));
    EXPECT_EQ(gems(), 12);
}

TEST_F(PurchasesTest, EachRunOffersTheNextOneTimePackUntilBothAreBought) {
    // The amounts add up over both runs: the second pack brings 20 life items, 3 hammers, 2 bombs
    // and 1 wand on top of the first.
    const struct {
        const char* price;
        std::vector<int> ownedAfter;
    } runs[] = {{"1元", {9, 2, 1, 1}}, {"5元", {29, 5, 3, 2}}};
    for (const auto& [price, ownedAfter] : runs) {
        tapAndWait(game, kOfferButton);
        EXPECT_TRUE(game.find(price));
        game.tapButton("购 买");
        pay();
        EXPECT_EQ((std::vector{owned(kLifeItem), owned(kHammer), owned(kBomb), owned(kWand)}), ownedAfter);
        EXPECT_EQ(gems(), 0);
        EXPECT_FALSE(panels().topPanel());
        EXPECT_FALSE(game.find(kOfferButton));
        // The offer button stays away for the rest of a run after a purchase, so a restart is
        // needed to reach the next pack.
        game.restartToMap();
    }
    EXPECT_FALSE(game.find(kOfferButton));
}

TEST_F(PurchasesTest, TheOneTimePacksBannerIsCentredOnItsFrameAndClearOfTheCornerLeaves) {
    /// How far the leaves on the frame's top left corner reach in from its left edge.
    constexpr double kLeavesReach = 108;
    for (const auto& [pack, picture] : {std::pair{FirstPayPanel::kFirstPack, "firpaysc"}, {12, "firpaycw"}}) {
        SCOPED_TRACE(picture);
        // Chosen before the panel is queued, so that the window opens with this pack's banner.
        FirstPayPanel::setPayCodeId(pack);
        app::queueWithData(FirstPayPanel::getInstanse());
        game.waitForPanel<FirstPayPanel>();
        const auto* frame = game.find<toolkit::Fwin>(&FirstPayPanel::getInstanse());
        const rt::Node* banner = game.find(picture);
        ASSERT_TRUE(frame && banner);
        const rt::Rect shown = banner->getBounds(nullptr);
        // Both sides are in screen coordinates. The banner is centred on the frame's content,
        // whose middle need not be that of the whole frame.
        EXPECT_NEAR(shown.center().x, frame->localToGlobal({frame->contentCenterX(), 0}).x, 0.5);
        EXPECT_GE(shown.x, frame->localToGlobal({kLeavesReach, 0}).x);
        panels().reset();
    }
}

TEST_F(PurchasesTest, APackPaidForWhileItsOfferWaitsIsNotSoldAgain) {
    // The announcement takes the screen first, so the offer waits behind it while the same pack is
    // bought directly.
    panels().showAdsNoWebPanel();
    app::queueWithData(FirstPayPanel::getInstanse());
    online::PayManager::getInstance().purchase("11");
    pay();
    tapAndWait(game, kClose);
    EXPECT_FALSE(panels().topPanel());

    // Even an offer queued after the purchase must not bill: the tap raises no overlay and the
    // count stays at 1.
    app::queueWithData(FirstPayPanel::getInstanse());
    game.waitForPanel<FirstPayPanel>();
    game.tapButton("购 买");
    EXPECT_FALSE(overlayIsUp());
    EXPECT_EQ(bills(), 1);
}

TEST_F(PurchasesTest, APackCountsAsBoughtOnlyTogetherWithItsGoods) {
    std::vector<std::pair<bool, int>> bought;  // the mark and the hammers, each time the goods change
    rt::Object listener;
    // A single entry proves that the goods are announced once, with the bought mark already saved
    // and both hammers already there.
    data::PlayerAttributeEvent::addEventListener(data::PlayerAttributeEvent::REFRESH_GOODS, &listener, [&] {
        bought.emplace_back(data::Storage::loadFirstPay(), data::user().getUserItemCount(kHammer));
    });
    panels().firstPayScucess(FirstPayPanel::kFirstPack);
    EXPECT_THAT(bought, ElementsAre(std::pair(true, 2)));
}

}  // namespace
}  // namespace shop
