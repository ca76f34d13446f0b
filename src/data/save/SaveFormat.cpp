#include "data/save/SaveFormat.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "foundation/TextOps.h"
#include "runtime/core/Log.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SafeJson.h"

namespace data {
namespace {

using foundation::arrayField;
using foundation::boolField;
using foundation::objectField;
using foundation::textField;
using rt::Json;
using rt::jsonMember;

/// The whole numbers that a field may hold.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// Play never leaves a balance, a count or a price below 0.
constexpr Range kAmount{.least = 0};
constexpr Range kPositive{.least = 1};
constexpr Range kStars{.least = 0, .most = 3};

/// Reads stored records. A field of the wrong type, or none, takes its default; a number that play never
/// leaves in its field makes the record damage, since what else of it is wrong cannot be told.
class Reader {
public:
    /// A reader that `tells` logs what it drops.
    explicit Reader(bool tells) : tells_(tells) {}

    std::optional<int> number(const Json& value, Range range = {}) {
        if (!value.is_number()) return std::nullopt;
        const auto whole = rt::wholeNumber(value, range.least, range.most);
        damaged_ = damaged_ || !whole;
        return whole ? std::optional(static_cast<int>(*whole)) : std::nullopt;
    }
    int number(const Json& record, std::string_view key, Range range, int fallback) {
        const Json* value = foundation::field(record, key);
        return value ? number(*value, range).value_or(fallback) : fallback;
    }

