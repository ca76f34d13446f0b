#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <span>

#include "app/MainValue.h"
#include "data/save/Storage.h"
#include "support/Bounded.h"
#include "support/GameHarness.h"

// A FIFO blocks whoever opens it for ever, so a game that opened one at any of its names would never start.
namespace {

/// Every name in the storage folder that the game reads or writes on its way into a level, with one of each
/// file's scratch names.
constexpr const char* kNames[] = {
    "Quillmarsh1.save.0123456789abcdef.part",
    "device-id.0123456789abcdef.part",
    "device-id.bak.0123456789abcdef.part",
    "infos_enUS.xml",
    "ftue.xml",
    "1.json",
    "DownloadRes/game_region/region.png",
    "DownloadRes/game_region/region.xml",
};
/// Those of them that a download writes, which the shipped copies stand in for.
constexpr std::span<const char* const> kDownloadedNames = std::span(kNames).subspan(3);

TEST(StrayFile, FifosAtEveryNameTheGameOpensNeitherBlockItNorLoseItsProgress) {
    support::GameHarness game({}, {.startAtOnce = false});
    for (const char* name : kNames) {
        const rt::Path path = game.folders().storage / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << name;
    }
    const auto entered = support::resultWithin(60, [&] {
        game.start();
        game.enterLevel(1);
        return "entered";
    });
    ASSERT_TRUE(entered) << "a FIFO blocked the game";
    EXPECT_EQ(app::mainValue().CURRENT_SCENE, app::MainValue::GAME_SCENE);
    const std::string id = data::Storage::getCurrentId();
    const std::string log = fmt::format("{}", fmt::join(game.log(), "\n"));
    const rt::Json save = rt::Json::parse(rt::readFile(game.folders().storage / "Quillmarsh1.save").value());
    EXPECT_TRUE(save.contains("systemData"));
    EXPECT_TRUE(save.contains(id)) << "the player's record is stored under the device id";
    EXPECT_EQ(rt::readFile(game.folders().storage / "device-id"), id.substr(2) + '\n');
    // A downloaded copy that is no file is passed over for the shipped one, with one line.
    for (const char* name : kDownloadedNames) {
        const std::string path = (game.folders().storage / name).string() + ' ';
        std::size_t lines = 0;
        for (std::size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << name << log;
    }
}

}  // namespace
