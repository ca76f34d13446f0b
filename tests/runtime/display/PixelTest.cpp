/*
 * Draws small scenes and checks the resulting pixels. Each test builds nodes under `root`, takes a
 * screenshot through the harness and compares single colours, the whole picture or the box around
 * whatever is not black. Most tests change the scene between screenshots, to see that filters,
 * flattened sprites and textures follow the change or rightly ignore it. Two tests go beyond
 * drawing, to the wrapping of text and to the loading of an asset queue over several frames.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "runtime/display/AssetQueue.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SystemText.h"
#include "support/Harness.h"

namespace rt {
namespace {

// Colours are packed as alpha, red, green and blue from the top byte down, so shifting by 16 gives
// red and by 8 green.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

/// A green square of 30 pixels in the middle of a red picture.
Ptr<Texture> greenFrame() {
    Bitmap sheet(50, 50, kRed);
    sheet.fillRect({10, 10, 30, 30}, kGreen);
    // Each region is relative to the one before, so the two offsets of 5 add up to the green
    // square at 10. The red around it would show if sampling reached past the frame.
    return Texture::fromBitmap(sheet)->subTexture({5, 5, 40, 40})->subTexture({5, 5, 30, 30});
}

/// The box around the pixels that are not black.
Rect inked(const Bitmap& picture) {
    // Stays empty until the first pixel that is not black, so a black picture gives an empty Rect
    // instead of a box that includes the origin.
    std::optional<Rect> box;
    for (double y = 0; y < picture.height(); ++y) {
        for (double x = 0; x < picture.width(); ++x) {
            if (picture.pixel(int(x), int(y)) != kBlack)
                box = box.value_or(Rect{x, y, 1, 1}).united({x, y, 1, 1});
        }
    }
    return box.value_or(Rect{});
}

class Pixels : public testing::Test {
protected:
    // Must come before `root`, which is added to the stage while the fixture is being built.
    support::Harness harness{{.width = 200, .height = 200}};
    Ptr<Sprite> root = stage().add<Sprite>();
};

TEST_F(Pixels, TransformsAlphaAndClipsNest) {
    root->setPosition(100, 20);
    root->setScale(2);
    root->setAlpha(0.5);
    const auto inner = root->add<Sprite>();
    inner->setRotation(std::numbers::pi / 2);
    inner->setAlpha(0.5);
    inner->add<Quad>(30, 10, 0xFF0000)->setPosition(5, 0);
    // The quarter turn takes the quad to x -10 to 0 and y 5 to 35. Doubled and moved by (100, 20),
    // that is x 80 to 100 and y 30 to 90.
    EXPECT_EQ(inked(harness.screenshot()), (Rect{80, 30, 20, 60}));
    // The two alphas multiply to 0.25, and a quarter of 255 is about 64.
    EXPECT_NEAR(harness.screenshot().pixel(90, 50) >> 16 & 0xFF, 64, 1);

    root->setClipRect(Rect{-5, 0, 100, 100});
    // The inner clip turns with its sprite: its 20 units of x limit the picture downwards, to y
    // 60. The outer one begins at -5, which is x 90 on the screen, and both apply together.
    inner->setClipRect(Rect{0, 0, 20, 100});
    EXPECT_EQ(inked(harness.screenshot()), (Rect{90, 30, 10, 30}));
}

TEST_F(Pixels, SlicesNeitherBleedNorShowSeamsAtAFractionalScale) {
    root->setScale(1.125);
    root->setPosition(3.3, 7.7);
    const auto frame = greenFrame();
    // The cuts are places in the frame and the edges places on the screen. The outer pieces keep
    // their sizes of 11 and 11.5, while the middle one stretches from 7.5 to 120.5.
    constexpr double kCuts[] = {0, 11, 18.5, 30};
    constexpr double kEdges[] = {0, 11, 131.5, 143};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = root->add<Image>(frame->subTexture(
                {kCuts[column], kCuts[row], kCuts[column + 1] - kCuts[column], kCuts[row + 1] - kCuts[row]}));
            slice->setPosition(kEdges[column], kEdges[row]);
            slice->setWidth(kEdges[column + 1] - kEdges[column]);
            slice->setHeight(kEdges[row + 1] - kEdges[row]);
        }
    }
    // One plain green rectangle on black is the whole expectation: a red pixel would be bleeding
    // from the sheet, a black one inside it a seam.
    Bitmap expected(200, 200, kBlack);
    expected.fillRect(root->bounds(), kGreen);
    EXPECT_TRUE(harness.screenshot() == expected);
    // The nine slices share one underlying texture and are to be drawn in a single call.
    EXPECT_EQ(harness.drawCalls(), 1);
}

TEST_F(Pixels, SamplingIsSmoothOrNearest) {
    Bitmap pair(2, 1, kRed);
    pair.setPixel(1, 0, kGreen);
    const auto texture = Texture::fromBitmap(pair);
    // The two pixels become 100 × 50, so their border lies at x 50. The second image, one unit
    // lower, starts at y 50.
    root->setScale(50);
    root->add<Image>(texture)->setSmoothing(false);
    root->add<Image>(texture)->setY(1);
    const Bitmap picture = harness.screenshot();
    // Close to the border, nearest sampling must still give pure red, whereas the smooth image is
    // an even mix of red and green there.
    EXPECT_EQ(picture.pixel(48, 25), kRed);
    EXPECT_NEAR(picture.pixel(50, 75) >> 8 & 0xFF, 128, 4);
}

TEST_F(Pixels, FiltersFollowTheirContentAndSettings) {
    const auto quad = root->add<Quad>(40, 40, 0xFF0000);
    root->setPosition(50, 50);
    const auto colors = make<ColorMatrixFilter>();
    colors->adjustSaturation(-1);
    root->setFilter(colors);
    // Without saturation, red becomes the grey of its brightness, 0.299 × 255, or 4C; green gives
    // 0.587 × 255, or 96.
    EXPECT_EQ(harness.screenshot().pixel(70, 70), 0xFF4C4C4C);
    // Only the content changes here, not the filter, so a filtered picture kept from before would
    // still show the old grey.
    quad->setColor(0x00FF00);
    EXPECT_EQ(harness.screenshot().pixel(70, 70), 0xFF969696);
    colors->reset();
    // Two thirds of a half turn, or 120 degrees, take green back to red. The reset has to come
    // first, or the colour would still be grey.
    colors->adjustHue(-2.0 / 3);
    EXPECT_EQ(harness.screenshot().pixel(70, 70), kRed);

    root->setFilter(make<BlurFilter>(6, 0));
    const Bitmap blurred = harness.screenshot();
    // The blur adds 6 pixels on the left and on the right, so 40 becomes 52. Its vertical strength
    // of 0 leaves the height alone.
    EXPECT_EQ(inked(blurred), (Rect{44, 50, 52, 40}));
    EXPECT_EQ(blurred.pixel(70, 70), kGreen);
    EXPECT_NEAR(blurred.pixel(50, 70) >> 8 & 0xFF, 146, 3);
}

TEST_F(Pixels, AFlattenedSpriteMovesButKeepsItsLookUntilFlattenedAgain) {
    const auto quad = root->add<Quad>(10, 10);
    root->flatten();
    harness.screenshot();
    // A change inside the flattened sprite must stay unseen until it is flattened again, while
    // moving the sprite itself takes effect at once.
    quad->setX(50);
    root->setY(30);
    EXPECT_EQ(inked(harness.screenshot()), (Rect{0, 30, 10, 10}));
    root->flatten();
    EXPECT_EQ(inked(harness.screenshot()), (Rect{50, 30, 10, 10}));
}

TEST_F(Pixels, TexturesSurviveALostContextAndTheReleaseOfAFrame) {
    const auto frame = greenFrame();
    root->add<Image>(frame);
    const Bitmap before = harness.screenshot();
    // Disposing of a part must not release the texture that the displayed frame shares with it.
    frame->subTexture({0, 0, 5, 5})->dispose();
    harness.loseGpuContext();
    // Makes sure that the first screenshot shows something, since two black pictures would be
    // equal as well.
    EXPECT_EQ(before.pixel(29, 29), kGreen);
    EXPECT_TRUE(harness.screenshot() == before);
}

TEST_F(Pixels, TextWrapsBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    const TextFormat format{.size = 20, .color = 0xFFFFFF};
    // Four characters of size 20 fit into 85, so 点击方块 alone would fit. The comma after it may not
    // start a line, however, and takes 块 along to the next one.
    EXPECT_THAT(SystemText("点击方块，消除它们\nok", format, 85).lines(),
                testing::ElementsAre("点击方", "块，消除", "它们", "ok"));
    EXPECT_THAT(SystemText("tap blocks now", format, 85).lines(),
                testing::ElementsAre("tap", "blocks", "now"));

    root->addChild(makeTextImage("关", {.size = 20, .color = 0xFFFFFF, .align = TextAlign::Center}, 200));
    EXPECT_NEAR(inked(harness.screenshot()).center().x, 100, 2);
}

TEST_F(Pixels, TheQueueLoadsWhatItCanAndAlwaysFinishes) {
    const Path folder = harness.folders().storage;
    ASSERT_TRUE(Bitmap(3, 2, kRed).save(folder / "good.png"));
    // The first 40 bytes of a PNG are enough to recognise it, but not to decode it.
    support::writeFile(folder / "cut.png", readFile(folder / "good.png")->substr(0, 40));
    harness.expectMissing("absent.png");
    AssetQueue queue;
    for (const char* name : {"cut.png", "absent.png", "good.png"}) queue.enqueue(folder / name);
    std::vector<double> progress;
    queue.loadQueue(nullptr, [&](double ratio) { progress.push_back(ratio); });
    // Loading starts with the frames: no progress may be reported from within loadQueue itself.
    EXPECT_TRUE(progress.empty());

    harness.frames(10);
    // Failed files count as progress too, so the ratio still reaches 1 with one picture loaded out
    // of three.
    EXPECT_THAT(progress, testing::ElementsAre(1.0 / 3, 2.0 / 3, 1));
    EXPECT_EQ(queue.getTexture("good")->width(), 3);
    EXPECT_EQ(queue.getTexture("cut"), nullptr);
    EXPECT_TRUE(harness.logged("cut.png is damaged"));
}

}  // namespace
}  // namespace rt