    bool tells() const { return tells_; }
    bool damaged() const { return damaged_; }

private:
    bool tells_;
    bool damaged_ = false;
};

/// A whole-number field under its stored key.
template <class Record>
struct IntKey {
    const char* key;
    int Record::*field;
    Range range = {};
};

constexpr IntKey<SystemData> kSystemKeys[] = {{"musicState", &SystemData::musicState},
                                              {"first", &SystemData::first},
                                              {"severOpenMaxLevel", &SystemData::severOpenMaxLevel},
                                              {"clientOpenMaxLevel", &SystemData::clientOpenMaxLevel}};

constexpr IntKey<UserData> kUserKeys[] = {{"cash", &UserData::cash, kAmount},
                                          {"coin", &UserData::coin},
                                          {"energy", &UserData::energy, kAmount},
                                          {"max_energy", &UserData::max_energy, kPositive},
                                          {"max_level", &UserData::max_level, kPositive},
                                          {"payed", &UserData::payed},
                                          {"sex", &UserData::sex},
                                          {"playing", &UserData::playing}};

constexpr IntKey<GiftOffer> kOfferKeys[] = {{"id", &GiftOffer::id},
                                            {"cost", &GiftOffer::cost, kAmount},
                                            {"lv", &GiftOffer::lv},
                                            {"grade", &GiftOffer::grade},
                                            {"value", &GiftOffer::value}};

template <class Record, std::size_t N>
Json writeInts(const Record& record, const IntKey<Record> (&keys)[N]) {
    Json stored;
    for (const auto& [key, field, range] : keys) stored[key] = record.*field;
    return stored;
}

template <class Record, std::size_t N>
Record readInts(Reader& reader, const Json& stored, const IntKey<Record> (&keys)[N], Record record = {}) {
    for (const auto& [key, field, range] : keys)
        record.*field = reader.number(stored, key, range, record.*field);
    return record;
}

/// An array of nothing but whole numbers.
std::optional<std::vector<int>> readNumbers(Reader& reader, const Json& stored) {
    if (!stored.is_array()) return std::nullopt;
    std::vector<int> numbers;
    for (const Json& entry : stored) {
        const auto number = reader.number(entry);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::array<int, 3>> readTriple(Reader& reader, const Json& stored) {
    const auto numbers = readNumbers(reader, stored);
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

GiftOffer readOffer(Reader& reader, const Json& stored) {
    GiftOffer offer = readInts(reader, stored, kOfferKeys);
    offer.hasShow = boolField(stored, "hasShow");
    offer.hasBuy = boolField(stored, "hasBuy");
    for (const Json& goods : arrayField(stored, "goods")) {
        if (const int id = reader.number(goods, "id", {}, 0))
            offer.goods.push_back({id, reader.number(goods, "num", kAmount, 0)});
    }
    return offer;
}

Json toJson(const LastGame& lastGame) {
    const auto* snapshot = std::get_if<LevelSnapshot>(&lastGame);
    return snapshot ? snapshot->toJson() : Json(std::get<int>(lastGame));
}

std::optional<LastGame> readLastGame(Reader& reader, const Json& stored) {
    if (stored.is_null()) return std::nullopt;
    if (const auto page = reader.number(stored)) return *page;
    std::string problem = "it names no level";
    if (auto snapshot = LevelSnapshot::read(stored, problem); snapshot && snapshot->selectLv > 0)
        return *snapshot;
    if (reader.tells()) rt::log("[Storage] the interrupted level is dropped: {}", problem);
    return kNoPage;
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

UserData readUser(Reader& reader, const Json& stored) {
    UserData user = readInts(reader, stored, kUserKeys);
    user.nk = textField(stored, "nk", user.nk);
    user.uid = textField(stored, "uid", user.uid);
    user.url = textField(stored, "url");
    const Json items = objectField(stored, "items");
    for (const auto& [key, count] : items.items()) {
        if (const int id = foundation::toInt(key))
            user.items.put(id, reader.number(count, kAmount).value_or(0));
    }
    user.nextRecoverTime = foundation::realField(stored, "nextRecoverTime", kNoRecovery);
    for (const Json& step : arrayField(stored, "ftue")) {
        if (const auto id = reader.number(step)) user.ftue.push_back(*id);
    }
    user.video = reader.number(jsonMember(stored, "video"));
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

void readGifts(Reader& reader, const Json& stored, LocalData& local) {
    for (const Json& entry : arrayField(stored, "giftData")) {
        // An offer that has lost its price would be free. The next day's refresh makes it again.
        if (const Json* cost = foundation::field(entry, "cost"); cost && cost->is_number())
            local.giftData.push_back(readOffer(reader, entry));
    }
    const Json bag = objectField(stored, "libaodata");
    for (const auto& [key, entry] : bag.items()) {
        GiftOffer pack = readOffer(reader, entry);
        pack.id = foundation::toInt(key, pack.id);
        if (entry.is_object()) local.libaodata.put(pack.id, pack);
    }
}

LocalData readLocal(Reader& reader, const Json& stored) {
    LocalData local;
    local.uData = readUser(reader, jsonMember(stored, "uData"));
    if (auto lastGame = readLastGame(reader, jsonMember(stored, "lastGameInfo")))
        local.lastGameInfo = std::move(*lastGame);
    if (const Json& time = jsonMember(stored, "lotteryTime"); time.is_number())
        local.lotteryTime = time.get<double>();
    readGifts(reader, stored, local);
    local.passBlock = boolField(stored, "passBlock");
    local.firstPay = boolField(stored, "firstPay");
    local.cw = boolField(stored, "cw");
    if (const auto date = readTriple(reader, jsonMember(stored, "systemDate"))) {
        local.systemDate = Date{(*date)[0], (*date)[1], (*date)[2]};
    }
    local.curPage = reader.number(jsonMember(stored, "curPage"));
    if (const Json& stamp = jsonMember(stored, "activeBuyTimeStamp"); stamp.is_string()) {
        local.activeBuyTimeStamp = stamp.get<std::string>();
    }
    return local;
}

Json asRead(Reader&, const Json& stored) {
    return stored;
}

/// An object with room for its members: growing one copies every member in depth.
Json objectFor(std::size_t members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

/// An object of distinct ids, made without the search that `operator[]` makes through all earlier keys.
template <class Value>
Json objectOfIds(const std::vector<int>& ids, Value value) {
    Json stored = objectFor(ids.size());
    for (const int id : ids) stored.get_ref<Json::object_t&>().emplace_back(std::to_string(id), value(id));
    return stored;
}

SystemData readSettings(Reader& reader, const Json& stored, SystemData defaults) {
    SystemData settings = readInts(reader, stored, kSystemKeys, defaults);
    settings.version = readTriple(reader, jsonMember(stored, "version")).value_or(defaults.version);
    return settings;
}

LevelRecords readLevels(Reader& reader, const Json& stored) {
    LevelRecords records;
    for (const auto& [key, entry] : stored.items()) {
        const int level = foundation::toInt(key);
        if (level < 1 || !entry.is_object()) continue;
        records[level] = {reader.number(entry, "score", kAmount, 0), reader.number(entry, "stars", kStars, 0),
                          reader.number(entry, "fail", {}, 0)};
    }
    return records;
}

PlayerRecord readRecord(Reader& reader, const Json& stored) {
    const Json& server = jsonMember(stored, "serverData");
    return {{readLevels(reader, jsonMember(server, "lvData")), reader.number(server, "block", {}, 0)},
            readLocal(reader, jsonMember(stored, "localData"))};
}

/// The bytes that a key and its value take in the store's text, written as read or as the game writes
/// it, whichever is larger; none when the value is damage.
template <class Read>
std::optional<std::size_t> bytesOf(const std::string& key, const Json& value, Read read) {
    Reader reader(false);
    const Json rewritten = read(reader, value);
    if (reader.damaged()) return std::nullopt;
    // The key as it is written, with its quotes and escapes, then a colon and a comma.
    constexpr std::size_t kColonAndComma = 2;
    return rt::toJsonText(Json(key)).size() + kColonAndComma +
           std::max(rt::toJsonText(value).size(), rt::toJsonText(rewritten).size());
}

bool hasTheShapeOfAPlayerRecord(const Json& record) {
    const Json& local = jsonMember(record, "localData");
    return jsonMember(record, "serverData").is_object() && local.is_object() &&
           jsonMember(local, "uData").is_object();
}

}  // namespace

bool isPlayerKey(std::string_view key) {
    return key != kCurrentIdKey && key != kSystemDataKey && key != kAdTimeKey;
}

std::optional<std::string> onlyPlayerKey(const Json& store) {
    std::optional<std::string> only;
    for (const auto& [key, value] : store.items()) {
        if (!isPlayerKey(key)) continue;
        if (only) return std::nullopt;
        only = key;
    }
    return only;
}

bool hasTheShapeOfASave(const Json& store) {
    const auto bytes = [](const std::string& key, const Json& value) -> std::optional<std::size_t> {
        if (key == kCurrentIdKey) return value.is_string() ? bytesOf(key, value, asRead) : std::nullopt;
        if (key == kAdTimeKey) return value.is_number() ? bytesOf(key, value, asRead) : std::nullopt;
        if (key == kSystemDataKey) {
            if (!value.is_object()) return std::nullopt;
            return bytesOf(key, value, [](Reader& reader, const Json& stored) {
                return toJson(readSettings(reader, stored, {}));
            });
        }
        if (!hasTheShapeOfAPlayerRecord(value)) return std::nullopt;
        return bytesOf(key, value,
                       [](Reader& reader, const Json& stored) { return toJson(readRecord(reader, stored)); });
    };
    if (!jsonMember(store, kSystemDataKey).is_object()) return false;
    // What loads must fit in a store again when the game writes it.
    std::size_t total = 2;
    for (const auto& [key, value] : store.items()) {
        const auto taken = bytes(key, value);
        if (!taken) return false;
        total += *taken;
    }
    return total <= rt::LocalStore::kMostBytes;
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
    return objectOfIds(goods.keys(), [&](int id) { return Json(goods.getOr(id)); });
}

Json toJson(const GiftPacks& bag) {
    if (bag.isEmpty()) return nullptr;
    return objectOfIds(bag.keys(), [&](int id) { return toJson(*bag.get(id)); });
}

SystemData readSystemData(const Json& stored, SystemData defaults) {
    Reader reader(true);
    return readSettings(reader, stored, defaults);
}

PlayerRecord readPlayerRecord(const Json& stored) {
    Reader reader(true);
    return readRecord(reader, stored);
}

LevelRecords readLevelRecords(const Json& stored) {
    Reader reader(true);
    return readLevels(reader, stored);
}

}  // namespace data
