/*
 * Checks what the save file holds after each change and what a start makes of a sound, altered,
 * oversized or unwritable file. Changes go through the user, the level manager or the storage
 * functions; the run is then killed without a farewell and a new one loads, so the values read
 * afterwards have come from disk. Tests of damage edit the JSON of the save between a kill and the
 * next start, then compare the played values, the new lines of the log and the files beside the
 * save. The log runs on across starts, so its length is noted before a start whose lines are to be
 * counted.
 */
#include "data/save/Storage.h"

#include <regex>
#include <set>

#include "data/PlayerFixture.h"
#include "data/levels/LevelDataManager.h"
#include "data/tables/LotteryKit.h"
#include "runtime/core/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/store/LocalStore.h"

namespace data {
namespace {

using namespace testing;
using StorageTest = PlayerFixture;

/// Compares whatever the order of the keys.
nlohmann::json unordered(const rt::Json& value) {
    // Equality of nlohmann::json does not depend on the order in which keys were written, because
    // its objects are sorted maps. Going through the text moves the value into that type.
    return nlohmann::json::parse(value.dump());
}

/// How many lines of the log, from line `from` on, hold the text.
long linesFrom(support::Harness& harness, std::size_t from, std::string_view text) {
    // A line that holds the text twice counts once. `from` must not be past the end of the log;
    // callers take it from the log's size before a restart.
    return std::count_if(harness.log().begin() + static_cast<std::ptrdiff_t>(from), harness.log().end(),
                         [&](const std::string& line) { return line.find(text) != line.npos; });
}

// Built afresh from the same numbers on each call, so a test can save one snapshot and compare
// what comes back with another.
treasure::Snapshot interruptedLevel() {
    return {.counters = {.score = 1200, .move = 4},
            .selectLv = 7,
            .seed = 55,
            .data = treasure::CodeGrid(9, {1, 2, 4, 8, 16, -1, 1, 2, 4})};
}

TEST_F(StorageTest, AFirstStartStoresTheDefaultsUnderTheDeviceIdentity) {
    // The fixture's constructor has already run a whole load on a new folder, so the defaults are
    // on disk before the test does anything. Numbers and nulls are compared exactly: an added,
    // missing or renamed member fails the test.
    auto expected = nlohmann::json::parse(R"({
      "serverData": {"lvData": null, "block": 0},
      "localData": {
          "uData": {"cash": 0, "coin": 0, "energy": 10, "max_energy": 10, "max_level": 1, "nk": "It",
                    "payed": 0, "sex": 1, "playing": 0, "uid": "111111", "url": "", "nextRecoverTime": -1,
                    "items": {"139": 0, "129": 0, "135": 0, "138": 0, "130": 0, "1024": 0}},
          "lastGameInfo": 1, "giftData": [], "passBlock": false, "libaodata": null,
          "firstPay": false, "cw": false}})");
    // The lottery time starts as the time of the first start, which the harness fixes, so it is
    // filled in from there and not written into the text above.
    expected["localData"]["lotteryTime"] = support::Harness::kStartTime;

    EXPECT_THAT(Storage::getCurrentId(), MatchesRegex("A-[0-9a-f]{16}"));
    EXPECT_EQ(unordered(playerOnDisk()), expected);
    EXPECT_EQ(unordered(storeOnDisk()["systemData"]), nlohmann::json::parse(R"({"musicState": 1, "first": 1,
      "version": [100, 320, 1], "severOpenMaxLevel": 0, "clientOpenMaxLevel": 320})"));
}

TEST_F(StorageTest, EveryChangeSurvivesAKillRightAfterIt) {
    const GiftOffer offer{3, 18, 18, 1, 24, true, true, {{135, 3}, {139, 3}}};
    const auto levels = [] { return &LevelDataManager::getInstence(); };
    // All rows act on one player in this order, and some need the rows before them. "opened" takes
    // out the offer that "bag" put in, and "first pack" expects the second pack to be still
    // unpaid, so it has to come before "second pack".
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> holds;
    } cases[] = {
        {"gems", [] { user().setCash(7); }, [] { return user().getCurrentCash() == 7; }},
        {"lives", [] { user().setLife(3, false); }, [] { return user().getLife() == 7; }},
        {"recovery", [] { user().resetTimer(); }, [] { return user().getTimer() == 1500; }},
        {"level", [] { user().setMaxLevel(); }, [] { return user().getMaxLevel() == 2; }},
        {"goods", [] { user().setItems(15, 2); }, [] { return user().getUserItemCount(15) == 2; }},
        {"tutorial", [] { user().setFtueArray(4); }, [] { return user().getFtueArray() == std::vector{4}; }},
        {"bag", [&] { user().setBagPack(offer); }, [&] { return user().getBagPack().getOr(3) == offer; }},
        {"opened", [&] { user().removeBagPack(offer); }, [] { return user().getBagPack().isEmpty(); }},
        {"record", [&] { levels()->setSigleULevelData(1, 900, 2); },
         [&] { return levels()->getScoreByLevel(1) == 900 && levels()->getStarsByLevel(1) == 2; }},
        {"offers", [&] { Storage::saveGiftData({offer}); },
         [&] { return Storage::getGiftData() == std::vector{offer}; }},
        {"gate", [] { Storage::saveBlockData(true); }, Storage::getBlockData},
        {"first pack", Storage::saveFirstPay,
         [] { return Storage::loadFirstPay() && !Storage::loadCWPay(); }},
        {"second pack", Storage::saveCWPay, Storage::loadCWPay},
        {"date", Storage::saveSysDate,
         [] {
             // The month is one higher here than in the stamp "2026/2/10/12" of a later row, since
             // the two forms count months from different bases.
             return Storage::getSysDate() == Date{2026, 3, 10};
         }},
        {"page", [] { Storage::saveLastGameInfo(5); }, [] { return Storage::getLastMapPage() == 5; }},
        {"lottery", [] { LotteryKit::getInstance().setLotteryTime(); },
         [] { return !LotteryKit::getInstance().getLotteryAllow(); }},
        {"promotion", [] { Storage::saveADTime(12.5); }, [] { return Storage::getLastADTime() == 12.5; }},
        {"stamp", Storage::saveActiveBuyTimeStamp,
         [] { return Storage::loadActiveBuyTimeStamp() == "2026/2/10/12"; }},
        {"music", [] { Storage::saveSystemData("SYSTEM_MUSIC", 3); },
         [] { return Storage::getSystemData().musicState == 3; }},
        {"first", [] { Storage::saveSystemData("first", 5); },
         [] { return Storage::getSystemData().first == 0; }},
        {"limit", [] { Storage::saveSystemData("SEVER_OPEN_MAXLEVEL", 340); },
         [] { return Storage::getSystemData().severOpenMaxLevel == 340; }},
        {"version",
         [] {
             Storage::saveSystemData("version", std::array{100, 340, 2});
         },
         [] {
             return Storage::getSystemData().version == std::array{100, 340, 2};
         }},
    };
    for (const auto& [what, change, holds] : cases) {
        // The condition must fail beforehand, or the row would pass even if the change were never
        // stored.
        EXPECT_FALSE(holds()) << what;
        change();
        // Nothing is flushed by hand before the kill, so the change must have reached the disk
        // within its own call.
        killAndLoad();
        EXPECT_TRUE(holds()) << what;
    }
    EXPECT_FALSE(harness.logged("damaged"));
}

