#include "data/save/SaveFormat.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "foundation/TextOps.h"
#include "runtime/core/Log.h"
#include "runtime/store/SafeJson.h"

namespace data {
namespace {

using foundation::arrayField;
using foundation::asInt;
using foundation::boolField;
using foundation::intField;
using foundation::objectField;
using foundation::textField;
using rt::Json;
using rt::jsonMember;

/// A whole-number field under its stored key.
template <class Record>
struct IntKey {
    const char* key;
    int Record::*field;
};

constexpr IntKey<SystemData> kSystemKeys[] = {{"musicState", &SystemData::musicState},
                                              {"first", &SystemData::first},
                                              {"severOpenMaxLevel", &SystemData::severOpenMaxLevel},
                                              {"clientOpenMaxLevel", &SystemData::clientOpenMaxLevel}};

constexpr IntKey<UserData> kUserKeys[] = {{"cash", &UserData::cash},
                                          {"coin", &UserData::coin},
                                          {"energy", &UserData::energy},
                                          {"max_energy", &UserData::max_energy},
                                          {"max_level", &UserData::max_level},
                                          {"payed", &UserData::payed},
                                          {"sex", &UserData::sex},
                                          {"playing", &UserData::playing}};

constexpr IntKey<GiftOffer> kOfferKeys[] = {{"id", &GiftOffer::id},
                                            {"cost", &GiftOffer::cost},
                                            {"lv", &GiftOffer::lv},
                                            {"grade", &GiftOffer::grade},
                                            {"value", &GiftOffer::value}};

constexpr int kMostStars = 3;

template <class Record, std::size_t N>
Json writeInts(const Record& record, const IntKey<Record> (&keys)[N]) {
    Json stored;
    for (const auto& [key, field] : keys) stored[key] = record.*field;
    return stored;
}

template <class Record, std::size_t N>
Record readInts(const Json& stored, const IntKey<Record> (&keys)[N], Record record = {}) {
    for (const auto& [key, field] : keys) record.*field = intField(stored, key, record.*field);
    return record;
}

/// Play never leaves a balance, a count or a price below 0, so such a value is damage.
int amount(int stored) {
    return std::max(stored, 0);
}

/// An array of nothing but whole numbers.
std::optional<std::vector<int>> readNumbers(const Json& stored) {
    if (!stored.is_array()) return std::nullopt;
    std::vector<int> numbers;
    for (const Json& entry : stored) {
        const auto number = asInt(entry);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::array<int, 3>> readTriple(const Json& stored) {
    const auto numbers = readNumbers(stored);
    if (!numbers || numbers->size() != 3) return std::nullopt;
    return std::array{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

Json toJson(const GiftOffer& offer) {
    Json stored = writeInts(offer, kOfferKeys);
    stored["hasShow"] = offer.hasShow;
    stored["hasBuy"] = offer.hasBuy;
    Json& goods = stored["goods"] = Json::array();
    for (const auto& [id, num] : offer.goods) goods.push_back({{"id", id}, {"num", num}});
    return stored;
}

GiftOffer readOffer(const Json& stored) {
    GiftOffer offer = readInts(stored, kOfferKeys);
    offer.hasShow = boolField(stored, "hasShow");
    offer.hasBuy = boolField(stored, "hasBuy");
    for (const Json& goods : arrayField(stored, "goods")) {
        if (const int id = intField(goods, "id")) offer.goods.push_back({id, amount(intField(goods, "num"))});
    }
    return offer;
}

Json toJson(const LastGame& lastGame) {
    const auto* snapshot = std::get_if<LevelSnapshot>(&lastGame);
    return snapshot ? snapshot->toJson() : Json(std::get<int>(lastGame));
}

std::optional<LastGame> readLastGame(const Json& stored) {
    if (stored.is_null()) return std::nullopt;
    if (const auto page = asInt(stored)) return *page;
    std::string problem = "it names no level";
    if (auto snapshot = LevelSnapshot::read(stored, problem); snapshot && snapshot->selectLv > 0)
        return *snapshot;
    rt::log("[Storage] the interrupted level is dropped: {}", problem);
    return std::nullopt;
}

Json toJson(const UserData& user) {
    Json stored = writeInts(user, kUserKeys);
    stored["nk"] = user.nk;
    stored["uid"] = user.uid;
    stored["url"] = user.url;
    stored["items"] = data::toJson(user.items);
    stored["nextRecoverTime"] = user.nextRecoverTime;
    if (!user.ftue.empty()) stored["ftue"] = user.ftue;
    if (user.video) stored["video"] = *user.video;
    return stored;
}

UserData readUser(const Json& stored) {
    UserData user = readInts(stored, kUserKeys);
    user.cash = amount(user.cash);
    user.energy = amount(user.energy);
    user.max_level = std::max(user.max_level, 1);
    if (user.max_energy < 1) user.max_energy = kLifeCap;
    user.nk = textField(stored, "nk", user.nk);
    user.uid = textField(stored, "uid", user.uid);
    user.url = textField(stored, "url");
    const Json items = objectField(stored, "items");
    for (const auto& [key, count] : items.items()) {
        if (const int id = foundation::toInt(key)) user.items.put(id, amount(asInt(count).value_or(0)));
    }
    user.nextRecoverTime = foundation::realField(stored, "nextRecoverTime", kNoRecovery);
    for (const Json& step : arrayField(stored, "ftue")) {
        if (const auto id = asInt(step)) user.ftue.push_back(*id);
    }
    user.video = asInt(jsonMember(stored, "video"));
    return user;
}

Json toJson(const LocalData& local) {
    Json stored;
    stored["uData"] = toJson(local.uData);
    stored["lastGameInfo"] = toJson(local.lastGameInfo);
    if (local.lotteryTime) stored["lotteryTime"] = *local.lotteryTime;
    Json& offers = stored["giftData"] = Json::array();
    for (const GiftOffer& offer : local.giftData) offers.push_back(toJson(offer));
    stored["passBlock"] = local.passBlock;
    stored["libaodata"] = data::toJson(local.libaodata);
    stored["firstPay"] = local.firstPay;
    stored["cw"] = local.cw;
    if (const auto& date = local.systemDate) stored["systemDate"] = {date->year, date->month, date->day};
    if (local.curPage) stored["curPage"] = *local.curPage;
    if (local.activeBuyTimeStamp) stored["activeBuyTimeStamp"] = *local.activeBuyTimeStamp;
    return stored;
}

void readGifts(const Json& stored, LocalData& local) {
    for (const Json& entry : arrayField(stored, "giftData")) {
        // An offer that has lost its price would be free. The next day's refresh makes it again.
        if (intField(entry, "cost", -1) >= 0) local.giftData.push_back(readOffer(entry));
    }
    const Json bag = objectField(stored, "libaodata");
    for (const auto& [key, entry] : bag.items()) {
        GiftOffer pack = readOffer(entry);
        pack.id = foundation::toInt(key, pack.id);
        if (entry.is_object()) local.libaodata.put(pack.id, pack);
    }
}

LocalData readLocal(const Json& stored) {
    LocalData local;
    local.uData = readUser(jsonMember(stored, "uData"));
    if (auto lastGame = readLastGame(jsonMember(stored, "lastGameInfo")))
        local.lastGameInfo = std::move(*lastGame);
    if (const Json& time = jsonMember(stored, "lotteryTime"); time.is_number())
        local.lotteryTime = time.get<double>();
    readGifts(stored, local);
    local.passBlock = boolField(stored, "passBlock");
    local.firstPay = boolField(stored, "firstPay");
    local.cw = boolField(stored, "cw");
    if (const auto date = readTriple(jsonMember(stored, "systemDate"))) {
        local.systemDate = Date{(*date)[0], (*date)[1], (*date)[2]};
    }
    local.curPage = asInt(jsonMember(stored, "curPage"));
    if (const Json& stamp = jsonMember(stored, "activeBuyTimeStamp"); stamp.is_string()) {
        local.activeBuyTimeStamp = stamp.get<std::string>();
    }
    return local;
}

/// An object with room for its members: growing one copies every member in depth.
Json objectFor(std::size_t members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

bool hasTheShapeOfAPlayerRecord(const Json& record) {
    const Json& local = jsonMember(record, "localData");
    return jsonMember(record, "serverData").is_object() && local.is_object() &&
           jsonMember(local, "uData").is_object();
}

}  // namespace

bool hasTheShapeOfASave(const Json& store) {
    const auto sound = [](const std::string& key, const Json& value) {
        if (key == kCurrentIdKey) return value.is_string();
        if (key == kAdTimeKey) return value.is_number();
        if (key == kSystemDataKey) return value.is_object();
        return hasTheShapeOfAPlayerRecord(value);
    };
    if (!jsonMember(store, kSystemDataKey).is_object()) return false;
    for (const auto& [key, value] : store.items()) {
        if (!sound(key, value)) return false;
    }
    return true;
}

Json toJson(const SystemData& settings) {
    Json stored = writeInts(settings, kSystemKeys);
    stored["version"] = settings.version;
    return stored;
}

Json toJson(const PlayerRecord& record) {
    Json stored = objectFor(2);
    stored["serverData"] = toJson(record.serverData);
    stored["localData"] = toJson(record.localData);
    return stored;
}

Json toJson(const ServerData& server) {
    Json stored = objectFor(2);
    stored["lvData"] = toJson(server.lvData);
    stored["block"] = server.block;
    return stored;
}

Json toJson(const LevelRecords& records) {
    if (records.empty()) return nullptr;
    Json stored = objectFor(records.size());
    for (const auto& [level, record] : records) {
        Json entry = objectFor(3);
        entry["level"] = level;
        entry["score"] = record.score;
        entry["stars"] = record.stars;
        // The levels are distinct, so the search that `operator[]` makes through all earlier keys is spared.
        stored.get_ref<Json::object_t&>().emplace_back(std::to_string(level), std::move(entry));
    }
    return stored;
}

Json toJson(const OwnedGoods& goods) {
    Json stored = Json::object();
    for (const int id : goods.keys()) stored[std::to_string(id)] = goods.getOr(id);
    return stored;
}

Json toJson(const GiftPacks& bag) {
    Json stored;
    for (const int id : bag.keys()) stored[std::to_string(id)] = toJson(*bag.get(id));
    return stored;
}

SystemData readSystemData(const Json& stored, SystemData defaults) {
    SystemData settings = readInts(stored, kSystemKeys, defaults);
    settings.version = readTriple(jsonMember(stored, "version")).value_or(defaults.version);
    return settings;
}

PlayerRecord readPlayerRecord(const Json& stored) {
    const Json& server = jsonMember(stored, "serverData");
    return {{readLevelRecords(jsonMember(server, "lvData")), intField(server, "block")},
            readLocal(jsonMember(stored, "localData"))};
}

LevelRecords readLevelRecords(const Json& stored) {
    LevelRecords records;
    for (const auto& [key, entry] : stored.items()) {
        const int level = foundation::toInt(key);
        if (level < 1 || !entry.is_object()) continue;
        records[level] = {amount(intField(entry, "score")),
                          std::clamp(intField(entry, "stars"), 0, kMostStars), intField(entry, "fail")};
    }
    return records;
}

}  // namespace data
