/*
 * Checks where the board's pictures come from and how wall tiles are put together. The loading
 * tests place files in the download folder, start the load, advance the harness's clock and then
 * look at the textures and the log, since loading is not finished when startLoadGameRes returns.
 * The drawing test needs no files: it numbers the pieces and reads the numbers back from the
 * finished tile.
 */
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <algorithm>

#include "app/AssetsManager.h"
#include "data/DataManager.h"
#include "runtime/core/Files.h"
#include "runtime/display/AssetQueue.h"
#include "runtime/display/Texture.h"
#include "support/Harness.h"
#include "support/HugePicture.h"
#include "treasure/view/DrawFrameHelper.h"
#include "treasure/view/GameLumoRes.h"

namespace treasure {
namespace {

TEST(GameLumoRes, LoadsOnceAndPrefersADownloadedFrameList) {
    support::Harness harness;
    support::writeFile(
        harness.folders().storage / "DownloadRes/game_region/region.xml",
        R"(<TextureAtlas><SubTexture name="new" x="0" y="0" width="5" height="5"/></TextureAtlas>)");
    GameLumoRes& res = GameLumoRes::Instance();
    int calls = 0;
    res.startLoadGameRes([&] { ++calls; });
    // The callback has to wait for the load: it has not run after 0.45 seconds, but has after
    // another second.
    harness.advance(0.45);
    EXPECT_EQ(calls, 0);
    harness.advance(1);
    EXPECT_EQ(calls, 1);
    // "new" exists only in the downloaded list, while the other two come from resources loaded
    // beside it.
    EXPECT_TRUE(res.getTexture("new") && res.getTexture("132_1") && res.getBasicBlock(16));
    EXPECT_FALSE(app::AssetsManager::getInstance().isLoaded("MagicCube"));

    res.startLoadGameRes([&] { ++calls; });
    // All is loaded by now, so the callback runs inside the call, without any advance of the
    // clock.
    EXPECT_EQ(calls, 2);

    while (data::user().getMaxLevel() <= 30) data::user().setMaxLevel();
    // A maximum level above 30 adds a resource that was left out before, so a further call still
    // has something to load. It also takes an empty callback.
    res.startLoadGameRes({});
    harness.advance(1);
    EXPECT_TRUE(res.getArmature("MagicCube1"));
}

/// A shipped picture's first bytes, whose header claims a side of 30000 pixels.
std::string cutClaimingHugeSize() {
    std::string cut =
        rt::readFile(rt::applicationPath("android_res/gameRes/region.png")).value().substr(0, 64);
    // A PNG header keeps width and height as big-endian 32-bit numbers at bytes 16 and 20, and
    // 0x7530 is 30000. The length 4 is needed because the text begins with zero bytes, which would
    // otherwise end it at once.
    for (const int at : {16, 20}) cut.replace(at, 4, std::string("\x00\x00\x75\x30", 4));
    return cut;
}

// Picture and frame list have to be given up together: the downloaded list names only "new", so
// the shipped picture would lack "front/01" if that list were kept.
TEST(GameLumoRes, ARefusedDownloadedRegionPictureGivesWayToTheShippedAtlasWithOneLine) {
    const struct {
        std::function<std::string()> picture;
        const char* said;
    } cases[] = {{cutClaimingHugeSize, "region.png claims 30000 × 30000 pixels"},
                 {support::hugeGif, "region.png claims 8192 × 8192 pixels"},
                 {[] { return "no picture at all"; }, "region.png is damaged"}};
    for (const auto& [picture, said] : cases) {
        SCOPED_TRACE(said);
        support::Harness harness;
        const rt::Path folder = harness.folders().storage / "DownloadRes/game_region";
        support::writeFile(folder / "region.png", picture());
        // The downloaded frame list fits the downloaded picture alone.
        support::writeFile(
            folder / "region.xml",
            R"(<TextureAtlas><SubTexture name="new" x="0" y="0" width="5" height="5"/></TextureAtlas>)");
        // Drops what the harness logged while starting, so that the count below covers this load
        // alone.
        harness.log().clear();
        GameLumoRes& res = GameLumoRes::Instance();
        res.startLoadGameRes({});
        harness.advance(1);
        EXPECT_TRUE(app::AssetsManager::getInstance().getTextureAtlas("region"));
        EXPECT_TRUE(res.getTexture("front/01"));
        EXPECT_FALSE(res.getTexture("new"));
        std::vector<std::string> lines = harness.log();
        // Progress lines are expected and left out; the refusal itself may take one line only.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("loading "); });
        ASSERT_EQ(lines.size(), 1u) << fmt::format("{}", fmt::join(lines, "\n"));
        EXPECT_NE(lines.front().find(said), std::string::npos) << lines.front();
    }
}

TEST(GameLumoRes, ADownloadedRegionFileLargerThanAnyPictureOrFrameListIsNotRead) {
    // Sound files, laid out past the bound: a picture with trailing bytes, a frame list with trailing space.
    for (const bool paddedPicture : {true, false}) {
        support::Harness harness;
        const rt::Path folder = harness.folders().storage / "DownloadRes/game_region";
        support::writeFile(folder / "region.png",
                           rt::readFile(rt::applicationPath("android_res/gameRes/region.png")).value());
        std::string frameList =
            R"(<TextureAtlas><SubTexture name="new" x="0" y="0" width="5" height="5"/></TextureAtlas>)";
        // One byte over the bound is enough. Space after the root element is still valid XML, so
        // nothing but the size can rule this list out.
        if (!paddedPicture) frameList.resize(rt::AssetQueue::kMostFileBytes + 1, ' ');
        support::writeFile(folder / "region.xml", frameList);
        // The picture grows on disk, after it was written, and its list keeps its normal size.
        // Each pass therefore has one file that is too large.
        if (paddedPicture)
            std::filesystem::resize_file(folder / "region.png", rt::AssetQueue::kMostFileBytes + 1);
        harness.log().clear();
        GameLumoRes::Instance().startLoadGameRes({});
        harness.advance(1);
        EXPECT_FALSE(GameLumoRes::Instance().getTexture("new")) << paddedPicture;
        const std::vector<std::string> lines = harness.log();
        const std::string said =
            paddedPicture ? "region.png is missing, unreadable or too large" : "region.xml is no frame list";
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find(said) != std::string::npos;
        })) << fmt::format("{}", fmt::join(lines, "\n"));
    }
}