TEST_F(StorageTest, AnInterruptedLevelOutlivesTheMapsPageInMemory) {
    LastGameInfo::saveToStorage(interruptedLevel());
    killAndLoad();
    // The stored `lastGameInfo` is either a page number or an interrupted level, never both. While
    // it holds a level, the page reads as 0.
    EXPECT_EQ(Storage::getLastMapPage(), 0);

    // Storing a page replaces the level on disk, but the snapshot already loaded stays in memory
    // for this run. The next start finds the page alone and has no snapshot.
    Storage::saveLastGameInfo(1);
    ASSERT_TRUE(LastGameInfo::getSnapshot());
    EXPECT_EQ(LastGameInfo::getSnapshot()->toJson(), interruptedLevel().toJson());
    killAndLoad();
    EXPECT_FALSE(LastGameInfo::getSnapshot());
}

TEST_F(StorageTest, OneWriteHoldsAnActionsChangesForTheLastOfItsGuardsToEnd) {
    int writes = 0;
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([&](rt::WriteStep step) {
        // A write of the file passes through several steps; counting its Create step alone counts
        // whole writes. Returning true lets the step go on.
        writes += step == rt::WriteStep::Create;
        return true;
    });
    {
        const Storage::OneWrite outer;
        user().setCash(7);
        {
            const Storage::OneWrite inner;
            user().setItems(139, 2);
            Storage::saveBlockData(true);
        }
        // The inner guard has ended, yet the outer one still holds the writes back. Writing here
        // would put half of the action on disk.
        EXPECT_EQ(writes, 0) << "an inner guard writes nothing";
        user().setMaxLevel();
        EXPECT_EQ(writes, 0);
    }
    // Four changes made inside and between the two guards end up in a single write, and the reload
    // below finds all of them.
    EXPECT_EQ(writes, 1);
    killAndLoad();
    EXPECT_EQ(std::tuple(user().getCurrentCash(), user().getUserItemCount(139), Storage::getBlockData(),
                         user().getMaxLevel()),
              std::tuple(7, 2, true, 2));

    const struct {
        const char* what;
        std::function<void()> inside;
    } unchanged[] = {
        {"nothing stored", [] {}},
        {"the same values stored again", [] { user().setCash(0); }},
    };
    // `setCash` adds its argument to the gems, so `setCash(0)` leaves the 7 from above. The store
    // then equals what is on disk and the end of the guard writes nothing.
    for (const auto& [what, inside] : unchanged) {
        writes = 0;
        {
            const Storage::OneWrite guard;
            inside();
        }
        EXPECT_EQ(writes, 0) << what;
    }
}

TEST_F(StorageTest, AStoredPlayerKeyPicksAnotherRecordAndKeepsTheFirst) {
    user().setCash(9);
    Storage::saveCurrentId("guest");
    killAndLoad();
    // A key stored through this call gives a player of its own, with 0 gems, although the save
    // already had one record. A key edited into the file that names no record is treated
    // differently, as the tests further down show.
    EXPECT_EQ(Storage::getCurrentId(), "guest");
    EXPECT_EQ(user().getCurrentCash(), 0);

    Storage::saveCurrentId("");
    killAndLoad();
    // The first record was left as it was while the guest played, so its 9 gems are back.
    EXPECT_EQ(user().getCurrentCash(), 9);

    const std::string key = Storage::getCurrentId();
    // Player records lie at the top level of the store beside these members. Taking one of their
    // names as a player key would make the settings or a time pass for a player's record, so the
    // call leaves the current key as it is.
    for (const char* member : {"systemData", "currentID", "ADTime"}) {
        Storage::saveCurrentId(member);
        EXPECT_EQ(Storage::getCurrentId(), key) << member << " names no player";
    }
    killAndLoad();
    EXPECT_EQ(user().getCurrentCash(), 9);
    EXPECT_TRUE(storeOnDisk()["systemData"].contains("version"));
}

