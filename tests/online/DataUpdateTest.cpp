/*
 * Starts the whole game against a loopback server that offers newer level data, then checks which
 * files are requested, which stay on disk, how many levels open and whether start-up still
 * finishes. A test scripts the getMobInfos reply through offer or offerEverything and may spoil a
 * resource; this has to happen before the start that is meant to see it. Results are read from the
 * server's request list, the storage folder, the log and mainValue. With no download 320 levels
 * are open, and with all offered ones 330. FailedUpdate runs one body over a table of mishaps.
 */
#include <fmt/core.h>

#include <set>

#include "app/Main.h"
#include "app/VQJ.h"
#include "app/load/LoadingManager.h"
#include "app/load/MainSeasonLoad.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "data/tables/ShopKit.h"
#include "meta/daily/DownNewVersionUI.h"
#include "online/OnlineTest.h"
#include "online/net/MsgSender.h"
#include "runtime/core/Clock.h"

namespace {

using app::mainValue;
using app::VersionTriple;
using loopback::Delivery;
using testing::ElementsAre;
using testing::IsEmpty;

// By default the server holds each file that offerEverything leads to. A test that wants a failure
// serves the same name again with another response, after this setup and before the start.
class DataUpdateTest : public OnlineTest {
protected:
    DataUpdateTest() {
        // Levels 321 to 330 lie above the 320 already open; 8 and 12 lie below and are asked for
        // only through verInfo. All carry the text of level 1, so their sizes are equal, which the
        // test of the download bound counts on.
        for (const int level : {8, 12, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330}) {
            server.serveResource(fmt::format("level/{}.json", level), {shipped("Level/1.json")});
        }
        std::string infos = shipped("res/xml/infos_enUS.xml");
        // Goes in just before the closing tag. The price of 99 later shows that the downloaded
        // table is in use. Without that tag, find gives npos and insert throws.
        infos.insert(infos.find("</shop>"), R"(<item id="5" count="2" icon="1" price="99" extra="0"/>)");
        server.serveResource("infos_enUS.xml", {infos});
        server.serveResource("ftue.xml", {"<ftue/>"});
    }

    std::string shipped(const char* name) { return rt::readFile(game.folders().application / name).value(); }
    // Takes JSON text rather than a built value, so that a test can offer any shape, even null or
    // a bare number.
    void offer(const std::string& update) { server.reply("getMobInfos", {{"update", Json::parse(update)}}); }
    // Leads to 13 files: ten for levels 321 to 330, the two XML tables, and level 12 from verInfo.
    // Level 325, also named there, is already among the new ones and is not fetched twice. The
    // version inside verInfo differs from the outer one so that a test can tell which of them is
    // stored.
    void offerEverything() {
        offer(
            R"({"version": [100, 330, 2], "verInfo": {"0": 325, "1": 12, "version": [100, 329, 7]}, "open_maxlv": 335})");
    }
    std::vector<std::string> fetched() const { return server.requests(Server::kResources); }
    /// Tracking starts in `init`, and nowhere else until the game is activated again.
    std::size_t inits() { return game.device().callsTo("analytics startTracking").size(); }

    /// Every file below the test's home, but for the save, the device id and the settings.
    std::set<std::string> downloads() {
        std::set<std::string> names;
        const rt::Path& storage = game.folders().storage;
        // The walk begins one folder above storage, so a file written beside it is found too. Its
        // name then starts with "../" and upsets the expected list. Directories are left out, so a
        // folder called 322.json does not count as a download.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(storage.parent_path())) {
            const std::string name = entry.path().lexically_relative(storage);
            const bool own = name.starts_with("Quillmarsh1") || name.starts_with("device-id") ||
                             name.ends_with("settings.json");
            if (entry.is_regular_file() && !own) names.insert(name);
        }
        return names;
    }
};