TEST(DrawFrameHelper, ATileFacesTheOpenCellsAroundIt) {
    // Each piece is filled with its own number, the inner ones plus 10.
    const auto numbered = [](std::uint32_t first) {
        DrawFrameHelper::Pieces pieces;
        // Index 0 stays empty: pieces are numbered from 1 to 9, line by line from the top left, so
        // a 0 read back means that nothing was drawn there.
        for (std::uint32_t i = 1; i < pieces.size(); ++i)
            pieces[i] = rt::Bitmap(15, 15, 0xFF000000 + first + i);
        return pieces;
    };
    const DrawFrameHelper frame(numbered(10), numbered(0));
    const CodeGrid map{
        {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 253, -1, 200, 255, 1, 1, 1, 1}, {1, 1, 1, 251, 1, 1, 1, 1, 1}};
    // In the bend at {1, 3}, the cell above and the -1 to the left are open, which gives the edges
    // 2 and 4 with corner 1 between them. The 255 to the right and the 251 below are walls, so
    // those sides get no edge. Only the diagonal cell between them is open, hence the inner piece
    // 11. Cells outside the map count as wall too, which makes the ring.
    const std::pair<Cell, std::array<std::uint32_t, 9>> cases[] = {
        {{1, 1}, {1, 2, 3, 4, 0, 6, 7, 8, 9}},     // an island
        {{-1, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 11}},  // the ring's corner
        {{3, 6}, {2, 2, 2, 0, 0, 0, 0, 0, 0}},     // the ring's side
        {{1, 3}, {1, 2, 2, 4, 0, 0, 4, 0, 11}},    // a bend
    };
    for (const auto& [cell, expected] : cases) {
        const rt::Bitmap tile = frame.drawWall(DrawFrameHelper::patternOf(map, cell));
        std::array<std::uint32_t, 9> found;
        // Samples the middle of each piece: they are 15 pixels wide and start 26 apart, so the
        // middles lie at 7, 33 and 59. The low byte holds the piece's number.
        for (int i = 0; i < 9; ++i) found[i] = tile.pixel(7 + i % 3 * 26, 7 + i / 3 * 26) & 0xFF;
        EXPECT_EQ(found, expected) << cell.line << "," << cell.row;
    }
}

}  // namespace
}  // namespace treasure
