/*
 * Puts a shipped and a downloaded copy of one level into temporary folders and checks which one
 * LevelFile reads.
 */
#include "app/scene/LevelFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/core/Json.h"
#include "support/Harness.h"

namespace app {
namespace {

// The move count is the only difference between two such levels, so it tells which copy was read.
std::string levelWithMoves(int moves) {
    return rt::Json{{"data", std::vector(9, std::vector(9, 1))}, {"starScore", {1, 2, 3}}, {"move", moves}}
        .dump();
}

TEST(LevelFileTest, ADownloadedLevelWinsOnlyWhenItIsSound) {
    // One sound download, one cut off in mid-array and one with an empty board; the last two fall
    // back to the shipped 12 moves.
    const struct {
        std::string download;
        int moves;
    } cases[] = {{levelWithMoves(30), 30}, {R"({"data": [[1, )", 12}, {R"({"data": [], "move": 30})", 12}};
    for (const auto& [download, moves] : cases) {
        const support::TempFolder home;
        support::writeFile(home.path() / "app/Level/5.json", levelWithMoves(12));
        support::writeFile(home.path() / "store/5.json", download);
        const rt::Scope scope;
        rt::provide(rt::make<rt::Folders>(rt::Folders{home.path() / "app", home.path() / "store"}));

        const auto level = LevelFile::read(5);
        ASSERT_TRUE(level) << download;
        EXPECT_EQ(level->move, moves) << download;
        // Level 6 is in neither folder.
        EXPECT_FALSE(LevelFile::read(6));
    }
}

}  // namespace
}  // namespace app