TEST_F(DataUpdateTest, FetchesOneFileAtATimeAndThenInitialises) {
    offerEverything();
    // The steps of start() are spelled out here because its plain awaitIo would return only after
    // the downloads, while this test has to look at the state between them.
    game.options().settings = settings.dump();
    game.start();
    game.awaitIo([&] {
        // Each written file logs one line, so after n lines at most n + 1 requests may have gone
        // out. With three files written, a fifth request would mean that two were under way
        // together.
        const auto asked = static_cast<int>(fetched().size());
        EXPECT_LE(asked, timesLogged("DynamicWriteComplete--- ") + 1);
        // The new levels must not open one by one: until init has run, the count has to stay at
        // 320.
        EXPECT_TRUE(app::Main::instance().hasInit || mainValue().GAME_OPENMAXLEVEL == 320);
        return app::Main::instance().hasInit;
    });
    EXPECT_EQ(downloads().size(), 13u);
    // This order is a rule that the mishap table below depends on: new levels upwards, then the
    // two tables, then the levels from verInfo.
    EXPECT_THAT(fetched(), ElementsAre("level/321.json", "level/322.json", "level/323.json", "level/324.json",
                                       "level/325.json", "level/326.json", "level/327.json", "level/328.json",
                                       "level/329.json", "level/330.json", "infos_enUS.xml", "ftue.xml",
                                       "level/12.json"));
    EXPECT_EQ(data::ShopKit::getShopById(5)->Price(), 99);
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 330);
    EXPECT_EQ(mainValue().Sever_OPENMAXMAP, 33);
    EXPECT_EQ(app::VQJ::gameVersion(), (VersionTriple{100, 330, 2}));
    // This is the version from inside verInfo; the offered one, ending in 330 and 2, is what
    // gameVersion returns.
    EXPECT_EQ(data::Storage::getSystemData().version, (VersionTriple{100, 329, 7}));
    EXPECT_EQ(data::Storage::getSystemData().severOpenMaxLevel, 335);
    game.toTitle();
    EXPECT_EQ(inits(), 1u);
}

TEST_F(DataUpdateTest, WithNothingToFetchItInitialisesAtOnceAndStoresNothing) {
    // The blocks in turn: no more levels than the game has; a lower first number, which outweighs
    // the larger ones after it; a third number above the game's 1 but no verInfo; a version too
    // short, with a string, or with a number beyond int; and two that are no objects. None may
    // store open_maxlv either, hence the 0 below.
    for (const char* block : {
             R"({"version": [100, 320, 1], "open_maxlv": 400})",
             R"({"version": [99, 400, 9], "verInfo": [8], "open_maxlv": 400})",
             R"({"version": [100, 330, 2], "open_maxlv": 400})",
             R"({"version": [100, 330]})",
             R"({"version": [100, "330", 1]})",
             R"({"version": [100, 1e30, 1]})",
             "null",
             "7",
         }) {
        offer(block);
        start();
        EXPECT_TRUE(app::Main::instance().hasInit) << block;
        EXPECT_FALSE(mainValue().game_hasnewVision) << block;
        EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 320) << block;
        EXPECT_EQ(data::Storage::getSystemData().severOpenMaxLevel, 0) << block;
    }
    // The request list adds up over all eight starts, so one check after the loop covers them.
    EXPECT_THAT(fetched(), IsEmpty());
}

TEST_F(DataUpdateTest, ANewerApplicationIsOnlyOffered) {
    // The first number, 101 against the game's 100, makes this an offer of a new application. The
    // 330 beside it must not start a download of levels.
    offer(R"({"version": [101, 330, 2]})");
    start();
    EXPECT_TRUE(app::Main::instance().hasInit && mainValue().game_hasnewVision);
    EXPECT_EQ(meta::DownNewVersionUI::versionStr(), "101.330.2");
    EXPECT_THAT(fetched(), IsEmpty());

    // The offer does not hold up the start; its panel is awaited only once the map is open.
    game.toMap();
    ASSERT_TRUE(game.waitForPanel<meta::DownNewVersionUI>());
    EXPECT_TRUE(game.find("有新的版本:101.330.2"));
}

TEST_F(DataUpdateTest, OnlyLevelNumbersBecomeFileNames) {
    // Of these entries only 8.0 counts, as level 8. Text, zero, negative numbers, fractions, null
    // and arrays are dropped, so "../x" cannot become a path. The third number, 2 against 1, is
    // what starts the update, although 310 is below 320: no new level is requested and the game's
    // version stays as it was.
    offer(R"({"version": [100, 310, 2], "verInfo": ["../x", 0, -3, 1.5, 8.0, null, [12], "12"]})");
    startToTitle();
    EXPECT_EQ(inits(), 1u);
    EXPECT_THAT(fetched(), ElementsAre("infos_enUS.xml", "ftue.xml", "level/8.json"));
    EXPECT_THAT(downloads(), ElementsAre("8.json", "ftue.xml", "infos_enUS.xml"));
    EXPECT_EQ(app::VQJ::gameVersion(), (VersionTriple{100, 320, 1})) << "fewer levels are refused";
    EXPECT_EQ(data::Storage::getSystemData().version, (VersionTriple{100, 320, 1}))
        << "there was none to store";
}

