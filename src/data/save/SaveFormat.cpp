#include "data/save/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "runtime/core/Log.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SafeJson.h"

namespace data {
namespace {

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

/// Reads stored records. A field that is absent takes its default. One of a type that the game never writes
/// there, or a number that play never leaves in its field, makes the record damage, since what else of it
/// is wrong cannot be told.
class Reader {
public:
    /// Whether a value is of a type: one of `Json`'s `is_...` tests.
    using Is = bool (Json::*)() const noexcept;

    /// A reader that `tells` logs what it drops.
    explicit Reader(bool tells) : tells_(tells) {}

    /// The member, if present and of the type; one of another type is damage.
    const Json* member(const Json& record, std::string_view key, Is is) {
        const Json* value = foundation::field(record, key);
        if (!value || ((*value).*is)()) return value;
        damage();
        return nullptr;
    }

    /// A value that is there, such as an entry of an array: anything but a whole number in range is damage.
    std::optional<int> number(const Json& value, Range range = {}) {
        const auto whole = rt::wholeNumber(value, range.least, range.most);
        damaged_ = damaged_ || !whole;
        return whole ? std::optional(static_cast<int>(*whole)) : std::nullopt;
    }
    std::optional<int> number(const Json& record, std::string_view key, Range range = {}) {
        const Json* value = foundation::field(record, key);
        return value ? number(*value, range) : std::nullopt;
    }
    int number(const Json& record, std::string_view key, Range range, int fallback) {
        return number(record, key, range).value_or(fallback);
    }
    double real(const Json& record, std::string_view key, double fallback) {
        const Json* value = member(record, key, &Json::is_number);
        return value ? value->get<double>() : fallback;
    }
    bool flag(const Json& record, std::string_view key) {
        const Json* value = member(record, key, &Json::is_boolean);
        return value && value->get<bool>();
    }
    std::optional<std::string> text(const Json& record, std::string_view key) {
        const Json* value = member(record, key, &Json::is_string);
        return value ? std::optional(value->get<std::string>()) : std::nullopt;
    }
    /// An object, or the null that the game writes for one with nothing in it.
    const Json* object(const Json& record, std::string_view key, bool orNull = false) {
        const Json* value = foundation::field(record, key);
        if (value && orNull && value->is_null()) return nullptr;
        return member(record, key, &Json::is_object);
    }
    const Json* array(const Json& record, std::string_view key) {
        return member(record, key, &Json::is_array);
    }
    /// The number that a key of an object names, written as the game writes one: anything else is damage,
    /// since "01" or "1.0" beside "1" would stand for a record that the game writes under "1".
    std::optional<int> key(std::string_view key, Range range = {}) {
        int number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        const bool own =
            error == std::errc{} && end == key.data() + key.size() && std::to_string(number) == key;
        if (own && number >= range.least && number <= range.most) return number;
        damage();
        return std::nullopt;
    }
    /// An entry of an array or an object that the game writes as an object.
    const Json* entry(const Json& value) {
        if (value.is_object()) return &value;
        damage();
        return nullptr;
    }
    void damage() { damaged_ = true; }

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
std::optional<std::vector<int>> readNumbers(Reader& reader, const Json& record, std::string_view key) {
    const Json* stored = reader.array(record, key);
    if (!stored) return std::nullopt;
    std::vector<int> numbers;
    for (const Json& entry : *stored) {
        const auto number = reader.number(entry);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

/// The game writes a version and a date as three whole numbers, and nothing else.
std::optional<std::array<int, 3>> readTriple(Reader& reader, const Json& record, std::string_view key) {
    const auto numbers = readNumbers(reader, record, key);
    if (!numbers) return std::nullopt;
    if (numbers->size() != 3) {
        reader.damage();
        return std::nullopt;
    }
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
    offer.hasShow = reader.flag(stored, "hasShow");
    offer.hasBuy = reader.flag(stored, "hasBuy");
    const Json* list = reader.array(stored, "goods");
    if (!list) return offer;
    for (const Json& each : *list) {
        const Json* goods = reader.entry(each);
        if (!goods) continue;
        if (const int id = reader.number(*goods, "id", {}, 0))
            offer.goods.push_back({id, reader.number(*goods, "num", kAmount, 0)});
    }
    return offer;
}

Json toJson(const LastGame& lastGame) {
    const auto* snapshot = std::get_if<LevelSnapshot>(&lastGame);
    return snapshot ? snapshot->toJson() : Json(std::get<int>(lastGame));
}

/// A page, or an interrupted level, which is dropped with a line of its own when it does not read.
std::optional<LastGame> readLastGame(Reader& reader, const Json& record) {
    const Json* stored = foundation::field(record, "lastGameInfo");
    if (!stored) return std::nullopt;
    if (!stored->is_object()) return reader.number(*stored);
    std::string problem = "it names no level";
    if (auto snapshot = LevelSnapshot::read(*stored, problem); snapshot && snapshot->selectLv > 0)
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
    user.nk = reader.text(stored, "nk").value_or(user.nk);
    user.uid = reader.text(stored, "uid").value_or(user.uid);
    user.url = reader.text(stored, "url").value_or("");
    if (const Json* items = reader.object(stored, "items")) {
        for (const auto& [key, count] : items->items()) {
            if (const int id = reader.key(key).value_or(0))
                user.items.put(id, reader.number(count, kAmount).value_or(0));
        }
    }
    user.nextRecoverTime = reader.real(stored, "nextRecoverTime", kNoRecovery);
    user.ftue = readNumbers(reader, stored, "ftue").value_or(std::vector<int>{});
    user.video = reader.number(stored, "video");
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
    if (const Json* offers = reader.array(stored, "giftData")) {
        for (const Json& each : *offers) {
            const Json* entry = reader.entry(each);
            // An offer that has lost its price would be free. The next day's refresh makes it again.
            if (entry && entry->contains("cost")) local.giftData.push_back(readOffer(reader, *entry));
        }
    }
    const Json* bag = reader.object(stored, "libaodata", true);
    if (!bag) return;
    for (const auto& [key, each] : bag->items()) {
        const Json* entry = reader.entry(each);
        const std::optional<int> id = reader.key(key);
        if (!entry || !id) continue;
        GiftOffer pack = readOffer(reader, *entry);
        pack.id = *id;
        local.libaodata.put(pack.id, pack);
    }
}

LocalData readLocal(Reader& reader, const Json& stored) {
    LocalData local;
    local.uData = readUser(reader, jsonMember(stored, "uData"));
    if (auto lastGame = readLastGame(reader, stored)) local.lastGameInfo = std::move(*lastGame);
    if (const Json* time = reader.member(stored, "lotteryTime", &Json::is_number))
        local.lotteryTime = time->get<double>();
    readGifts(reader, stored, local);
    local.passBlock = reader.flag(stored, "passBlock");
    local.firstPay = reader.flag(stored, "firstPay");
    local.cw = reader.flag(stored, "cw");
    if (const auto date = readTriple(reader, stored, "systemDate")) {
        local.systemDate = Date{(*date)[0], (*date)[1], (*date)[2]};
    }
    local.curPage = reader.number(stored, "curPage");
    local.activeBuyTimeStamp = reader.text(stored, "activeBuyTimeStamp");
    return local;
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
    settings.version = readTriple(reader, stored, "version").value_or(defaults.version);
    return settings;
}

LevelRecords readLevels(Reader& reader, const Json& stored) {
    LevelRecords records;
    for (const auto& [key, each] : stored.items()) {
        const std::optional<int> level = reader.key(key, kPositive);
        const Json* entry = reader.entry(each);
        if (!level || !entry) continue;
        // The game writes the number beside its key; a record whose two disagree cannot be told apart.
        if (reader.number(*entry, "level").value_or(*level) != *level) reader.damage();
        records[*level] = {reader.number(*entry, "score", kAmount, 0),
                           reader.number(*entry, "stars", kStars, 0), reader.number(*entry, "fail", {}, 0)};
    }
    return records;
}

PlayerRecord readRecord(Reader& reader, const Json& stored) {
    const Json& server = jsonMember(stored, "serverData");
    const Json* levels = reader.object(server, "lvData", true);
    return {{levels ? readLevels(reader, *levels) : LevelRecords{}, reader.number(server, "block", {}, 0)},
            readLocal(reader, jsonMember(stored, "localData"))};
}

/// A value as read or as the game writes it, whichever takes more of the store's text; none when the value
/// is damage.
template <class Read>
std::optional<Json> largerOf(const Json& value, Read read) {
    Reader reader(false);
    Json rewritten = read(reader, value);
    if (reader.damaged()) return std::nullopt;
    if (rt::LocalStore::textOf(value).size() > rt::LocalStore::textOf(rewritten).size()) return value;
    return rewritten;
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
    const auto larger = [](const std::string& key, const Json& value) -> std::optional<Json> {
        if (key == kCurrentIdKey) return value.is_string() ? std::optional(value) : std::nullopt;
        if (key == kAdTimeKey) return value.is_number() ? std::optional(value) : std::nullopt;
        if (key == kSystemDataKey) {
            if (!value.is_object()) return std::nullopt;
            return largerOf(value, [](Reader& reader, const Json& stored) {
                return toJson(readSettings(reader, stored, {}));
            });
        }
        if (!hasTheShapeOfAPlayerRecord(value)) return std::nullopt;
        return largerOf(
            value, [](Reader& reader, const Json& stored) { return toJson(readRecord(reader, stored)); });
    };
    if (!jsonMember(store, kSystemDataKey).is_object()) return false;
    // What loads must fit in a store again when the game writes it, measured as the store measures a write.
    Json written = objectFor(store.size());
    for (const auto& [key, value] : store.items()) {
        auto taken = larger(key, value);
        if (!taken) return false;
        written.get_ref<Json::object_t&>().emplace_back(key, std::move(*taken));
    }
    return rt::LocalStore::fits(rt::LocalStore::textOf(written));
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
