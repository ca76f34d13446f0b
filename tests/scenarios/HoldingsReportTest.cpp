/*
 * Makes three kinds of purchase, each in a new game with 200 gems, and compares what was reported
 * to the server with what was stored. Every case splits into open, which leads up to the purchase,
 * and buy, which makes it. The report counter is read between the two, so only buy can raise it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/save/SaveFormat.h"
#include "data/save/Storage.h"
#include "data/tables/Goods.h"
#include "data/tables/ItemKit.h"
#include "meta/gift/GiftOffers.h"
#include "online/net/MsgSender.h"
#include "shop/booster/BuyItemPanel.h"
#include "shop/gems/FirstPayPanel.h"
#include "support/GameHarness.h"

// What the player holds goes to the server once for each thing bought, and as it stands once stored.
namespace {

using Game = support::GameHarness;

TEST(HoldingsReportTest, EachPurchaseReportsTheHoldingsOnceAsStored) {
    const struct {
        const char* what;
        std::function<void(Game&)> open, buy;
    } purchases[] = {
        {"a paid starter pack", [](Game&) {},
         [](Game&) { app::PanelManager::getInstance().firstPayScucess(shop::FirstPayPanel::kFirstPack); }},
        {"a booster bundle",
         [](Game& game) {
             using data::GoodsId::kHammer;
             // Gives the booster a single tier, 3 pieces for 5, well within the 200 gems of the
             // game.
             data::ItemKit::add({.id = kHammer, .tiers = {{{.count = 3, .cash = 5}}}});
             auto& window = shop::BuyItemPanel::getInstance();
             ASSERT_TRUE(app::PanelManager::getInstance().prepareToShow(&window));
             window.setData(kHammer);
             window.show();
             ASSERT_TRUE(game.waitForPanel<shop::BuyItemPanel>());
         },
         [](Game& game) {
             game.tapButton("购买");
             game.advance(0.7);
         }},
        {"a gift pack", [](Game&) { meta::GiftOffers::renew(19); },
         [](Game&) { EXPECT_EQ(meta::GiftOffers::buy(1), meta::GiftOffers::Purchase::Made); }},
    };
    for (const auto& [what, open, buy] : purchases) {
        SCOPED_TRACE(what);
        Game game({.maxLevel = 19, .gems = 200});
        game.toMap();
        open(game);
        // Copied as a number, because reported below is a reference to the sender's own record,
        // which changes with the purchase.
        const int before = online::MsgSender::reportedHoldings().reports;
        buy(game);

        const online::MsgSender::Holdings& reported = online::MsgSender::reportedHoldings();
        EXPECT_EQ(reported.reports, before + 1);
        const data::UserData& stored = data::Storage::loadUserdata();
        // Compared with the store and not with the live user, so a report made up before the
        // purchase was saved would differ.
        EXPECT_EQ(std::pair(reported.gems, reported.lives), std::pair(stored.cash, stored.energy));
        rt::Json goods = rt::Json::parse(reported.goods);
        EXPECT_EQ(goods["beibao"], data::toJson(stored.items));
        // The packs, unlike the items above, are compared with the live user.
        EXPECT_EQ(goods["libao"], data::toJson(data::user().getBagPack()));
    }
}

}  // namespace