TEST_F(DataUpdateTest, AnAbsurdCountOpensOnlyWhatArrives) {
    // The count is the largest 32-bit int, so neither a sum with it nor a loop up to it is
    // harmless. The server has no level 331, the downloads end there, and what has arrived until
    // then is opened.
    offer(R"({"version": [100, 2147483647, 1]})");
    start();
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 330);
}

TEST_F(DataUpdateTest, ALateReplyComparesNoVersions) {
    server.neverAnswer("getMobInfos");
    game.options().settings = settings.dump();
    game.start();
    game.awaitIo([&] { return server.commands().size() == 1; });
    // Three seconds pass without an answer before the same command is sent again, this time with a
    // full offer waiting for it.
    game.jump(3);
    offerEverything();
    online::MsgSender::requestInfos();
    // Waiting for this line proves that the reply has come in; otherwise the missing "Dynamicload"
    // could just mean that the test looked too early.
    game.awaitIo([&] { return game.logged("receiveMsg"); });
    EXPECT_FALSE(game.logged("Dynamicload"));
    EXPECT_EQ(inits(), 1u);
}

TEST_F(DataUpdateTest, AFileThatCannotBeWrittenIsFetchedThreeTimes) {
    offerEverything();
    // A folder with the name of the file makes the write fail while the download itself succeeds.
    // After three tries the update ends: 323 is not requested, and 321, already written, stays
    // open.
    std::filesystem::create_directories(game.folders().storage / "322.json");
    start();
    EXPECT_THAT(fetched(),
                ElementsAre("level/321.json", "level/322.json", "level/322.json", "level/322.json"));
    EXPECT_THAT(downloads(), ElementsAre("321.json"));
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 321);
    EXPECT_EQ(inits(), 1u);
}

TEST_F(DataUpdateTest, TheDownloadsTogetherStayUnderTheirBoundAtEveryStart) {
    constexpr std::uintmax_t kBound = 64 << 20;
    const std::uintmax_t level = shipped("Level/1.json").size();
    // Left by earlier starts under other names, with room for two more levels; the save, beside them, does
    // not count.
    const rt::Path earlier = game.folders().storage / "9000.json";
    support::writeFile(earlier, "");
    // Sets the size without writing content. What is left is room for two files of the size of
    // level 1, so 321 and 322 fit and 323 would exceed the bound.
    std::filesystem::resize_file(earlier, kBound - 2 * level);
    // The second start meets the files stored by the first and must come to the same result. Log
    // lines and analytics calls add up over both starts, hence the comparisons with run.
    for (int run = 1; run <= 2; ++run) {
        offerEverything();
        startToTitle();
        EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 322);
        EXPECT_EQ(timesLogged("323.json is not stored: with it the downloaded files would take"), run);
        EXPECT_FALSE(std::filesystem::exists(game.folders().storage / "323.json"));
        EXPECT_EQ(inits(), static_cast<std::size_t>(run));
        game.quit();
    }
}

TEST_F(DataUpdateTest, ALinkAmongTheDownloadsTakesNoneOfTheirRoom) {
    // Never read as a download, so what it leads to, however large, leaves their room to them.
    const support::TempFolder elsewhere;
    const rt::Path large = elsewhere.path() / "large";
    support::writeFile(large, "");
    std::filesystem::resize_file(large, 64 << 20);
    // If the size behind the link counted, it would fill the whole bound of 64 << 20 bytes and
    // 321.json would already be refused.
    std::filesystem::create_symlink(large, game.folders().storage / "9000.json");
    offerEverything();
    startToTitle();
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 330);
    EXPECT_EQ(timesLogged("is not stored: with it the downloaded files would take"), 0);
}

TEST_F(DataUpdateTest, AStoredLevelIsReadUnderTheBoundOfEveryDataFile) {
    // With both downloads answered by 404, only the copies in storage can open a level.
    for (const int level : {321, 322}) server.serveResource(fmt::format("level/{}.json", level), {"", 404});
    support::writeFile(game.folders().storage / "321.json", shipped("Level/1.json"));
    std::string huge = shipped("Level/1.json");
    // Trailing spaces leave the JSON valid, so size is the one reason to refuse this file. The
    // count of open levels then ends at 321.
    huge.resize(17 << 20, ' ');
    support::writeFile(game.folders().storage / "322.json", huge);
    offer(R"({"version": [100, 330, 1]})");
    start();
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 321);
    EXPECT_EQ(timesLogged("322.json: missing, unreadable or too large"), 1);
}

