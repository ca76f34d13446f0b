// Film strips of every movement of every armature: armatures-PACKAGE-PAGE.png.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Gallery.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/SystemText.h"

namespace {

constexpr int kFrames = 8;
constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 1240;
constexpr int kCaptionHeight = 18;
// 1280 / 8 = 160, so eight small frames fill one row.
constexpr int kSmallFrame = kPageWidth / kFrames;
constexpr std::uint32_t kPaper = 0xFF1C2B33;
constexpr std::uint32_t kBackdrop = 0x3D6878;

/// The frames crowd towards the start, where most happens.
double timeOf(const rt::Armature& armature, int frame) {
    // Frame 0 falls at (0.6 / 8)^1.3, about 3% of the time, and frame 7 at (7.6 / 8)^1.3, about
    // 94%, so neither end of the movement itself is shown.
    return armature.totalTime() * std::pow((frame + 0.6) / kFrames, 1.3);
}

/// All that the movement covers, and the origin.
rt::Rect reachOf(rt::Armature& armature) {
    rt::Rect reach;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Measures at the very times that stripOf draws, so the frames shown are the ones that
        // have to fit.
        armature.seek(timeOf(armature, frame));
        reach = reach.united(armature.display()->bounds());
    }
    // The margin also keeps the width and height, by which stripOf divides, above zero.
    return reach.inflated(4);
}

rt::Bitmap stripOf(rt::Armature& armature) {
    const rt::Rect reach = reachOf(armature);
    // A reach of more than 480 gets frames 320 wide, four to a row in two rows.
    const int width = reach.width > 3 * kSmallFrame ? 2 * kSmallFrame : kSmallFrame;
    // Shrinks but never enlarges, and lets a frame be up to twice as high as wide. A reach of 600
    // by 400 gets width 320, scale 0.53 and height 214, so its strip is 18 + 214 * 8 / 4 = 446
    // high.
    const double scale = std::min({1.0, width / reach.width, 2 * width / reach.height});
    const int height = static_cast<int>(reach.height * scale) + 1;
    const int perRow = kPageWidth / width;

    const auto scene = rt::make<rt::Sprite>();
    // One pixel short each way, which sets neighbouring frames apart.
    scene->add<rt::Quad>(width - 1, height - 1, kBackdrop);
    const auto origin = scene->add<rt::Quad>(3, 3, 0xFF3060);
    scene->addChild(armature.display())->setScale(scale);
    // Brings the centre of the reach to the centre of the frame. With a centre of (100, 50), scale
    // 0.5 and a frame of 160 by 100, the armature goes to (30, 25).
    armature.display()->setPosition(rt::Point{width / 2.0, height / 2.0} - reach.center() * scale);
    // The mark is 3 pixels wide, so stepping back by 1 centres it on the origin.
    origin->setPosition(armature.display()->position() - rt::Point{1, 1});

    rt::Bitmap strip(kPageWidth, kCaptionHeight + height * kFrames / perRow, kPaper);
    const std::string caption = fmt::format("{}  \"{}\"  {:.2f} s  at {:.0f}%", armature.name(),
                                            armature.movement(), armature.totalTime(), scale * 100);
    rt::SystemText(caption, {.size = 13, .color = 0xFFFFFF}).drawInto(strip, {4, 0});
    for (int frame = 0; frame < kFrames; ++frame) {
        armature.seek(timeOf(armature, frame));
        const rt::Bitmap picture = rt::drawToBitmap(*scene, width, height);
        const int row = frame / perRow;
        // With four to a row, frame 5 lands in row 1 at x = 1 * 320.
        const rt::Point place{static_cast<double>(frame % perRow * width),
                              static_cast<double>(kCaptionHeight + row * height)};
        strip.copyPixels(picture, picture.rect(), place, true);
    }
    return strip;
}

std::vector<rt::Bitmap> stripsOf(const rt::ArmatureFactory& factory, const std::string& package) {
    std::vector<rt::Bitmap> strips;
    for (const std::string& name : factory.armatureNames(package)) {
        const auto movements = factory.buildArmature(name)->movementNames();
        // An armature without movements still gets a strip, of its resting state.
        if (movements.empty()) strips.push_back(stripOf(*factory.buildArmature(name)));
        for (const std::string& movement : movements) {
            // A new armature for each movement, so that nothing is left over from the one before.
            const auto armature = factory.buildArmature(name);
            armature->play(movement);
            strips.push_back(stripOf(*armature));
        }
    }
    return strips;
}

void savePages(const gallery::Album& album, const std::string& package,
               const std::vector<rt::Bitmap>& strips) {
    int number = 0;
    for (auto first = strips.begin(); first != strips.end();) {
        auto last = first;
        int height = 0;
        // The first strip is taken whatever its height, or one taller than a page would keep the
        // loop from ending. Strips of 500, 500 and 300 give a page of 1000, and the third starts
        // the next page.
        while (last != strips.end() && (last == first || height + last->height() <= kPageHeight)) {
            height += last++->height();
        }
        rt::Bitmap page(kPageWidth, height);
        // Moves `first` up to `last`, which is where the next page begins.
        for (double y = 0; first != last; y += first++->height())
            page.copyPixels(*first, first->rect(), {0, y});
        album.save(page, fmt::format("{}-{}", package, ++number));
    }
}

}  // namespace

GALLERY_SCREEN(armatures) {
    const support::Harness harness;
    for (const auto& file : std::filesystem::directory_iterator(rt::applicationPath("assets"))) {
        const std::string package = file.path().filename();
        rt::ArmatureFactory factory;
        // An unreadable file is parsed as empty text. A failed expectation does not stop the loop,
        // so the other packages are still drawn, but the gallery then exits with 1.
        EXPECT_TRUE(factory.parse(package, rt::readFile(file).value_or(""))) << package;
        savePages(album, package, stripsOf(factory, package));
    }
}