std::string upperCase(std::string text) {
    // The letter is taken as unsigned char because `std::toupper` is undefined for negative
    // values, which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

TEST_F(StorageTest, ADeviceIdThatNamesNoRecordGoesOnWithTheRecordOfTheSaveAndIsMended) {
    user().setMaxLevel(7);
    const rt::Json sound = storeOnDisk();
    const std::string key = Storage::getCurrentId();
    // The key is the device id behind a prefix of two characters, "A-".
    const std::string id = key.substr(2);
    const struct {
        const char* what;
        std::string inFiles;
        std::string storedKey;  ///< `currentID`
        std::string recordKey;
        bool logged;
    } cases[] = {
        {"empty files", "", "", key, true},
        {"another id", "fedcba9876543210\n", "", key, true},
        {"the id in upper case", upperCase(id) + "\n", "", key, false},
        {"empty files and a stored player key", "", key, key, true},
        {"the record's key in upper case", "", "", upperCase(key), true},
    };
    for (const auto& [what, inFiles, storedKey, recordKey, logged] : cases) {
        rt::Json store = sound;
        if (!storedKey.empty()) store["currentID"] = storedKey;
        // The record is copied to its new key before the old one is erased. Where both keys are
        // the same the erase is skipped, as it would remove the only record.
        store[recordKey] = sound[key];
        if (recordKey != key) store.erase(key);
        harness.kill();
        support::writeFile(saveFile(), store.dump());
        // The id and its backup get the same text, so the start cannot fall back on a backup left
        // over from the run before.
        for (const char* file : {"device-id", "device-id.bak"})
            support::writeFile(harness.folders().storage / file, inFiles);
        const std::size_t logFrom = harness.log().size();
        harness.start();
        load();
        EXPECT_EQ(user().getMaxLevel(), 7) << what;
        // The id comes back in lower case, whether it was read from files in upper case or taken
        // from a record's key in upper case.
        EXPECT_EQ(rt::device::id(), id) << what;
        // An id that differs from the record's key in case alone still names that record, so its
        // row expects no line.
        EXPECT_EQ(linesFrom(harness, logFrom, "names no record"), logged ? 1 : 0) << what;
        for (const char* file : {"device-id", "device-id.bak"}) {
            // Both sides are raised to upper case, so this check accepts a file that keeps its
            // letters in the case it had.
            EXPECT_EQ(upperCase(rt::readFile(rt::storagePath(file)).value()), upperCase(id + "\n")) << what;
        }
        killAndLoad();
        EXPECT_EQ(user().getMaxLevel(), 7) << what;
        // A start that took the player for a new one would add a record and make the store one
        // member larger.
        EXPECT_EQ(storeOnDisk().size(), store.size()) << what << ": no record is added";
    }
}

TEST_F(StorageTest, AStoredPlayerKeyThatNamesNoRecordGoesOnWithTheOneRecordOrSaysThatANewPlayerBegins) {
    user().setCash(777);
    user().setMaxLevel(7);
    const rt::Json sound = storeOnDisk();
    const std::string key = Storage::getCurrentId();
    const std::string device = "A-fedcba9876543210";
    // The rows follow one order of choice when the stored key names no record. The device's own
    // record comes first; failing that, the only record of the save; with several records and none
    // of them the device's, a new player begins, because nothing tells which one was played.
    const struct {
        const char* what;
        std::string storedKey;  ///< `currentID`, which names no record
        // Each gets a copy of the sound record beside the original. Empty means that the save has
        // one record.
        std::vector<std::string> otherRecords;
        const char* line;
        std::string played;  ///< the key of the record played from now on; empty for a new player
    } cases[] = {
        {"one record", "ghost", {}, "going on with its one record", key},
        {"one record, and a stored key longer than any line",
         std::string(100'000, 'g'),
         {},
         "its one record",
         key},
        {"one record, and a stored key of a line break and a terminal escape",
         "A-中\n文\x1b[31mx",
         {},
         "its one record",
         key},
        // The store's own members are no player's records, whatever the key names.
        {"one record, and a key that names the last advert's time", "ADTime", {}, "its one record", key},
        {"one record, and a key that names itself", "currentID", {}, "its one record", key},
        {"one record, and a key that names the settings", "systemData", {}, "its one record", key},
        {"several records", "ghost", {"guest"}, "a new player begins", ""},
        {"several records, and a key that names the settings",
         "systemData",
         {"guest"},
         "a new player begins",
         ""},
        {"several records, one the device's, and a key that names the settings",
         "systemData",
         {"guest", device},
         "going on with the device's",
         device},
        {"several records and no stored key", "", {"guest", "B-1"}, "a new player begins", ""},
    };
    // The rows' struct has no name, so the vector takes its element type from the array's
    // iterators. Parentheses are needed: with braces it would be a vector of the two pointers.
    std::vector rows(std::begin(cases), std::end(cases));
    // Whatever a key that names no record holds, the device's record is the player's when one is.
    const std::pair<const char*, std::string> keysOfNoRecord[] = {
        {"several records, one the device's, and a key of a space", " "},
        {"several records, one the device's, and its key with a space after it", device + " "},
        {"several records, one the device's, and a key of 10,000 letters", std::string(10'000, 'g')},
        {"several records, one the device's, and a key of a line break and an escape", "A-中\n文\x1b[31mx"},
        {"several records, one the device's, and another player's key", "ghost"},
    };
    for (const auto& [what, storedKey] : keysOfNoRecord)
        rows.push_back({what, storedKey, {"guest", device}, "going on with the device's", device});
    for (const auto& [what, storedKey, otherRecords, line, played] : rows) {
        rt::Json store = sound;
        store["currentID"] = storedKey;
        // With a time in the store, the key "ADTime" names a member that exists but is no player's
        // record. The odd value also shows later whether the start left the member alone.
        store["ADTime"] = 1.5e12;
        // Every record holds 777 gems and level 7, so a reading of 0 gems and level 1 can come
        // from a new player alone.
        for (const std::string& other : otherRecords) store[other] = sound[key];
        const bool onlyRecord = otherRecords.empty();
        harness.kill();
        support::writeFile(saveFile(), store.dump());
        // The backup gets the same text, so a start that fell back on it would meet the same key
        // and the same records.
        support::writeFile(rt::Path(saveFile()) += ".bak", store.dump());
        // The device's id is one that the original record does not belong to. Its record exists
        // just in the rows that list it among the others.
        support::writeFile(harness.folders().storage / "device-id", "fedcba9876543210\n");
        support::writeFile(harness.folders().storage / "device-id.bak", "fedcba9876543210\n");
        // The first start writes its choice down, so the second finds a key that names a record
        // and logs nothing about it.
        for (const int start : {1, 2}) {
            SCOPED_TRACE(testing::Message() << what << ", start " << start);
            const std::size_t logFrom = harness.log().size();
            harness.kill();
            harness.start();
            load();
            EXPECT_EQ(linesFrom(harness, logFrom, line), start == 1 ? 1 : 0);
            // Counting every line of the storage, not only the expected one, shows that the first
            // start gives one message and no second, different one.
            EXPECT_EQ(linesFrom(harness, logFrom, "[Storage]"), start == 1 ? 1 : 0);
            for (std::size_t at = logFrom; at < harness.log().size(); ++at) {
                // A key may be 100,000 letters long or hold a line break or an escape character. A
                // log line must stay short and in one piece whatever the key holds.
                EXPECT_LT(harness.log()[at].size(), 5000u) << "a line of the log quotes the key whole";
                EXPECT_EQ(harness.log()[at].find_first_of("\n\x1b"), std::string::npos) << harness.log()[at];
            }
            EXPECT_EQ(std::tuple(user().getCurrentCash(), user().getMaxLevel()),
                      played.empty() ? std::tuple(0, 1) : std::tuple(777, 7));
            const rt::Json onDisk = storeOnDisk();
            // Records that were not chosen stay in the save, even when a new player begins beside
            // them.
            for (const std::string& record : otherRecords) EXPECT_TRUE(onDisk.contains(record)) << record;
            EXPECT_EQ(onDisk["ADTime"], 1.5e12);
            EXPECT_TRUE(onDisk["systemData"].contains("version"));
            EXPECT_FALSE(rt::fileExists(saveFile().string() + ".damaged1")) << "nothing is set aside";
            if (!played.empty()) {
                // The key of the record played is stored in place of the one that named nothing.
                EXPECT_EQ(onDisk.value("currentID", ""), played);
            }
            if (onlyRecord) {
                EXPECT_EQ(onDisk.size(), store.size()) << "no record is added";
            }
        }
    }
}

/// A part of the game, made after the store, that holds the store's writes back for as long as it lives.
struct HeldWrites {
    // Holding begins when this object is made and would end with its destructor.
    Storage::OneWrite held;
};

TEST_F(StorageTest, WhatIsHeldBackWhenTheGameIsKilledNeverReachesTheDisk) {
    const rt::Json written = storeOnDisk();
    // The first use makes the object, so from here on the two changes below stay in memory.
    rt::scoped<HeldWrites>();
    user().setCash(7);
    user().setMaxLevel();
    harness.kill();
    // Ending the run must not let the guard write on its way out: the file is still the one from
    // before the changes.
    EXPECT_EQ(storeOnDisk(), written);
    harness.start();
    load();
    EXPECT_EQ(std::pair(user().getCurrentCash(), user().getMaxLevel()), std::pair(0, 1));
}

TEST_F(StorageTest, ASecondGameReadsTheFirstOnesDeviceIdAndNeverWritesOne) {
    const rt::Path id = rt::storagePath("device-id");
    const rt::Path copy = rt::storagePath("device-id.bak");
    harness.kill();
    std::filesystem::remove_all(harness.folders().storage);  // a first start of both
    // This store opens the save before the harness starts, so the run below is the second game on
    // the same folder.
    auto firstGame = std::make_unique<rt::LocalStore>(saveFile());
    harness.start();
    Storage::init();
    EXPECT_FALSE(rt::fileExists(id) || rt::fileExists(copy)) << "the second game made an id";
    // With no id file to read and none that it may make, the second game plays under a key that
    // does not carry the device's prefix.
    EXPECT_THAT(Storage::getCurrentId(), Not(StartsWith("A-")));

    support::writeFile(id, "0123456789abcdef\n");  // what the first game makes meanwhile
    support::writeFile(copy, "damaged");
    harness.kill();
    harness.start();
    // The running game has already settled its key, so a restart is needed to pick up the id
    // written meanwhile.
    Storage::init();
    EXPECT_EQ(Storage::getCurrentId(), "A-0123456789abcdef");
    EXPECT_EQ(rt::readFile(copy), "damaged") << "only the first game mends its id";

    // Giving up the first store makes the next start the first game, which may then replace the
    // damaged copy with the id.
    firstGame.reset();
    killAndLoad();
    EXPECT_EQ(Storage::getCurrentId(), "A-0123456789abcdef");
    EXPECT_EQ(rt::readFile(copy), "0123456789abcdef\n");
}

TEST_F(StorageTest, AbsentFieldsTakeTheirDefaultsAndTheRestIsKept) {
    // A null in a merge patch removes the member.
    startOnPatchedSave(rt::Json::parse(R"({
      "serverData": {"lvData": {"1": {"score": 500, "stars": 2}, "3": {"stars": 1}}, "block": null},
      "localData": {
          "uData": {"cash": 42, "energy": null, "max_level": 4, "max_energy": null, "nk": null,
                    "items": {"139": null, "129": 3}, "ftue": [1, 2], "nextRecoverTime": null},
          "lastGameInfo": {"selectLv": 3, "data": 7}, "giftData": [{"id": 1}, {"id": 2, "cost": 5}],
          "libaodata": null, "firstPay": true, "cw": null, "lotteryTime": null}})"));
    load();

    // An absent field costs the player nothing else: the fields that are there, such as 42 gems
    // and level 4, are read as usual. A field of a wrong type is a different matter and condemns
    // the whole file, as a later test shows.
    EXPECT_EQ(user().getCurrentCash(), 42);
    EXPECT_EQ(user().getMaxLevel(), 4);
    EXPECT_EQ(user().getLife(), 10);
    EXPECT_EQ(user().getMaxLives(), 10);
    EXPECT_EQ(user().getNickName(), "It");
    EXPECT_EQ(user().getUserItemCount(129), 3);
    EXPECT_EQ(user().getUserItemCount(139), 0);
    EXPECT_THAT(user().getFtueArray(), ElementsAre(1, 2));
    // Level 3 was stored without a score and reads as 0 points with its 1 star kept.
    EXPECT_EQ(Storage::loadLevelData(), (LevelRecords{{1, {500, 2}}, {3, {0, 1}}}));
    EXPECT_EQ(Storage::getLastMapPage(), kNoPage) << "the dropped level leaves no page, as any drop does";
    EXPECT_TRUE(harness.logged("the interrupted level is dropped"));
    ASSERT_EQ(Storage::getGiftData().size(), 1U) << "an offer without its price is dropped";
    EXPECT_EQ(Storage::getGiftData()[0].id, 2);
    EXPECT_TRUE(Storage::loadFirstPay());
    EXPECT_FALSE(Storage::loadCWPay());
    // The default for this time is the present moment, as on a first start, and not 0.
    EXPECT_EQ(Storage::loadLotteryTime(), rt::wallMillis());
    EXPECT_TRUE(harness.logged("take their defaults"));
    EXPECT_FALSE(harness.logged("cannot be read"));
}

/// A value of another type than `value`, one that the game never writes where it writes `value`.
rt::Json ofAnotherType(const rt::Json& value) {
    // A number or boolean becomes the text "777", which a lenient conversion would accept as a
    // number, and objects and arrays trade places because a loop would run over either. Reading
    // must look at the type itself to refuse them.
    switch (value.type()) {
        case rt::Json::value_t::string:
            return 777;
        case rt::Json::value_t::object:
            return rt::Json::array();
        case rt::Json::value_t::array:
            return rt::Json::object();
        case rt::Json::value_t::null:
            return true;
        default:  // numbers and booleans
            return "777";
    }
}

TEST_F(StorageTest, AFieldOfATypeThatTheGameNeverWritesThereIsDamageAndTheLastGoodCopyIsUsed) {
    // Every field that the game writes, and the two that it only reads.
    const GiftOffer offer{3, 18, 18, 1, 24, true, false, {{135, 3}}};
    user().setItems(139, 2);
    user().setFtueArray(4);
    user().resetTimer();
    user().setBagPack(offer);
    LevelDataManager::getInstence().setSigleULevelData(1, 900, 2);
    Storage::saveGiftData({offer});
    Storage::saveSysDate();
    Storage::saveActiveBuyTimeStamp();
    Storage::saveADTime(12.5);
    // Storing a key, even this one, puts the member `currentID` into the file, so that it is among
    // the places tried below.
    Storage::saveCurrentId("");
    startOnPatchedSave({{"localData", {{"curPage", 2}, {"uData", {{"video", 1}}}}}});
    load();
    user().setCash(9);  // the copy before this write is the last good one
    ASSERT_FALSE(harness.logged("cannot be read"));
    const rt::Json sound = storeOnDisk();
    const std::string soundText = rt::readFile(saveFile()).value();
    const std::string lastGood = rt::readFile(saveFile().string() + ".bak").value();

    std::set<std::string> places;
    // The flattened copy needs a name because `items()` refers to the object it was called on; a
    // temporary might be gone while the loop runs.
    const rt::Json leaves = sound.flatten();
    for (const auto& [leaf, value] : leaves.items()) {
        // Walking up from each leaf adds every object and array around it. For example,
        // /systemData/version/0 also gives /systemData/version and /systemData. The walk stops
        // before the root, and the set drops parents shared by several leaves.
        for (rt::Json::json_pointer at(leaf); !at.empty(); at.pop_back()) places.insert(at.to_string());
    }
    for (const std::string& place : places) {
        const rt::Json::json_pointer at(place);
        rt::Json store = sound;
        // The type is taken from the save itself and not from the flattened copy, in which an
        // empty object or array has become null.
        store[at] = ofAnotherType(sound[at]);
        harness.kill();
        support::writeFile(saveFile(), store.dump());
        const std::size_t logFrom = harness.log().size();
        harness.start();
        load();
        EXPECT_EQ(linesFrom(harness, logFrom, "Quillmarsh1.save cannot be read"), 1) << place;
        // The damaged file says 9 gems and the copy before it 0, so 0 shows which of them was
        // read.
        EXPECT_EQ(user().getCurrentCash(), 0) << place << ": the last good copy is played";
        EXPECT_EQ(user().getUserItemCount(139), 2) << place;
        harness.kill();
        // Both files are put back, since the run on the damaged save may have changed them. The
        // next place then starts from the same pair.
        support::writeFile(saveFile(), soundText);
        support::writeFile(saveFile().string() + ".bak", lastGood);
        harness.start();
    }
}

TEST_F(StorageTest, AStoreWithoutThePartsOfASaveIsDamageAndTheLastGoodCopyIsUsed) {
    user().setCash(9);
    // The file now has 9 gems and the first pack paid, its backup 9 gems and the pack unpaid. The
    // gems show that the player was kept; the pack tells which of the two files was read.
    Storage::saveFirstPay();  // the copy before this write is the last good one
    const rt::Json sound = storeOnDisk();
    const std::string lastGood = rt::readFile(saveFile().string() + ".bak").value();
    const std::string key = Storage::getCurrentId();
    // The return type is spelled out as a reference. Without it the lambda would return a copy,
    // and edits made through it would never reach the store.
    const auto attributes = [&](rt::Json& store) -> rt::Json& { return store[key]["localData"]["uData"]; };
    const auto levels = [&](rt::Json& store) -> rt::Json& { return store[key]["serverData"]["lvData"]; };
    // Offers that have nothing but a price, which the game writes out in full.
    const auto shortOffers = [&](rt::Json& store, int count) {
        rt::Json& offers = store[key]["localData"]["giftData"] = rt::Json::array();
        for (int offer = 0; offer < count; ++offer) offers.push_back({{"cost", 0}});
    };
    // A record of level 1 beside the game's own, under a key that the game never writes.
    const auto levelUnder = [&](std::string other) {
        // `other` is captured by copy because the returned function runs long after this call and
        // its parameter are gone.
        return [&, other](rt::Json& store) {
            levels(store)[other] = {{"level", 1}, {"score", 0}, {"stars", 0}};
        };
    };
    const struct {
        const char* what;
        std::function<void(rt::Json&)> change;
        // True expects the file to be set aside and the backup played; false expects the file to
        // be read as it stands.
        bool damage;
    } cases[] = {
        {"nothing in it", [](rt::Json& store) { store = rt::Json::object(); }, true},
        {"no settings", [](rt::Json& store) { store.erase("systemData"); }, true},
        {"settings of a number", [](rt::Json& store) { store["systemData"] = 1; }, true},
        {"a record of an array", [&](rt::Json& store) { store[key] = rt::Json::array(); }, true},
        {"a record of a number", [&](rt::Json& store) { store[key] = 7; }, true},
        {"a record of null", [&](rt::Json& store) { store[key] = nullptr; }, true},
        {"a record without its halves", [&](rt::Json& store) { store[key].erase("localData"); }, true},
        {"attributes of text", [&](rt::Json& store) { store[key]["localData"]["uData"] = "x"; }, true},
        {"a second record of a number", [](rt::Json& store) { store["guest"] = 2; }, true},
        {"a player key of a number", [](rt::Json& store) { store["currentID"] = 3; }, true},
        // A number that play never leaves in its place, and a key twice in one object.
        {"gems below 0", [&](rt::Json& store) { attributes(store)["cash"] = -1; }, true},
        {"gems of 2^64", [&](rt::Json& store) { attributes(store)["cash"] = 18446744073709551616.0; }, true},
        {"half a gem", [&](rt::Json& store) { attributes(store)["cash"] = 1.5; }, true},
        {"a life cap of 1e99", [&](rt::Json& store) { attributes(store)["max_energy"] = 1e99; }, true},
        {"level 0", [&](rt::Json& store) { attributes(store)["max_level"] = 0; }, true},
        {"goods below 0", [&](rt::Json& store) { attributes(store)["items"]["139"] = -1; }, true},
        {"four stars",
         [&](rt::Json& store) {
             levels(store)["3"] = {{"score", 5}, {"stars", 4}};
         },
         true},
        {"a score below 0",
         [&](rt::Json& store) {
             levels(store)["3"] = {{"score", -5}};
         },
         true},
        {"an offer below 0",
         [&](rt::Json& store) {
             store[key]["localData"]["giftData"] = {{{"id", 2}, {"cost", -9}}};
         },
         true},
        // A key that the game never writes, which could stand for a record that it does write.
        {"a level under a key of a leading zero", levelUnder("01"), true},
        {"a level under a key of a space", levelUnder(" 1"), true},
        {"a level under a key of a fraction", levelUnder("1.0"), true},
        {"a level under a key of a sign", levelUnder("+1"), true},
        {"a level under a key of a word", levelUnder("one"), true},
        {"a level whose key and number disagree",
         [&](rt::Json& store) {
             levels(store)["3"] = {{"level", 4}, {"score", 5}, {"stars", 1}};
         },
         true},
        {"goods under a key of a leading zero",
         [&](rt::Json& store) { attributes(store)["items"]["0139"] = 0; }, true},
        {"gems twice", [&](rt::Json& store) { attributes(store)["twin:cash"] = 777; }, true},
        {"the settings twice", [](rt::Json& store) { store["twin:systemData"] = store["systemData"]; }, true},
        // What the game writes back must be readable again.
        {"more offers than a store holds once written out in full",
         [&](rt::Json& store) { shortOffers(store, 60'000); }, true},
        {"offers that fit only beside a key counted short of its escapes",
         [&](rt::Json& store) {
             shortOffers(store, 9'000);
             // Another record under a key of control characters, each written as six, up to the bound.
             store[""] = store[key];
             // The copied record is already counted in this size, so what is left is room for its
             // longer key, less 16 bytes to spare.
             const std::size_t room = rt::LocalStore::kMostBytes - store.dump().size() - 16;
             store[std::string(room / 6, '\x01')] = store[""];
             store.erase("");
         },
         true},
        {"another record that the game keeps as it reads it, beside one that it writes out in full",
         [&](rt::Json& store) {
             shortOffers(store, 9'000);
             // A member that the game drops only from the records that it writes, up to the bound.
             store["guest"] = sound[key];
             // The 64 bytes held back cover the name, quotes and comma of the added member, so the
             // file itself stays within the bound.
             const std::size_t room = rt::LocalStore::kMostBytes - store.dump().size() - 64;
             store["guest"]["note"] = std::string(room, 'n');
         },
         true},
        {"the edges of the ranges",
         [&](rt::Json& store) {
             // These are the outermost values still accepted: no lives under a cap of 1, no goods,
             // the largest 32-bit score with three stars, and level 320 without points.
             attributes(store)["energy"] = 0;
             attributes(store)["max_energy"] = 1;
             attributes(store)["items"]["139"] = 0;
             levels(store)["3"] = {{"score", 2147483647}, {"stars", 3}};
             levels(store)["320"] = {{"level", 320}, {"score", 0}, {"stars", 0}};
         },
         false},
        // What a first start has written before the player is loaded, and the other keys of a save.
        {"the settings alone", [&](rt::Json& store) { store.erase(key); }, false},
        {"a player key and a promotion time",
         [](rt::Json& store) {
             store["currentID"] = "";
             store["ADTime"] = 12.5;
         },
         false},
    };
    // Files set aside are numbered on through all the rows and are not removed between them, so
    // this count goes up with damaged rows alone.
    int damaged = 0;
    for (const auto& [what, change, damage] : cases) {
        rt::Json store = sound;
        // The change works on a parsed store, where a second value under a key would replace the
        // first. A repeated key therefore goes in under a marked name and gets its real name in
        // the text.
        change(store);
        harness.kill();
        // A key named "twin:NAME" repeats NAME.
        const std::string text = std::regex_replace(store.dump(), std::regex("\"twin:"), "\"");
        support::writeFile(saveFile(), text);
        const std::size_t logFrom = harness.log().size();
        harness.start();
        load();
        // One kind of sound row has no player record at all, the settings alone. It is read
        // without complaint and begins a new player, with 0 gems and nothing paid.
        const bool newPlayer = !damage && !store.contains(key);
        EXPECT_EQ(user().getCurrentCash(), newPlayer ? 0 : 9) << what;
        EXPECT_EQ(Storage::loadFirstPay(), !damage && !newPlayer) << what;
        const auto lines = linesFrom(harness, logFrom, "Quillmarsh1.save cannot be read");
        EXPECT_EQ(lines, damage ? 1 : 0) << what;
        if (damage) {
            // The damaged text is kept byte for byte under its own number, not repaired or
            // shortened.
            EXPECT_EQ(rt::readFile(saveFile().string() + ".damaged" + std::to_string(++damaged)), text)
                << what;
        }
        user().setItems(15, 1);  // a write, which must not replace the last good copy with the damage
        killAndLoad();
        EXPECT_EQ(user().getCurrentCash(), newPlayer ? 0 : 9) << what;
        harness.kill();
        support::writeFile(saveFile(), sound.dump());
        support::writeFile(saveFile().string() + ".bak", lastGood);
        harness.start();
    }
}

TEST_F(StorageTest, AStoreOfTheMostBytesThatTheGameWritesLoadsAndOneByteMoreIsNeverWritten) {
    user().setCash(777);
    user().setMaxLevel(7);
    const auto bytesOnDisk = [&] { return std::filesystem::file_size(saveFile()); };
    const auto lengthen = [&](std::uintmax_t bytes) {
        // The nickname is lengthened in memory behind the setters' backs, and the flush then tries
        // to write it. Each 'x' needs no escape, so it adds exactly one byte to the file.
        Storage::loadUserdata().nk.append(bytes, 'x');
        return Storage::flush();
    };
    ASSERT_TRUE(lengthen(rt::LocalStore::kMostBytes - bytesOnDisk()));
    ASSERT_EQ(bytesOnDisk(), rt::LocalStore::kMostBytes);
    const std::string nickname = Storage::loadUserdata().nk;
    for (const bool oneMore : {false, true}) {
        SCOPED_TRACE(oneMore ? "a byte past the bound" : "at the bound");
        // The first round merely reloads the file at the bound. The second tries one byte more,
        // must be refused, and then finds the same file and the shorter nickname again.
        if (oneMore) {
            EXPECT_FALSE(lengthen(1));
        }
        killAndLoad();
        EXPECT_FALSE(harness.logged("cannot be read"));
        EXPECT_EQ(std::tuple(user().getCurrentCash(), user().getMaxLevel()), std::tuple(777, 7));
        EXPECT_EQ(user().getNickName().size(), nickname.size());
        EXPECT_EQ(bytesOnDisk(), rt::LocalStore::kMostBytes);
    }
}

TEST_F(StorageTest, NoValueOfAnyTypeInAnyPlaceStopsTheStart) {
    // The offer, the lives and the level record fill members that would otherwise be empty, which
    // gives more places to put junk into.
    user().setBagPack({.id = 1, .goods = {{15, 1}}});
    user().setLife(5, false);
    LevelDataManager::getInstence().setSigleULevelData(1, 900, 2);
    const rt::Json sound = storeOnDisk();
    std::set<std::string> places;
    const rt::Json leaves = sound.flatten();
    for (const auto& [leaf, value] : leaves.items()) {
        for (rt::Json::json_pointer at(leaf); !at.empty(); at.pop_back()) places.insert(at.to_string());
    }

    for (const std::string& place : places) {
        // Besides wrong types, two numbers are tried: -1e300 is far outside every integer type,
        // and -2147483648 is the lowest 32-bit int, whose negation overflows.
        for (const char* junk : {R"("x")", "[[]]", "-1e300", "-2147483648"}) {
            rt::Json store = sound;
            store[rt::Json::json_pointer(place)] = rt::Json::parse(junk);
            harness.kill();
            support::writeFile(saveFile(), store.dump());
            harness.start();
            // Set again after every start and before the load, whose writes are then refused.
            rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) {
                return false;
            });  // spares the disk
            ASSERT_NO_THROW(load()) << place << " = " << junk;
            // Whatever was read, play must begin from usable numbers: a level of at least 1, and
            // gems, lives and goods not below 0.
            EXPECT_GE(user().getMaxLevel(), 1) << place << " = " << junk;
            EXPECT_GE(std::min({user().getCurrentCash(), user().getLife(), user().getUserItemCount(139)}), 0)
                << place << " = " << junk;
        }
    }
}

TEST_F(StorageTest, PlayGoesOnFromMemoryWhileTheStoreCannotBeWritten) {
    user().setCash(5);
    bool writable = false;
    // The flag is captured by reference, so setting it later opens the store to writes without a
    // new interception.
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([&](rt::WriteStep) { return writable; });

    user().setCash(10);
    Storage::saveFirstPay();
    EXPECT_FALSE(Storage::flush());
    EXPECT_TRUE(Storage::loadFirstPay());
    // Memory has 5 + 10 = 15 gems by now, while the file still shows the last write that
    // succeeded.
    EXPECT_EQ(attributesOnDisk()["cash"], 5);
    EXPECT_TRUE(harness.logged("cannot write"));

    writable = true;
    // Any later change writes the whole store, so the gems and the payment that failed to reach
    // the disk before go along with these goods.
    user().setItems(15, 1);
    killAndLoad();
    EXPECT_EQ(user().getCurrentCash(), 15);
    EXPECT_TRUE(Storage::loadFirstPay());
}

TEST_F(StorageTest, PlayGoesOnFromMemoryWhenTheStoreCannotBeOpened) {
    harness.kill();
    std::filesystem::remove_all(harness.folders().storage);
    // A plain file where the folder should be keeps the store from being opened and the folder
    // from being made.
    support::writeFile(harness.folders().storage, "a file in the folder's place");
    harness.start();
    load();

    user().setCash(3);
    // The gems count in memory and show up in the data for the server, although nothing can be
    // stored.
    EXPECT_EQ(DataManager::getInstance().getNeedSaveToServerData()["cash"], 3);
    EXPECT_FALSE(Storage::flush());
    EXPECT_TRUE(harness.logged("cannot write"));
}

TEST_F(StorageTest, TheStartUpRequestCarriesTheStoredValuesBeforeThePlayerIsLoaded) {
    user().setCash(8);
    LevelDataManager::getInstence().setSigleULevelData(2, 700, 3);
    killAndStart();
    // Only the store is opened here, not the player, so the values below must come straight from
    // the saved record.
    Storage::init();
    // Comparing the text checks the order of the members too, and that each level carries its own
    // number beside its score and stars.
    EXPECT_EQ(DataManager::getInstance().getNeedSaveToServerData().dump(),
              R"({"exData":{},"cash":8,"energy":10,"lvData":{"2":{"level":2,"score":700,"stars":3}}})");
}

}  // namespace
}  // namespace data