/// The share of the screen that is black.
double blackShare(const rt::Bitmap& screen) {
    // A pixel is black if all three channels are below 16 of 255; a dark blue such as 0x000040 is
    // not.
    constexpr std::uint32_t kDarkest = 0x10;
    int black = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const std::uint32_t pixel = screen.pixel(x, y);
            black += (pixel >> 16 & 0xFF) < kDarkest && (pixel >> 8 & 0xFF) < kDarkest &&
                     (pixel & 0xFF) < kDarkest;
        }
    }
    // The cast comes before the division; with integers the result would be 0 for any screen that
    // is not wholly black.
    return static_cast<double>(black) / (screen.width() * screen.height());
}

TEST_F(DataUpdateTest, ATricklingServerHoldsTheTitleBackBoundedlyAndNeverLeavesTheWindowBlack) {
    constexpr double kStepSeconds = 0.5;
    constexpr double kLatestTitleSeconds = app::VQJ::kSplashSeconds + 10;
    constexpr std::string_view kGivenUp = "322.json has not arrived within";
    offerEverything();
    // Long enough to trickle on for the whole test, unless the game hangs up.
    server.serveResource("level/322.json", {std::string(8 << 10, ' '), 200, Delivery::Trickle});
    game.options().settings = settings.dump();
    game.start();
    game.awaitIo([&] { return server.trickled() > 0; });

    const auto titleShows = [&] {
        // There may be no loading screen yet, and then the title does not show.
        const auto* title = app::LoadingManager::getInstance().mainLoad();
        return title && title->startButton()->visible();
    };
    // The deadline ends the loop even if the title stays away; the expectation after it then
    // reports that.
    while (!titleShows() && rt::millis() < kLatestTitleSeconds * 1000) {
        // A byte arrives in every step, so the download is never idle.
        const std::size_t sent = server.trickled();
        // The second condition is needed: once the game has given up on the file no more bytes are
        // sent, and waiting for a further one would not end.
        game.awaitIo([&] { return server.trickled() > sent || game.logged(kGivenUp); });
        game.jump(kStepSeconds);
        ASSERT_LT(blackShare(game.screenshot()), 0.5) << "at " << rt::millis() << " ms";
    }
    EXPECT_TRUE(titleShows());
    EXPECT_TRUE(game.logged(kGivenUp));
    EXPECT_THAT(downloads(), ElementsAre("321.json"));
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, 321);
    game.awaitIo();  // the trickle has been dropped
    EXPECT_EQ(inits(), 1u);
}

// One way for a download to go wrong, with the state it must leave behind. The name becomes part
// of the test's name through PrintTo, so it has to be unique and made of letters, digits or
// underscores.
struct Mishap {
    const char* name;
    const char* file;
    loopback::Response response;
    // 320 plus the new levels that arrived before the mishap.
    int openLevels;
    // Also the number of requests before the failing one, since each earlier request leaves one
    // file.
    std::size_t filesKept;

    friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

class FailedUpdate : public DataUpdateTest, public testing::WithParamInterface<Mishap> {};

TEST_P(FailedUpdate, ReachesTheTitleAndLeavesASoundNextStart) {
    const Mishap& mishap = GetParam();
    offerEverything();
    server.serveResource(mishap.file, mishap.response);
    game.options().settings = settings.dump();
    game.start();
    // The failing request is number filesKept + 1, so this waits until the server has seen it.
    game.awaitIo([&] { return fetched().size() > mishap.filesKept; });
    if (mishap.response.delivery != Delivery::Silent) game.awaitIo();
    game.toTitle();
    EXPECT_EQ(inits(), 1u);
    // Nothing is requested after the file that failed.
    EXPECT_EQ(fetched().back(), mishap.file);
    EXPECT_EQ(downloads().size(), mishap.filesKept);
    EXPECT_EQ(mainValue().GAME_OPENMAXLEVEL, mishap.openLevels);

    // Leaves 4096 characters for quoted content and 100 for the text around it. A level of 1 MB or
    // a key of 100 KB must not end up whole in a log line.
    constexpr std::size_t kLongestLine = 4096 + 100;
    EXPECT_LT(std::ranges::max(game.log(), {}, &std::string::size).size(), kLongestLine);

    // With no host, the second start has only the kept files to work with. The message below would
    // show that one of them was unusable.
    settings["serverHost"] = "";
    startToTitle();
    EXPECT_FALSE(game.logged("using the shipped copy"));
}

/// A sound level file of 9 lines, with these keys put into it.
std::string levelWith(const rt::Json& keys) {
    rt::Json level = {{"data", std::vector(9, std::vector(9, 1))}, {"star1", 1}, {"star2", 2}, {"star3", 3}};
    // A merge patch replaces an array as a whole: 101 given lines take the place of the 9 and are
    // not added to them. An empty object changes nothing.
    level.merge_patch(keys);
    return level.dump();
}

// Spaces at the end keep JSON valid, so only the size is wrong. The target must not be below the
// length of the text, or resize would cut it.
std::string paddedTo(std::string text, std::size_t bytes) {
    text.resize(bytes, ' ');
    return text;
}

// The numbers follow from the download order. For a 404 on 323, levels 321 and 322 are there: 322
// open, 2 files. infos_enUS.xml is the 11th request and ftue.xml the 12th, so 10 or 11 files
// remain, and all 330 levels open even though the table after them failed.
INSTANTIATE_TEST_SUITE_P(
    Mishaps, FailedUpdate,
    testing::Values(
        Mishap{"NotFound", "level/323.json", {"", 404}, 322, 2},
        Mishap{"TooManyLines",
               "level/322.json",
               {levelWith({{"data", std::vector(101, std::vector(9, 1))}})},
               321,
               1},
        Mishap{"HugeLevel", "level/322.json", {paddedTo(levelWith(rt::Json::object()), 1 << 20)}, 321, 1},
        Mishap{"HugeUnsizedLevel",
               "level/322.json",
               {paddedTo(levelWith(rt::Json::object()), 1 << 20), 200, Delivery::Unsized},
               321,
               1},
        Mishap{"LongKeyInLevel",
               "level/322.json",
               {levelWith({{"dropdown", true}, {"random", {{std::string(100 << 10, 'k'), 1}}}})},
               321,
               1},
        Mishap{"Silence", "level/321.json", {.delivery = Delivery::Silent}, 320, 0},
        Mishap{"NoLevel", "level/322.json", {R"({"data": []})"}, 321, 1},
        Mishap{"CutBody", "ftue.xml", {"<ftue/>       ", 200, Delivery::Cut}, 330, 11},
        Mishap{"PageForInfos", "infos_enUS.xml", {"<html><body>Sign in</body></html>"}, 330, 10},
        Mishap{"PageForTutorial", "ftue.xml", {"<html><body>Sign in</body></html>"}, 330, 11}),
    testing::PrintToStringParamName());

}  // namespace

namespace {

/// A player who has reached the last level that the server opens.
class UpdatedLevelsTest : public OnlineTest {
protected:
    // The save is ten levels ahead of the 320 that are open without the server.
    UpdatedLevelsTest() : OnlineTest({.maxLevel = 330, .gems = 20}) {}
};

TEST_F(UpdatedLevelsTest, NewLevelsArePlayedFromTheirDownloadsAndProgressOutlivesARunWithoutThem) {
    for (int level = 321; level <= 330; ++level) {
        server.serveResource(fmt::format("level/{}.json", level),
                             {rt::readFile(game.folders().application / "Level/21.json").value()});
    }
    server.reply("getMobInfos", {{"update", Json::parse(R"({"version": [100, 330, 1]})")}});
    startToTitle();
    EXPECT_EQ(data::user().getMaxLevel(), 330);
    game.toMap();
    game.enterLevel(330);
    EXPECT_EQ(mainValue().SELECTED_LEVEL(), 330);

    // Without a host nothing beyond 320 opens, and the reported progress shrinks to that. It is
    // back at 330 once the host returns, so the lower value must not replace the saved one.
    settings["serverHost"] = "";
    startToTitle();
    EXPECT_EQ(data::user().getMaxLevel(), 320) << "only the server opens more";
    settings["serverHost"] = server.host();
    startToTitle();
    EXPECT_EQ(data::user().getMaxLevel(), 330);
}

}  // namespace
