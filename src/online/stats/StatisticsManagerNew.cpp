/*
 * Turns game events into query strings and sends them as custom events of the base class. The
 * public methods format their values, some filled in from the user data and the selected level,
 * and pass the text to sendEvent. Nothing is kept between calls, so a report shows the state at
 * the moment it is made.
 */
#include "online/stats/StatisticsManagerNew.h"

#include <fmt/core.h>

#include "app/MainValue.h"
#include "data/DataManager.h"

namespace online {
namespace {

int selectedLevel() {
    return app::mainValue().SELECTED_LEVEL();
}

// The argument's value is not sent: with level 3 selected, 7 reports 3, while 0 reports the
// highest level.
int reportedLevel(int level) {
    return level == 0 ? data::user().getMaxLevel() : selectedLevel();
}

}  // namespace

// The text starts with the value of `m` and may go on with more parameters: "login&ref=self" is
// sent as "&m=login&ref=self". It must not start with an ampersand.
void StatisticsManagerNew::sendEvent(const std::string& keys) {
    sendRequest(getCustomUrl() + "&m=" + keys);
}

void StatisticsManagerNew::loginOG() {
    sendEvent("login&ref=self");
}

void StatisticsManagerNew::onLevelCompleteOG(const std::string& result, int usedConsumables, int star,
                                             int playTime) {
    sendEvent(fmt::format("play&result={}&used_consumables={}&level={}&max_level={}&star={}&play_time={}",
                          result, usedConsumables, selectedLevel(), data::user().getMaxLevel(), star,
                          playTime));
}

void StatisticsManagerNew::PlayAlmostOG() {
    sendEvent(fmt::format("playalmost&almost=1&level={}", selectedLevel()));
}

void StatisticsManagerNew::earnedOG(int type, int cash) {
    sendEvent(fmt::format("earned&type={}&coins=0&cash={}", type, cash));
}

// The arguments take the gems left before the coins left, but the query names the coins first.
// Both are ints, so a swap would compile unnoticed.
void StatisticsManagerNew::earnedDailyOG(int type, int cash, int itemId, int cashLeft, int coinsLeft,
                                         int livesLeft) {
    sendEvent(fmt::format("earned&type={}&coins=0&cash={}&itemId={}&coins_left={}&cash_left={}&lives_left={}",
                          type, cash, itemId, coinsLeft, cashLeft, livesLeft));
}

// The count comes before the id: three of item 7 are sent as "itemId=3*7".
void StatisticsManagerNew::earnedItemOG(int type, int itemId, int itemNum) {
    sendEvent(fmt::format("earned&type={}&itemId={}*{}", type, itemNum, itemId));
}

// Reads the balance now, so whether it includes the spending depends on whether the caller has
// deducted it already. The coins left are reported as 0.
void StatisticsManagerNew::consumeOG(int type, int cash, int itemId, int level, int coins) {
    consumeDishOG(type, cash, itemId, level, coins, data::user().getCurrentCash(), 0, data::user().getLife());
}

void StatisticsManagerNew::consumeDishOG(int type, int cash, int itemId, int level, int coins, int cashLeft,
                                         int coinsLeft, int livesLeft) {
    sendEvent(fmt::format(
        "consume&type={}&itemId={}&coins={}&cash={}&level={}&coins_left={}&cash_left={}&lives_left={}", type,
        itemId, coins, cash, reportedLevel(level), coinsLeft, cashLeft, livesLeft));
}

// Item id 2 marks a life paid with gems, and id 1 in buyHeartByItemOG one paid with an item. The
// number of lives is not sent.
void StatisticsManagerNew::buyHeartByCashOG(int cash, int level, int /*lifeNum*/) {
    sendEvent(
        fmt::format("consume&type={}&cash={}&itemId=2&level={}", ConsumeLife, cash, reportedLevel(level)));
}

void StatisticsManagerNew::buyHeartByItemOG(int /*itemId*/, int level, int /*lifeNum*/) {
    sendEvent(fmt::format("consume&type={}&itemId=1&level={}", ConsumeLife, reportedLevel(level)));
}

// Here `price` is the money paid and `cash` the gems bought. The level bypasses reportedLevel, so
// a 0 is sent as 0.
void StatisticsManagerNew::BuyOG(int shopId, int price, int cash, int coins, int level, int livesLeft,
                                 int coinsLeft, int cashLeft) {
    sendEvent(fmt::format(
        "buy&shop_id={}&price={}&coins={}&cash={}&level={}&lives_left={}&coins_left={}&cash_left={}", shopId,
        price, coins, cash, level, livesLeft, coinsLeft, cashLeft));
}

}  // namespace online
