/*
 * Checks reading and writing of level files, saved games and replays, including the messages for
 * bad input. Most tests start from a good JSON document, patch one part of it and look at the
 * value or the problem text that comes back. The ordered JSON type matters, because the refill
 * table keeps the order of its keys.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levelbot/Replay.h"
#include "treasure/rules/TestBoard.h"

namespace treasure {
namespace {

using Json = nlohmann::ordered_json;

// The keys of "random" are deliberately unsorted: a sorting JSON type would move "2" ahead of
// "pet". The three star values let a test add "starScore" and see which one wins.
constexpr const char* kLevel = R"({"data": [[1, 1, 1, 2, 4, 8, 0, 0, 0]], "dropdown": true, "move": 2,
    "star1": 90, "star2": 200, "star3": 300, "random": {"16": {"v": 1}, "pet": {"v": 0, "max": 2}, "2": {"v": 0}}})";

TEST(LevelFile, KeepsTheOrderOfItsRefillTableAndPrefersStarScore) {
    Json file = Json::parse(kLevel);
    file["starScore"] = {1, 2, 3};
    std::string problem;
    const Level level = Level::read(file, problem).value();
    EXPECT_THAT(level.starScore, testing::ElementsAre(1, 2, 3));
    ASSERT_EQ(level.random.size(), 3u);
    EXPECT_EQ(level.random[0].code(), 16);
    EXPECT_EQ(level.random[1].max, 2);
}

TEST(LevelFile, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data": null})", "\"data\" is missing"},
        {R"({"data": [[1, 2]]})", "line 0 of \"data\" does not hold 9"},
        {R"({"data": [[1, 1, 1, 1, 1, 1, 1, 1, 1.5]]})", "not a whole number"},
        {R"({"data": [[1, 1, 1, 1, 1, 1, 1, 1, 1e20]]})", "is outside"},
        {R"({"star2": null})", "\"star2\" is missing"},
        {R"({"starScore": [1]})", "3 thresholds"},
        {R"({"move": "9"})", "\"move\""},
        {R"({"random": null})", "no colour"},
        {R"({"random": {"16": {"v": 0}, "1026": {"v": 5}}})", "no colour"},
        {R"({"superitems": [3]})", "superitems"},
        {R"({"foreground": [{"n": 1}]})", "foreground"},
        {"[]", "not a JSON object"},
    };
    for (const auto& [patch, expected] : cases) {
        Json file = Json::parse(kLevel);
        // In a merge patch null removes a key, an object is merged member by member, and anything
        // else replaces the value. So {"data": null} gives a file without data, and "[]" replaces
        // the whole document. In the patch with "1026", key "2" keeps its weight of 0, so no plain
        // colour has a weight.
        file.merge_patch(Json::parse(patch));
        std::string problem;
        EXPECT_FALSE(Level::parse(file.dump(), problem)) << patch;
        EXPECT_THAT(problem, testing::HasSubstr(expected));
    }
}

TEST(LevelFile, ABoardOfMoreLinesThanItCanHoldIsRefusedInAFileAndInASnapshot) {
    // Tries the largest height that fits and the first one that does not. The limit is 100, as the
    // message below speaks of 101 lines.
    for (const int lines : {MostMapLines, MostMapLines + 1}) {
        Json file = Json::parse(kLevel);
        file["data"] = std::vector(lines, std::vector(9, 1));
        // Starts from a snapshot of a real board, so the replaced lines are the one thing that can
        // make it fail.
        Json snapshot = TestBoard(levelOf({{1}})).data.getGameData().toJson();
        snapshot["data"] = file["data"];
        const bool fits = lines <= MostMapLines;
        std::string fileProblem;
        std::string snapshotProblem;
        EXPECT_EQ(Level::parse(file.dump(), fileProblem).has_value(), fits) << fileProblem;
        EXPECT_EQ(Snapshot::read(snapshot, snapshotProblem).has_value(), fits) << snapshotProblem;
        // The two matchers have different types, so the first is given a common type that the
        // second can convert to.
        const auto said = fits ? testing::Matcher<std::string>(testing::IsEmpty())
                               : testing::HasSubstr("\"data\" holds 101 lines");
        EXPECT_THAT(fileProblem, said) << "the level file";
        EXPECT_THAT(snapshotProblem, said) << "the snapshot";
    }
}

TEST(Snapshot, KeepsTheTreasuresThatTheBoardDoesNotShow) {
    Level level = levelOf({{},
                           {},
                           {},
                           {},
                           {},
                           {PetType},
                           {EatPetType},
                           {133, 1, 1},
                           {133, 133, 133, 2, kChestCode + 2},
                           {255, 255, 255, 255, 255}});
    level.foreground = {{"front/01", 1, 10}};
    TestBoard game(level);
    game.play({7, 1});
    // This move goes straight to the engine, and the snapshot is taken before the turn is settled.
    // The resumed game has to settle and finish it.
    game.engine.tap({8, 3});
    Snapshot saved = game.data.getGameData();
    // An unsorted order, so that a reader which sorted the values would be noticed.
    saved.randomArr = {2, 1, 16, 4, 8};

    std::string problem;
    // Goes through text and back, so the check covers the written form and not just the JSON
    // object.
    const Snapshot read = Snapshot::read(Json::parse(saved.toJson().dump()), problem).value();
    EXPECT_EQ(read.randomArr, saved.randomArr);
    TestBoard resumed(level.withBoard(read.data));
    // The board is built from the saved lines first; the saved state is then loaded on top of it.
    resumed.data.intGameSaveData(read);
    EXPECT_EQ(resumed.data.counters(), game.data.counters());
    EXPECT_EQ(resumed.data.OriginConfig().foreground[0].y, 9);
    resumed.engine.settle();
    resumed.finish();
    resumed.play({4, 0}, BombType);
    // One treasure comes from the chest and one from the eater that the bomb hit.
    EXPECT_EQ(resumed.board.GetAllUnitByRealType(PetType).size(), 2u);
}

TEST(Snapshot, ADamagedOneIsRefused) {
    const Json good = TestBoard(levelOf({{1}})).data.getGameData().toJson();
    for (const char* patch :
         {"7", R"({"data": []})", R"({"score": -1})", R"({"heldTreasures": {"released": [[9, 0]]}})"}) {
        Json record = good;
        record.merge_patch(Json::parse(patch));
        std::string problem;
        EXPECT_FALSE(Snapshot::read(record, problem)) << patch;
    }
}

TEST(Replay, PrintsALineForTheSetUpAndForEachMove) {
    // The process id keeps test programs that run at the same time from sharing a file.
    const std::string path = testing::TempDir() + "replay-" + std::to_string(getpid()) + ".json";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // replay opens it.
    std::ofstream(path) << kLevel;
    std::stringstream out;
    levelbot::replay(levelbot::Arguments({path, "--seed", "3", "--moves", "0,4 139@0,7 0,0"}), out);
    EXPECT_THROW(levelbot::replay(levelbot::Arguments({path, "--moves", "0;4"}), out), levelbot::BadInput);
    std::ofstream(path) << "{";
    EXPECT_THROW(levelbot::replay(levelbot::Arguments({path}), out), levelbot::BadInput);
    std::filesystem::remove(path);

    std::vector<Json> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(Json::parse(line));
    // One line for the set-up and three for the moves. The two failing calls were given the same
    // stream, so this also shows that they printed nothing.
    ASSERT_EQ(lines.size(), 4u);
    // Empty cells, 0 in the level file, are printed as -1.
    EXPECT_EQ(lines[0]["board"].dump(), "[[1,1,1,2,4,8,-1,-1,-1]]");
    EXPECT_EQ(lines[1]["accepted"], false);
    EXPECT_EQ(lines[2]["accepted"], false);
    // The group of three gives 3 x 3 x 10 = 90; the other two amounts are added within the same
    // move.
    EXPECT_EQ(lines[3]["score"], 90 + 1000 + 100);
    EXPECT_EQ(lines[3]["move"], 2);
    EXPECT_EQ(lines[3]["result"], 4);
}

}  // namespace
}  // namespace treasure
