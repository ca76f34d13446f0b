/*
 * Small art folders are written to a temporary place and baked, and the resulting pictures, tables
 * and packages are read back; the expander and the packer are also tried alone. Within a test the
 * output and cache folders persist from run to run, which is how the tests see what a second bake
 * reuses. Expected colours, positions and key values are worked out by hand from the sources
 * given.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "baker/Baker.h"
#include "baker/Expander.h"
#include "baker/Packer.h"
#include "baker/Pixels.h"

namespace baker {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        std::string name = testing::TempDir() + "baker-XXXXXX";
        // mkdtemp fills in the six X's in place, so it needs a writable string; each test thus
        // gets a folder of its own.
        root_ = mkdtemp(name.data());
        source("bake.json", "{}");
    }
    ~BakerTest() override { std::filesystem::remove_all(root_); }

    void source(const Path& name, const std::string& text) {
        // SVG text is wrapped in an outer element, so a test can put several pictures side by side
        // in one file.
        writeFile(root_ / "art" / name, name.extension() == ".svg" ? "<svg>" + text + "</svg>" : text);
    }
    // A shared part that pictures draw through its id: repainting it is an edit that reaches only
    // the pictures that use it.
    void paint(const std::string& colour) {
        source("parts/paint.svg",
               "<defs><rect id='square' width='4' height='4' fill='" + colour + "'/></defs>");
    }
    BakeReport run() { return bake({root_ / "art", root_ / "out", root_ / "cache"}); }
    Pixels baked(const std::string& name) { return Pixels::fromPng(readFile(root_ / "out/embedded" / name)); }

    Path root_;
};

TEST_F(BakerTest, WritesStraightAlphaWithColourBledIntoClearPixels) {
    paint("#f80");
    source("bitmaps/a.svg",
           "<svg data-name='a' width='8' height='4'><use href='#square' opacity='.2'/></svg>");
    run();
    // Opacity .2 gives alpha 51. The green of 136 becomes 27 when multiplied by it, and 27 * 255 /
    // 51 = 135 when divided back, hence not 136.
    EXPECT_EQ(baked("a.png").at(1, 1), (Rgba{255, 135, 0, 51}));
    // Just right of the 4 pixel square: fully clear, yet it carries the square's colour, so that
    // smoothing at the edge does not mix in black.
    EXPECT_EQ(baked("a.png").at(4, 1), (Rgba{255, 135, 0, 0}));
}

TEST_F(BakerTest, RedrawsOnlyWhatAnEditReachesAndRemovesWhatIsGone) {
    paint("red");
    source("atlas/ui/a.svg",
           "<svg data-name='a' width='4' height='4'><use href='#square'/></svg>"
           "<svg data-name='b' width='2' height='2'/>");
    source("bitmaps/c.svg", "<svg data-name='c' width='3' height='3'/>");
    EXPECT_EQ(run().picturesDrawn, 3);
    // Nothing has changed since the first run, so no file is touched.
    EXPECT_EQ(run().filesWritten, 0);

    paint("blue");
    std::filesystem::remove(root_ / "art/bitmaps/c.svg");
    const BakeReport report = run();
    // Only a uses the square; b shares its atlas but is not drawn again. The one file written is
    // the atlas sheet, and the removal of c.png does not count as a write.
    EXPECT_EQ(report.picturesDrawn, 1);
    EXPECT_EQ(report.filesWritten, 1);
    EXPECT_EQ(baked("ui.png").at(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_FALSE(std::filesystem::exists(root_ / "out/embedded/c.png"));
}

TEST_F(BakerTest, AFaultySourceFailsWithItsName) {
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"bitmaps/x.svg", "<svg data-name='a' width='4' height='4'><g></svg>", "line 1"},
        {"bitmaps/x.svg", "<svg data-name='a' width='4' height='4'><g fill='url(#lost)'/></svg>", "a: #lost"},
        {"bitmaps/x.svg", "<svg data-name='a' width='4'/>", "height"},
        {"bitmaps/x.svg", "<svg data-for='i in 1..2' data-name='a' width='4' height='4'/>",
         "another picture"},
        {"bitmaps/x.svg", "<svg data-name='a' width='${n+1}' height='4'/>", "\"n\""},
        {"armatures/p/x.json", R"({"A": {"bones": [{"name": "b", "picture": "lost"}]}})", "lost"},
        {"armatures/p/x.json", R"({"A": {"movements": {"1": {"duration": 1, "tracks": {"b": {}}}}}})",
         "no bone b"},
        {"glyphs.json", R"({"Blue": {"sheet": 1}})", "height"},
    };
    for (const auto& fault : cases) {
        source(fault.file, fault.text);
        // The message must name both the faulty file and the cause. In the row with a loop over
        // 1..2, for example, both rounds produce a picture named a.
        EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<std::runtime_error>(
                                        AllOf(HasSubstr(fault.file), HasSubstr(fault.message))));
        // Taken away again, or the next run could fail on this file instead of its own.
        std::filesystem::remove(root_ / "art" / fault.file);
    }
    source("bake.json", R"({"atlases": {"lost": {}}})");
    EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("atlas/lost")));
}

TEST_F(BakerTest, GlyphsKeepTheirGivenSizesAndStayInsideThem) {
    source("glyphs.json", R"({"Red": {"sheet": 3, "height": 40, "space": 9, "digits": [12,9,9,9,9,9,9,9,9,9],
                                    "characters": "关", "fill": "#f00", "stretch": 2, "spacing": 2}})");
    run();
    const Json table = readJson(root_ / "out/embedded/glyphs.json").at("Red");
    // Ten digits, the space and one further character. In each entry the numbers are left, top,
    // width and height.
    EXPECT_EQ(table.size(), 12);
    EXPECT_EQ(table.at(" ")[2], 9);
    EXPECT_EQ(table.at("关")[3], 40);
    ASSERT_EQ(table.at("0")[2], 12);

    const Pixels sheet = baked("fontSprite3.png");
    const int left = table["0"][0];
    // Half of the height of 40, so the samples cross the middle of the digit.
    const int middle = table["0"][1].get<int>() + 20;
    // The 0 is 12 wide: columns 0 and 11 are clear and column 2 is solid, so the stretched shape
    // stays inside its cell.
    EXPECT_EQ(sheet.at(left, middle).a, 0);
    EXPECT_EQ(sheet.at(left + 2, middle), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(sheet.at(left + 11, middle).a, 0);
}

TEST_F(BakerTest, AnAdditionExtendsAnArmatureAndItsBurstBecomesKeyedBones) {
    source("armatures/p/a.svg", "<svg data-name='dot' width='4' height='4'/>");
    source("armatures/p/a.json", R"({"A": {"bones": [{"name": "front"}], "movements": {"1": {"duration": 3}}},
        "+A": {"movements": {"1": {"bursts": [{"picture": "dot", "count": 1, "behind": "front", "start": 1,
                                               "angle": 0, "speed": 10, "gravity": 4}]}}}})");
    run();
    // The JSON begins after the first 8 bytes of the package. Reading it from a stream takes one
    // value and ignores what follows.
    std::istringstream package(readFile(root_ / "out/assets/p").substr(8));
    Json skeleton;
    package >> skeleton;
    const Json& armature = skeleton.at("armatures").at("A");
    // The bone from the base and one made for the single particle of the burst.
    ASSERT_EQ(armature.at("bones").size(), 2);
    // The particle lies behind front, so its bone is first in the list, and its name is looked up
    // there.
    const Json& tracks =
        armature.at("movements").at("1").at("tracks").at(armature["bones"][0].value("name", ""));
    // From frame 1 to frame 3 two frames pass: x = 10 * 2 = 20, and y = 4 * 2 * 2 / 2 = 8.
    EXPECT_EQ(tracks.at("x").back(), Json({3, 20}));
    EXPECT_EQ(tracks.at("y").back(), Json({3, 8}));
    // The particle shows no picture before frame 1 and none again from frame 3, where the movement
    // ends.
    EXPECT_EQ(tracks.at("picture"), Json::parse(R"([[0, ""], [1, "dot"], [3, ""]])"));
}

TEST(ExpanderTest, UnrollsLoopsTablesAndArithmetic) {
    Expander expander;
    // The tables have to be known before expansion, because the source loops over @sizes.
    expander.addTables(Json::parse(R"({"sizes": [{"name": "S", "n": 1}, {"name": "L", "n": 3}]})"));
    const Json source = Json::parse(R"({"a${s.name}": {"for": "s in @sizes",
      "list": [{"for": "i in 1..${s.n}", "if": "i % 2", "x": "${-2 * (i + 1) + 10 * sin(90)}", "id": "n${i}"}]}})");
    // S runs i = 1 and L runs 1 to 3, where i = 2 is dropped as even. For i = 1, x is -2 * 2 + 10
    // = 6, with sin taking degrees; for i = 3 it is -8 + 10 = 2. A value that is a single
    // expression becomes a number, while n${i} stays text.
    EXPECT_EQ(expander.expand(source), Json::parse(R"({"aS": {"list": [{"x": 6, "id": "n1"}]},
      "aL": {"list": [{"x": 6, "id": "n1"}, {"x": 2, "id": "n3"}]}})"));
}

TEST(PackerTest, PacksTightlyWithAGapBetweenFrames) {
    std::vector<Box> boxes;
    int area = 0;
    for (int i = 0; i < 120; ++i) {
        // Mixed but fixed sizes, from 10 up to at most 159 by 119, so each run packs the same
        // boxes.
        boxes.push_back({0, 0, 10 + i * 37 % 150, 10 + i * 53 % 110});
        area += boxes.back().width * boxes.back().height;
    }
    // Sets the position of each box in place and returns the size of the sheet, of which less than
    // a fifth of the boxes' area may be added as waste.
    const Box sheet = pack(boxes);
    EXPECT_LT(sheet.width * sheet.height, area * 1.2);
    for (const Box& a : boxes) {
        EXPECT_TRUE(a.x + a.width <= sheet.width && a.y + a.height <= sheet.height);
        // True when two boxes overlap or lie less than 2 pixels apart in both directions. A box is
        // near itself, so the expected count is 1, not 0.
        const auto near = [&](const Box& b) {
            return a.x < b.x + b.width + 2 && b.x < a.x + a.width + 2 && a.y < b.y + b.height + 2 &&
                   b.y < a.y + a.height + 2;
        };
        EXPECT_EQ(std::ranges::count_if(boxes, near), 1);
    }
}

}  // namespace
}  // namespace baker
