#include "data/save/Storage.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/MainValue.h"
#include "data/save/SaveFormat.h"
#include "foundation/DriverUtil.h"
#include "foundation/JsonFields.h"
#include "online/net/MsgSender.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Device.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SafeJson.h"
#include "shop/goods/TimeLimit.h"

namespace data {
namespace {

/// The store, and those of its records that have been read. A flush writes these over their stored form.
struct Save {
    rt::LocalStore& store = rt::LocalStore::getLocal(std::string(Storage::SO_LOCAL), hasTheShapeOfASave);
    std::string playerKey;
    std::optional<SystemData> settings;
    std::optional<PlayerRecord> player;
    int heldWrites = 0;  ///< how many `OneWrite`s live
    bool writeHeld = false;
    bool reportHeld = false;
};

Save& save() {
    return rt::scoped<Save>();
}

rt::Json& root() {
    return save().store.data();
}

/// Changes one item of a live record and stores it.
template <class Item, class Value>
void write(Item& item, Value&& value) {
    item = std::forward<Value>(value);
    Storage::flush();
}

void logRepair(std::string_view what, const rt::Json& stored, const rt::Json& asRead) {
    if (stored != asRead) rt::log("[Storage] damaged or missing fields of the {} take their defaults", what);
}

/// The stored record as its general line judges it: an interrupted level that was dropped has said so in a
/// line of its own.
rt::Json withoutDroppedSnapshot(rt::Json stored, const PlayerRecord& read, const rt::Json& asRead) {
    const rt::Json::json_pointer slot("/localData/lastGameInfo");
    const bool dropped = std::holds_alternative<int>(read.localData.lastGameInfo) && stored.contains(slot) &&
                         !stored[slot].is_null();
    if (dropped) stored[slot] = asRead[slot];
    return stored;
}

/// The stored settings, or a first start's.
SystemData readSettings() {
    const SystemData defaults{.version = app::MainValue::kBuiltInVersion,
                              .severOpenMaxLevel = app::mainValue().Sever_OPENMAXLEVEL,
                              .clientOpenMaxLevel = app::mainValue().GAME_OPENMAXLEVEL};
    const rt::Json& stored = rt::jsonMember(root(), kSystemDataKey);
    if (stored.is_null()) return defaults;
    SystemData read = readSystemData(stored, defaults);
    logRepair("settings", stored, toJson(read));
    return read;
}

SystemData& settings() {
    auto& live = save().settings;
    if (live) return *live;
    const bool firstStart = rt::jsonMember(root(), kSystemDataKey).is_null();
    live = readSettings();
    if (firstStart) Storage::flush();
    return *live;
}

/// Ids differ by their value alone, not by the case of their letters.
bool sameId(std::string_view one, std::string_view other) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// The key of the stored record that `id` names; nothing when there is none. The store's own members name
/// no player, whatever a key says.
std::optional<std::string> recordOf(const rt::Json& store, std::string_view id) {
    if (!isPlayerKey(id)) return std::nullopt;
    if (store.contains(id)) return std::string(id);
    for (const auto& [key, value] : store.items()) {
        if (isPlayerKey(key) && sameId(key, id)) return key;
    }
    return std::nullopt;
}

/// Whether the device took the id of a record's key again, as after the loss of both copies of its id.
bool deviceTakesIdOf(const std::string& key) {
    constexpr std::string_view kDeviceTag = "A-";
    return key.starts_with(kDeviceTag) && rt::device::keepId(key.substr(kDeviceTag.size()));
}

constexpr std::string_view kDeviceMended = ", and the device keeps its id again";

/// The player's record was reached through another key than the device identity.
void keepDeviceIdOf(const std::string& key, bool onlyRecord) {
    const bool mended = deviceTakesIdOf(key);
    if (!mended && !onlyRecord) return;
    rt::log("[Storage] the device id names no record of the save; going on with its {}{}",
            onlyRecord ? "one record" : "stored player key", mended ? kDeviceMended : "");
}

/// A stored player key that names no record, as one left by a lost record: the store's one record is played
/// and named by it from now on. Nothing when there are several records, since which one is the player's
/// cannot be told.
std::optional<std::string> mendPlayerKey(rt::Json& store, const std::string& stored, bool deviceNamesOne) {
    std::optional<std::string> only = onlyPlayerKey(store);
    if (!only) return std::nullopt;
    store[kCurrentIdKey] = *only;
    const bool mended = !deviceNamesOne && deviceTakesIdOf(*only);
    rt::log(
        "[Storage] the stored player key {} names no record of the save; going on with its one record, {}{}",
        rt::clipped(stored), rt::clipped(*only), mended ? kDeviceMended : "");
    return only;
}

/// A new player begins under `key`; records that none of the keys name stay as they are.
std::string newPlayer(const rt::Json& store, std::string key) {
    const auto records =
        std::ranges::count_if(store.items(), [](const auto& member) { return isPlayerKey(member.key()); });
    if (records > 1)
        rt::log("[Storage] no key names one of the save's {} records; a new player begins beside them",
                records);
    return key;
}

/// A stored key that names none of several records: the device's record is the player's from now on when one
/// is the device's. Else a new player begins, under the key when it is a player's, else under the device's
/// identity, since no record is ever written over one of the store's own members.
std::string inPlaceOfLostKey(rt::Json& store, const std::string& stored, const std::string& identity,
                             const std::optional<std::string>& ofIdentity) {
    if (!ofIdentity) {
        if (isPlayerKey(stored)) return newPlayer(store, stored);
        store[kCurrentIdKey] = identity;
        return newPlayer(store, identity);
    }
    store[kCurrentIdKey] = *ofIdentity;
    rt::log("[Storage] the stored player key {} names no record of the save; going on with the device's, {}",
            rt::clipped(stored), rt::clipped(*ofIdentity));
    return *ofIdentity;
}

/// The stored player key, else the device identity, else the store's one record.
std::string choosePlayerKey(rt::Json& store) {
    const std::string stored = foundation::textField(store, kCurrentIdKey);
    const std::string identity = foundation::DriverUtil::getAndroidUIID();
    const std::optional<std::string> ofIdentity = recordOf(store, identity);
    if (stored.empty() && ofIdentity) return *ofIdentity;
    if (!stored.empty() && !recordOf(store, stored)) {
        if (auto only = mendPlayerKey(store, stored, ofIdentity.has_value())) return *only;
        return inPlaceOfLostKey(store, stored, identity, ofIdentity);
    }
    const std::optional<std::string> found = stored.empty() ? onlyPlayerKey(store) : recordOf(store, stored);
    if (!found) return newPlayer(store, stored.empty() ? identity : stored);
    if (!ofIdentity) keepDeviceIdOf(*found, stored.empty());
    return *found;
}

double now() {
    return static_cast<double>(rt::wallMillis());
}

PlayerRecord newRecord() {
    return {.localData = {.lotteryTime = now()}};
}

}  // namespace

void Storage::init() {
    // The game that holds the store makes the device id; a second one must not write its own over it.
    if (save().store.heldElsewhere()) rt::device::onlyReadId();
    std::string key = choosePlayerKey(root());
    if (key != save().playerKey) save().player.reset();
    save().playerKey = std::move(key);
}

const std::string& Storage::getCurrentId() {
    return save().playerKey;
}

void Storage::saveCurrentId(const std::string& id) {
    if (!isPlayerKey(id)) return rt::log("[Storage] {} names no player and is not stored", rt::clipped(id));
    // A key that the game stores names a record from the start, so that one which names none is a loss.
    if (!id.empty() && !recordOf(root(), id)) root()[id] = toJson(newRecord());
    write(root()[kCurrentIdKey], id);
    init();
}

bool Storage::flush() {
    Save& live = save();
    if (live.heldWrites > 0) {
        live.writeHeld = true;
        return false;
    }
    // Every save holds the settings, so that one without them is known for damage.
    if (!live.settings) live.settings = readSettings();
    root()[kSystemDataKey] = toJson(*live.settings);
    if (live.player) root()[live.playerKey] = toJson(*live.player);
    return live.store.flush();
}

Storage::OneWrite::OneWrite() {
    ++save().heldWrites;
}

Storage::OneWrite::~OneWrite() {
    Save& live = save();
    if (--live.heldWrites > 0) return;
    if (std::exchange(live.writeHeld, false)) flush();
    if (std::exchange(live.reportHeld, false)) reportHoldings();
}

const SystemData& Storage::getSystemData() {
    return settings();
}

void Storage::saveSystemData(std::string_view type, int value) {
    SystemData& live = settings();
    if (type == DataConstValue::SYSTEM_MUSIC) live.musicState = value;
    if (type == DataConstValue::SYSTEM_FIRST) live.first = 0;
    if (type == DataConstValue::SEVER_OPEN_MAXLEVEL) live.severOpenMaxLevel = value;
    if (type == DataConstValue::CLIENT_OPEN_MAXLEVEL) live.clientOpenMaxLevel = value;
    flush();
}

void Storage::saveSystemData(std::string_view type, const std::array<int, 3>& version) {
    if (type == DataConstValue::CURRENT_VERSION) settings().version = version;
    flush();
}

PlayerRecord& Storage::loadData() {
    auto& live = save().player;
    if (live) return *live;
    if (getCurrentId().empty()) init();
    if (const rt::Json& stored = rt::jsonMember(root(), getCurrentId()); stored.is_null()) {
        write(live, newRecord());
    } else {
        live = readPlayerRecord(stored);
        const rt::Json asRead = toJson(*live);
        logRepair("player record", withoutDroppedSnapshot(stored, *live, asRead), asRead);
    }
    return *live;
}

void Storage::saveData(const PlayerRecord& record) {
    write(loadData(), record);
}

void Storage::clear() {
    if (getCurrentId().empty()) init();
    save().player.reset();
    // Removed rather than set to null, which only damage leaves.
    root().erase(getCurrentId());
    flush();
}

void Storage::saveLevelData(LevelRecords records) {
    write(loadData().serverData.lvData, std::move(records));
}

void Storage::saveUserData(const UserData& attributes) {
    write(local().uData, attributes);
}

void Storage::saveFtueData(const std::vector<int>& finishedSteps) {
    write(local().uData.ftue, finishedSteps);
}

void Storage::saveBeiBao(const GiftPacks& bag) {
    write(local().libaodata, bag);
    reportHoldings();
}

void Storage::reportHoldings() {
    // Once for the whole action, when its write has landed.
    if (save().heldWrites > 0) {
        save().reportHeld = true;
        return;
    }
    const UserData& user = loadUserdata();
    online::MsgSender::saveUserDataToServer(
        user.cash, user.energy, {{"libao", toJson(local().libaodata)}, {"beibao", toJson(user.items)}});
}

void Storage::saveLastGameInfo(const LastGame& value) {
    write(local().lastGameInfo, value);
}

int Storage::getLastMapPage() {
    const int* page = std::get_if<int>(&getLastGameInfo());
    return page ? *page : 0;
}

void Storage::saveSysDate() {
    const rt::LocalTime today = rt::localTime();
    write(local().systemDate, Date{today.year, today.month, today.day});
}

void Storage::saveGiftData(const std::vector<GiftOffer>& offers) {
    write(local().giftData, offers);
}

void Storage::saveBlockData(bool passed) {
    write(local().passBlock, passed);
}

void Storage::saveFirstPay() {
    write(local().firstPay, true);
}

void Storage::saveCWPay() {
    write(local().cw, true);
}

double Storage::loadLotteryTime() {
    auto& time = local().lotteryTime;
    if (!time) time = now();
    return *time;
}

void Storage::saveLotteryTime(double time) {
    write(local().lotteryTime, time);
}

double Storage::getLastADTime() {
    if (!rt::jsonMember(root(), kAdTimeKey).is_number()) saveADTime(now());
    return foundation::realField(root(), kAdTimeKey);
}

void Storage::saveADTime(double time) {
    write(root()[kAdTimeKey], time);
}

std::string Storage::loadActiveBuyTimeStamp() {
    auto& stamp = local().activeBuyTimeStamp;
    if (!stamp) stamp = "-1";
    return *stamp;
}

void Storage::saveActiveBuyTimeStamp() {
    write(local().activeBuyTimeStamp, shop::TimeLimit::getInstance().getNowTimeStamp());
}

}  // namespace data
