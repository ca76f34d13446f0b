/*
 * Tests purchases in the running game, with a scripted billing service in place of the device's. A
 * call of PayManager::purchase reaches ScriptedCarrier::bill, and the purchase stays open until
 * the test sends a status text through report; the number in that text decides whether anything is
 * granted. The carrier has to be provided before the game launches, and it must report 100 before
 * a purchase is billed. Gains are counted from the 20 gems in the fixture's save.
 */
#include <fmt/core.h>

#include <pugixml.hpp>

#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/ShopKit.h"
#include "online/OnlineTest.h"
#include "online/net/MsgSender.h"
#include "online/pay/PayManager.h"
#include "runtime/device/Billing.h"
#include "runtime/device/Device.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A carrier that says only what the test makes it say.
class ScriptedCarrier : public rt::Billing {
public:
    void init(const std::string& appId, const std::string& appKey) override {
        account = appId + ' ' + appKey;
    }
    void bill(const std::string& payCode, int quantity, const std::string& description) override {
        bills.push_back(fmt::format("{} {} {}", payCode, quantity, description));
    }
    void report(const std::string& level) { dispatchEvent(rt::StatusEvent("code", level)); }

    std::string account;
    std::vector<std::string> bills;
};

class PurchaseTest : public OnlineTest {
protected:
    void startWithCarrier() {
        // The old launch function is copied into the lambda before being replaced; reading it from
        // the options at call time would make the lambda call itself without end. The carrier is
        // provided first so that it is in place when the game launches.
        game.options().launch = [this, launch = game.options().launch] {
            rt::provide<rt::Billing>(rt::Ptr<rt::Billing>(carrier));
            launch();
        };
        startToTitle();
    }
    void startReady() {
        startWithCarrier();
        carrier->report("100");
    }
    static void buy(const char* shopId) { online::PayManager::getInstance().purchase(shopId); }
    // The 20 has to match the gems in the default save of OnlineTest.
    static int gemsGained() { return data::user().getCurrentCash() - 20; }

    rt::Ptr<ScriptedCarrier> carrier = rt::make<ScriptedCarrier>();
};

TEST_F(PurchaseTest, NothingIsBilledBeforeReadyOrDuringAnotherPurchase) {
    startWithCarrier();
    EXPECT_EQ(carrier->account, "300000001234 BILLING-SECRET");
    buy("5");
    // 102 is the code for a paid purchase; it does not make the carrier ready, so the next
    // purchase is turned away too.
    carrier->report("102");
    buy("5");
    EXPECT_THAT(carrier->bills, IsEmpty());

    carrier->report("100");
    buy("7");
    // Pack 7 is still unanswered, so 8 is refused, and the log names the purchase that is open.
    buy("8");
    EXPECT_THAT(carrier->bills, ElementsAre("30000000123403 1 tvro"));
    EXPECT_TRUE(game.logged("[IAP] in purchasing when purchase 7"));
    EXPECT_EQ(gemsGained(), 0);
}

TEST_F(PurchaseTest, APaidPackIsGrantedOnceAndReported) {
    startReady();
    buy("6");
    // A text without a number neither grants nor ends the purchase. The next report grants it, and
    // the third finds nothing open, so the 12 gems come once.
    carrier->report("no code here");
    carrier->report("code: 102 ok");
    carrier->report("102");
    EXPECT_EQ(gemsGained(), 12);

    const std::string order = rt::device::id().value() + "10";
    EXPECT_THAT(game.device().callsTo("analytics charge"),
                ElementsAre("Request " + order + " 30000000123402 5 cny 10 \"\"", "Success " + order));
    game.awaitIo();
    EXPECT_THAT(
        server.requests().back(),
        testing::EndsWith(
            "m=buy&shop_id=6&price=5&coins=0&cash=11&level=15&lives_left=10&coins_left=0&cash_left=20"));
    start();
    EXPECT_EQ(gemsGained(), 12) << "it is in the save";
}

TEST_F(PurchaseTest, AnyOtherCodeEndsThePurchaseAndGrantsNothing) {
    startReady();
    // The first number in the text is the one that counts: "10 2" is read as 10, and "1 then 102"
    // as 1. The five bills show that each failure lets the next purchase begin.
    for (const char* level : {"100", "104", "1", "10 2", "1 then 102"}) {
        buy("6");
        carrier->report(level);
    }
    EXPECT_EQ(carrier->bills.size(), 5u);
    EXPECT_EQ(timesLogged("购买失败"), 5);
    EXPECT_EQ(gemsGained(), 0);
}

TEST_F(PurchaseTest, TheServersRateRaisesTheGrant) {
    startReady();
    server.reply("payExtra", Json::parse(R"({"extra": [2, {"9": 1.5}]})"));
    // The rate has to be fetched before the purchase, as it is applied to the grant.
    online::MsgSender::askShopPrivileges();
    game.awaitIo();
    buy("9");
    carrier->report("102");
    EXPECT_EQ(gemsGained(), 72);
}

TEST_F(PurchaseTest, StarterPacksGrantGoodsAndNoGems) {
    startReady();
    const auto goodsBefore = data::user().getUserItems();
    for (const char* pack : {"11", "12"}) {
        buy(pack);
        carrier->report("102");
    }
    EXPECT_THAT(carrier->bills, ElementsAre("30000000123408 1 tvro", "30000000123407 1 tvro"));
    EXPECT_TRUE(data::Storage::loadFirstPay() && data::Storage::loadCWPay());
    EXPECT_FALSE(data::user().getUserItems() == goodsBefore);
    EXPECT_EQ(gemsGained(), 0);
}

TEST_F(PurchaseTest, WhatCouldNotBeGrantedIsNotBilled) {
    startReady();
    pugi::xml_document table;
    table.load_string(R"(<shop><item id="4" count="9"/><item id="5" count="2"/></shop>)");
    data::ShopKit::initShopPool(table.document_element());
    // Four are refused before billing: 4 although it is in the table, 6 because this table lacks
    // it, and two that are no numbers. Pack 5 goes last, since its open purchase would block those
    // after it.
    for (const char* id : {"4", "6", "gems", "", "5"}) buy(id);
    EXPECT_THAT(carrier->bills, ElementsAre("30000000123401 1 tvro"));
    EXPECT_EQ(timesLogged("is not billed"), 4);
}

TEST_F(PurchaseTest, OffADeviceNothingIsSold) {
    // Has to be set before the start, which is when the settings are handed to the game.
    settings["manufacturer"] = "Linux";
    startReady();
    buy("5");
    EXPECT_THAT(carrier->bills, IsEmpty());
}

TEST_F(PurchaseTest, TheTrialDialogSellsAPack) {
    startToTitle();
    // Declining comes first and must grant nothing; with both answers granting, the gain would be
    // 4 and not 2.
    for (const bool confirm : {false, true}) {
        buy("5");
        game.answerAlert(confirm);
    }
    EXPECT_EQ(gemsGained(), 2);
}

}  // namespace
