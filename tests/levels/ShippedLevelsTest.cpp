/*
 * Checks the shipped levels as data and by playing them: they must match their sources, keep to
 * what the game can show, be winnable, and differ enough from one another. Most tests walk the
 * level files through forEachShipped, while the others start from the designs or the stored
 * replays. The helpers read a cell code as a base in the low byte with layers in the bits above.
 * No test depends on another having run.
 */
#include "levels/ShippedLevels.h"

#include <gmock/gmock.h>

#include <set>

#include "levelbot/Replay.h"
#include "levelsmith/LevelText.h"
#include "levelsmith/Replays.h"
#include "levelsmith/Symbols.h"

namespace levels {
namespace {

using namespace treasure;
using testing::AllOf, testing::Ge, testing::Le;

/// The codes on the board and in the refill table.
std::set<int> codesOf(const Level& level) {
    std::set<int> codes;
    for (const auto& line : level.data) codes.insert(line.begin(), line.end());
    // A "ball" entry is listed under the orb's code instead of entry.code(), so the checks on
    // codes see the orb as a piece.
    for (const RefillEntry& entry : level.random) codes.insert(entry.key == "ball" ? kOrbCode : entry.code());
    return codes;
}

// The grid is taken by value, so the caller's level stays as it was. A change that returns a bool
// gives a grid of ones and zeros.
template <class Change>
CodeGrid changed(CodeGrid grid, Change change) {
    for (auto& line : grid) std::ranges::transform(line, line.begin(), change);
    return grid;
}

bool isTreasure(int code) {
    return code == PetType || hasLayer(code, PetCageType);
}

/// Down through anything but walls; on a clear level also off a ledge to the left.
bool hasWayDown(const Level& level, int line, int row) {
    // An empty block counts as a wall type, yet pieces fall through it, so it is not solid here.
    const auto isSolid = [&](int l, int r) {
        return IsWallType(level.data[l][r]) && level.data[l][r] != EmptyBlockType;
    };
    // On the last line the cell itself decides, and there an empty block does not count as a way
    // out.
    if (line + 1 == std::ssize(level.data)) return !IsWallType(level.data[line][row]);
    if (!isSolid(line + 1, row)) return hasWayDown(level, line + 1, row);
    return !level.dropdown && row > 0 && !IsWallType(level.data[line][row - 1]) &&
           hasWayDown(level, line, row - 1);
}

TEST(ShippedLevels, AreWhatTheirSourcesBuild) {
    const auto designs = levelsmith::readDesigns(levelbot::contentFolder() / "levels-source");
    ASSERT_EQ(designs.size(), kLevels);
    EXPECT_EQ(levelbot::countLevels(levelbot::contentFolder() / "Level"), kLevels);
    for (const levelsmith::Design& design : designs) {
        const std::string text = levelbot::readText(shippedFile(design.number));
        // The goals are read from the shipped file itself, so no calibration is repeated. The test
        // compares the rest of the text and takes the goals as given.
        EXPECT_EQ(text, levelText(design, levelsmith::goalsOf(text)))
            << "run levelsmith for " << design.number;
    }
}

TEST(ShippedLevels, AreEasyAfterAHardOneAndWhenAPieceIsNew) {
    using levelsmith::Pace;
    // A piece is its code together with whether it is untinted, so one code seen both ways counts
    // as two pieces.
    std::set<std::pair<int, bool>> known;
    const auto meet = [&](char character) {
        const levelsmith::Symbol& symbol = levelsmith::symbolOf(character);
        known.emplace(symbol.code, symbol.tint == levelsmith::Tint::None);
    };
    Pace before = Pace::Normal;
    for (const levelsmith::Design& design :
         levelsmith::readDesigns(levelbot::contentFolder() / "levels-source")) {
        // The set only grows, so an unchanged size after the board and the drops means that
        // nothing in this level was new.
        const std::size_t knownBefore = known.size();
        for (const std::string& line : design.board) std::ranges::for_each(line, meet);
        for (const levelsmith::Drop& drop : design.drops) meet(drop.symbol);
        const bool isEasy = design.number <= levelbot::kLevelsPerRegion || design.pace == Pace::Easy;
        // A level that is not easy may neither follow a hard one nor bring a new piece: Hard then
        // Normal fails, while Hard, Easy, Normal passes if the last has nothing new. This needs
        // the designs in level order.
        EXPECT_TRUE(isEasy || (before != Pace::Hard && known.size() == knownBefore))
            << "level " << design.number;
        before = design.pace;
    }
}

TEST(ShippedLevels, KeepToWhatTheGameExpects) {
    forEachShipped([](int number, const Level& level) {
        EXPECT_EQ(level.level, number);
        const auto [one, two, three] = level.starScore;
        EXPECT_TRUE(0 < one && one < two && two < three);
        // Among the first fourteen levels, only the last is a refill level.
        if (number <= 14) {
            EXPECT_EQ(level.dropdown, number == 14);
        }
        // Both branches must have the same matcher type, so the plain zero for a clear level is
        // written as two bounds.
        EXPECT_THAT(level.move, level.dropdown ? AllOf(Ge(15), Le(75)) : AllOf(Ge(0), Le(0)));
        EXPECT_THAT(level.data.size(), AllOf(Ge(9), Le(level.dropdown ? 9 : 33)));
        EXPECT_LE(level.blockoff, level.dropdown ? 0 : 100);

        // The orb's pictures are loaded only from level 31 on, and glass has pictures only with these inside.
        for (const SuperItem& item : level.superitems) EXPECT_TRUE(number > 30 || item.id != kOrbCode);
        for (const int code : codesOf(level)) {
            EXPECT_TRUE(number > 30 || !hasLayer(code, BallType));
            const int base = baseOf(code);
            EXPECT_TRUE(!hasLayer(code, GlassType) || base == BombType || base == HorizontalType ||
                        base == KeyType);
        }
    });
}

TEST(ShippedLevels, HaveEnoughTreasuresEachWithAWayDown) {
    forEachShipped([](int, const Level& level) {
        const bool rains = level.refillEntry("pet") != nullptr;
        int treasures = 0;
        for (int line = 0; line < std::ssize(level.data); ++line) {
            for (int row = 0; row < DefaultScreenRow; ++row) {
                const int code = level.data[line][row];
                treasures += isTreasure(code);
                // If the refill can bring treasures, one may land in any cell that is no wall, so
                // all of those need a way down too.
                const bool mayHoldOne = isTreasure(code) || (rains && !IsWallType(code));
                EXPECT_TRUE(!mayHoldOne || hasWayDown(level, line, row)) << line << ',' << row;
            }
        }
        // Without treasures in the refill, the board has to hold as many as the goal asks for.
        EXPECT_TRUE(rains || level.securenum <= treasures);
    });
}

TEST(ShippedLevels, HaveAnOpeningMoveWhateverTheSeed) {
    forEachShipped([](int, Level level) {
        // A group that is left when every drawn colour is a stone does not depend on the seed.
        level.data = changed(
            level.data, [](int code) { return IsNormalType(code) || !isColoured(code) ? code : StoneType; });
        // Colours still to be drawn are stones by now, so the seed given here makes no difference.
        const levelbot::HeadlessGame game(std::make_shared<Level>(level), 0);
        // Taps on anything but a normal block don't count as an opening.
        EXPECT_TRUE(std::ranges::any_of(game.taps(), [&](const levelbot::Tap& tap) {
            return IsNormalType(level.data[tap.cell.line][tap.cell.row]);
        }));
    });
}

TEST(ShippedLevels, AreWonByTheirStoredReplays) {
    const auto replays =
        levelsmith::parseReplays(levelbot::readText(levelbot::contentFolder() / "levels-source/replays.txt"));
    ASSERT_EQ(replays.size(), kLevels);
    for (const auto& [number, replay] : replays) {
        const auto moves = levelbot::parseMoves(replay.moves);
        const auto game = playOut(shipped(number), replay.seed, levelbot::recording(moves, false));
        EXPECT_GT(game.stars, 0) << "level " << number;
        // The counts differ if the game ends before the recording does, so a replay may not carry
        // spare moves.
        EXPECT_EQ(game.moves.size(), moves.size()) << "level " << number;
    }
}

TEST(ShippedLevels, RepeatNoBoardAndFewOutlines) {
    std::set<CodeGrid> boards;
    std::map<CodeGrid, int> outlines;
    forEachShipped([&](int, const Level& level) {
        const auto withoutColour = [](int code) {
            // Setting the low five bits makes all colours and masks equal but keeps the layers: 1
            // becomes 31, and 0x102 becomes 0x11F. Boards that differ only in colour therefore
            // count as repeats.
            return isColoured(code) ? code | 31 : IsWallType(code) ? WallType : code;
        };
        EXPECT_TRUE(boards.insert(changed(level.data, withoutColour)).second);
        const CodeGrid outline = changed(level.data, IsWallType);
        // A board without walls equals the all-zero grid and is let off before it is counted. Any
        // other outline may serve at most eight levels.
        EXPECT_TRUE(outline == CodeGrid(outline.size()) || ++outlines[outline] <= 8);
    });
}

TEST(ShippedLevels, UseEveryKindOfLevelAndPiece) {
    int refill = 0, tall = 0, shares = 0, decorated = 0;
    std::set<int> bases, layers;
    forEachShipped([&](int, const Level& level) {
        refill += level.dropdown;
        tall += level.data.size() > 9;
        shares += level.blockoff > 0;
        decorated += !level.foreground.empty();
        for (const int code : codesOf(level)) {
            bases.insert(baseOf(code));
            // The shift keeps both layers in one number, so 0x501 stands for layer 1 with layer 5
            // above it.
            layers.insert(code >> 8);
        }
    });
    // Of 320 levels, 212 to 236 may be refill levels.
    EXPECT_NEAR(1.0 * refill / kLevels, 0.7, 0.04);
    // The share is of the clear levels alone: with 96 of them, 28 to 35 may be taller than nine
    // lines.
    EXPECT_NEAR(1.0 * tall / (kLevels - refill), 0.33, 0.04);
    EXPECT_GT(shares, 10);
    EXPECT_GT(decorated, 10);
    EXPECT_THAT(
        bases, testing::IsSupersetOf({129, 130, 131, 132, 133, 134, 136, 141, 203, 227, 240, 251, 253, 255}));
    EXPECT_THAT(layers, testing::IsSupersetOf({1, 2, 4, 5, 6, 8, 10, 11, 0x101, 0x102, 0x501}));
}

}  // namespace
}  // namespace levels
