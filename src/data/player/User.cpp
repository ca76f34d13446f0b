/*
 * Changes the live player and passes each change on to the save and, where the display depends on
 * it, to the event bus. A setter first updates its field, because the save copies from the player
 * and listeners may read it. Changes that belong together, such as goods and the bag they came
 * from, sit inside one `Storage::OneWrite`. Lives also depend on the wall clock: recovery is
 * worked out from a stored due time, so it covers the time the game was closed.
 */
#include "data/player/User.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/Language.h"
#include "app/MainValue.h"
#include "app/sound/LocalNotification.h"
#include "data/DataManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/levels/MapData.h"
#include "data/player/PlayerAttributeEvent.h"
#include "data/save/Storage.h"
#include "foundation/JsonFields.h"
#include "ftue/FtueManager.h"
#include "meta/rank/RankPanelData.h"
#include "runtime/core/Clock.h"

namespace data {
namespace {

using Change = PlayerAttributeEvent;

// The save copies from the player, so the field must hold its new value before this is called.
void store(std::string_view key, int value = 0) {
    DataManager::getInstance().upDataUData(key, value);
}

void announce(std::string_view type, Change::Data value) {
    Change::dispatcheEvent({type, std::move(value)});
}

/// Cuts toward zero, and stops at the limits of an int.
int whole(double number) {
    // Converting a double outside the range of int is undefined, so the clamp has to come before
    // the cast.
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The sum is formed as a double and cannot overflow: 2147483647 plus 1 stays at 2147483647.
// Nothing stops a result below 0.
int changed(int count, double by, bool add) {
    return whole(add ? count + by : count - by);
}

double nowInSeconds() {
    return rt::wallMillis() / 1000.0;
}

int recoverySeconds() {
    const int interval = app::mainValue().TIMER_LIFE;
    // The result is used as a divisor, so an interval of 0 or less must not get through.
    return interval > 0 ? interval : User::kUsualRecoverySeconds;
}

}  // namespace

void User::init(const UserData& attributes, bool levelComesBack) {
    userId_ = attributes.uid;
    nickName_ = attributes.nk;
    headUrl_ = attributes.url;
    sex_ = attributes.sex;
    payType_ = attributes.payed;
    videoType_ = attributes.video.value_or(0);
    currentCash_.setValue(attributes.cash);
    currentLives_.setValue(attributes.energy);
    livesAtStart_ = attributes.energy;
    maxLives_ = attributes.max_energy;
    nextRecoverTime_ = attributes.nextRecoverTime;
    serverMaxLevel_ = attributes.max_level;
    // The stored level is kept in serverMaxLevel_, so that a raised limit can release it later
    // through upDataNewMapLevel.
    maxLevel_ = std::min(serverMaxLevel_, app::mainValue().GAME_OPENMAXLEVEL);
    ftueArray_ = attributes.ftue;
    itemsDic_ = attributes.items;
    // Set ahead of the steps below because they store, and storing does nothing until the player
    // is loaded.
    loaded_ = true;

    // The lost life is taken before analyTime, so recovered lives are added to the reduced count.
    // Clearing the mark keeps the next start from charging for the same run again.
    if (attributes.playing == 1) {
        if (getLife() > 0 && !levelComesBack) currentLives_.setValue(getLife() - 1);
        setPlaying(0);
    }
    analyTime();
    if (ftue::FtueManager* tutorial = app::mainValue().mxFTUEManager) tutorial->setFtueArray(ftueArray_);
}

void User::setCash(int count, bool add) {
    currentCash_.setValue(changed(getCurrentCash(), count, add));
    announce(Change::REFRESH_CREDIT, getCurrentCash());
    store(DataManager::CASH);
}

void User::setCurrentCash(int count) {
    // Starting from zero lets setCash do the announcing and storing, and a negative count ends as
    // 0.
    currentCash_.setValue(0);
    setCash(std::max(count, 0));
}

void User::setLife(int count, bool add) {
    setCurrentLife(changed(getLife(), count, add));
}

void User::setCurrentLife(int count) {
    currentLives_.setValue(count);
    if (!isLifeFull()) scheduleLifeFullNotification();
    announce(Change::REFRESH_LIVES, count);
    store(DataManager::LIFE);
}

void User::sendLives(int count) {
    livesOnTheWay_ += count;
    store(DataManager::LIFE);
}

void User::landLives() {
    // The lives on the way are cleared before setLife stores; the save includes them, so they
    // would otherwise be counted twice.
    if (livesOnTheWay_ != 0) setLife(std::exchange(livesOnTheWay_, 0), true);
}

void User::analyTime() {
    // Tests the lives at the start of the run, not the current ones, so the answer does not change
    // when lives are spent later.
    if (livesAtStart_ >= kLifeCap || nextRecoverTime_ == 0) return;
    const double now = nowInSeconds();
    if (nextRecoverTime_ != kNoRecovery) grantRecoveredLives(now);
    leTimer_ = nextRecoverTime_ == kNoRecovery ? kNoRecovery : whole(nextRecoverTime_ - now);
}

void User::grantRecoveredLives(double now) {
    // Cutting toward zero makes a life that is due in less than a second count as due now.
    const int overdue = whole(now - nextRecoverTime_);
    if (overdue < 0) return;
    const int interval = recoverySeconds();
    // The extra one is the life due at nextRecoverTime_ itself. With an interval of 1500 and 3200
    // seconds overdue, 3200 / 1500 + 1 = 3 lives are granted, and the next is due in 1500 - 200 =
    // 1300 seconds.
    const int recovered = overdue / interval + 1;
    const int lives = std::min(changed(getLife(), recovered, true), kLifeCap);
    nextRecoverTime_ = lives == kLifeCap ? kNoRecovery : now + (interval - overdue % interval);
    // Lives and due time must reach the save together. New lives beside the old time would be
    // granted again at the next start, and a new time beside the old lives would lose them.
    const Storage::OneWrite livesWithTheirTime;
    store(DataManager::TIME);
    setCurrentLife(lives);
}

void User::resetTimer() {
    leTimer_ = recoverySeconds();
    nextRecoverTime_ = nowInSeconds() + leTimer_;
    store(DataManager::TIME);
}

void User::fullLife() {
    nextRecoverTime_ = leTimer_ = kNoRecovery;
    store(DataManager::TIME);
}

void User::scheduleLifeFullNotification() const {
    // Without a countdown, the lives display is about to start a whole period.
    const std::int64_t nextLife = leTimer_ == kNoRecovery ? recoverySeconds() : leTimer_;
    // The next life has its own countdown, so only the lives after it take a full period. With 2
    // of 5 lives and 600 seconds left, 2 further lives make 600 + 2 * 1500 = 3600 seconds. The
    // 64-bit type keeps the later multiplications from overflowing.
    const std::int64_t furtherLives = std::int64_t{maxLives_} - getLife() - 1;
    app::LocalNotification::getInstance().sendLocalNotification(
        app::LocalNotification::LIFE_FULL_NOTIFICATION, "",
        app::Language::getLanguage("Notification_lifefull"),
        rt::wallMillis() + 1000 * (nextLife + furtherLives * kUsualRecoverySeconds), 1);
}

void User::setMaxLevel(int level) {
    maxLevel_ = level == 0 ? maxLevel_ + 1 : level;
    announce(Change::REFRESH_MAXLIEVEL, maxLevel_);
    lvUping_ = true;
    store(DataManager::MAX_LEVEL);
}

void User::upDataNewMapLevel() {
    // With 120 stored and a limit of 100 the player loads at 100; once the limit is 110, this
    // raises the level to 110. A level already above the stored one is left alone.
    if (maxLevel_ <= serverMaxLevel_)
        maxLevel_ = std::min(serverMaxLevel_, app::mainValue().GAME_OPENMAXLEVEL);
}

int User::getMapIdByLv(int level) const {
    return MapData::getMapIdByLevel(level == 0 ? maxLevel_ : level);
}

void User::setPlaying(int playing) {
    // The player keeps no field for this, so the value itself is passed to the save.
    store(DataManager::PLAYING, playing);
}

void User::setItems(int goodsId, int count, bool add) {
    changeItem(goodsId, count, add);
    store(DataManager::ITEM);
    announce(Change::REFRESH_GOODS, itemsDic_);
}

void User::changeItem(int goodsId, int count, bool add) {
    const bool owned = itemsDic_.containsKey(goodsId);
    // Taking goods that were never owned leaves an entry of 0 instead of a negative count.
    itemsDic_.put(goodsId, owned || add ? changed(getUserItemCount(goodsId), count, add) : 0);
}

void User::credit(const std::vector<GoodsCount>& goods) {
    // All counts change before the single store. The callers announce the change once their own
    // part is done.
    for (const auto& [goodsId, count] : goods) changeItem(goodsId, count, true);
    store(DataManager::ITEM);
}

void User::setBagPack(const GiftOffer& pack) {
    const Storage::OneWrite olderPackWithTheBag;
    // The replaced pack of the same id comes back here, and its goods are credited so that they
    // are not lost.
    const std::optional<GiftOffer> older = bagPack_.put(pack.id, pack);
    if (older) credit(older->goods);
    Storage::saveBeiBao(bagPack_);
    if (older) announce(Change::REFRESH_GOODS, itemsDic_);
}

void User::removeBagPack(const GiftOffer& pack) {
    bagPack_.remove(pack.id);
    Storage::saveBeiBao(bagPack_);
}

void User::openBagPack(const GiftOffer& pack) {
    // Without the shared write, a run ending between the two stores could leave the goods credited
    // and the pack still in the bag.
    const Storage::OneWrite goodsWithTheBag;
    credit(pack.goods);
    removeBagPack(pack);
    announce(Change::REFRESH_GOODS, itemsDic_);
}

void User::creditStarterPack(const std::vector<GoodsCount>& goods, bool first) {
    const Storage::OneWrite goodsWithTheMark;
    credit(goods);
    first ? Storage::saveFirstPay() : Storage::saveCWPay();
    announce(Change::REFRESH_GOODS, itemsDic_);
}

void User::setFtueArray(int stepId) {
    ftueArray_.push_back(stepId);
    Storage::saveFtueData(ftueArray_);
}

void User::initUIReminder(const rt::Json& counts) {
    // A count that cannot be read as an integer becomes 0.
    for (const auto& [key, count] : counts.items())
        uiReminder_.put(key, foundation::asInt(count).value_or(0));
}

void User::setReminderValueByKey(const std::string& key) {
    // An unknown key is ignored, and the decrement works directly on the stored count.
    if (int* count = uiReminder_.get(key); count && *count > 0) --*count;
}

void User::initFriendsList(const rt::Json& records) {
    for (const rt::Json& record : records) {
        if (!record.is_object()) continue;
        const auto& added = friendsList_.emplace_back(std::make_shared<Friend>());
        added->initData(record);
        // The ranking is given the same shared object, filled in beforehand, that setSendLift and
        // setSendBrag later mark.
        meta::RankPanelData::getInstance().initFriendList(added);
    }
}

void User::pushSelfToFriendsList() const {
    // Both marks are set to 1, so the player's own entry offers neither a life nor a brag to send.
    // The results are copied, so later ones do not show in this entry.
    meta::RankPanelData::getInstance().initFriendList(
        std::make_shared<Friend>(Friend{.id = userId_,
                                        .name = nickName_,
                                        .pic = headUrl_,
                                        .als = 1,
                                        .brg = 1,
                                        .fLevelData = LevelDataManager::getInstence().getLvData()}));
}

std::shared_ptr<Friend> User::getFriendById(const std::string& id) const {
    const auto found = std::ranges::find(friendsList_, id, &Friend::id);
    return found == friendsList_.end() ? nullptr : *found;
}

void User::setSendLift(const std::string& id) {
    // An id that is not in the list is ignored.
    if (const auto found = getFriendById(id)) found->als = 1;
}

void User::setSendBrag(const std::string& id) {
    if (const auto found = getFriendById(id)) found->brg = 1;
}

}  // namespace data
