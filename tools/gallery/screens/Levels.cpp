/*
 * Draws levels 1 to 320 as small cards and packs them onto sixteen sheets, one for each region. A
 * single board stage serves the whole run: cardOf loads a level into its core, draws it to a
 * bitmap and clears the core for the next one. sheetOf needs all the cards of a region at once,
 * because their heights decide the size of the sheet.
 */
#include <fmt/core.h>

#include "Gallery.h"
#include "app/scene/LevelFile.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/SystemText.h"
#include "support/BoardStage.h"
#include "treasure/view/GameView.h"

namespace {

constexpr int kRegions = 16, kLevelsPerRegion = 20;
constexpr int kColumns = 6;
/// Board pixels around the cells, for the frame.
constexpr int kFrame = 16;
constexpr double kScale = 0.5;
constexpr int kCaptionHeight = 24, kGutter = 12;
constexpr int kBoardWidth = treasure::DefaultScreenRow * treasure::BlockWidth + 2 * kFrame;
// Distance from one card's left edge to the next. cardOf takes the gutter off again to get the
// card's width, so the two stay in step.
constexpr int kColumnPitch = static_cast<int>(kBoardWidth * kScale) + kGutter;
constexpr std::uint32_t kPaper = 0xFF4FA8A0;

// The first star's score is printed for any level, while goals that are zero are left out. Level
// 58 with 1000 points, three crowns and 70 percent reads "58: 1000 pts, crowns: 3, 70%".
std::string captionOf(const treasure::Level& level) {
    return fmt::format("{}: {} pts", level.level, level.starScore[0]) +
           (level.securenum ? fmt::format(", crowns: {}", level.securenum) : "") +
           (level.blockoff ? fmt::format(", {}%", level.blockoff) : "") +
           (level.move ? fmt::format(", {} moves", level.move) : "");
}

/// The whole map of a level, however tall, under its goals.
rt::Bitmap cardOf(support::BoardStage& stage, const treasure::Level& level) {
    treasure::GameCore& core = stage.core();
    // The colours are shared state outside the core, so they are set again before each map is
    // loaded.
    treasure::GameView::randomArray() = treasure::kColours;
    core.init();
    core.SetMap(level);
    const int height = static_cast<int>(level.data.size()) * treasure::BlockHeight + 2 * kFrame;
    // Without a clip rectangle, rows beyond the visible screen are drawn as well.
    core.setClipRect(std::nullopt);
    const rt::Bitmap board = drawToBitmap(core, kBoardWidth, height, rt::Matrix::translation(kFrame, kFrame));
    core.Clear();

    rt::Bitmap card(kColumnPitch - kGutter, kCaptionHeight + static_cast<int>(height * kScale), kPaper);
    rt::SystemText(captionOf(level), {.size = 16, .color = 0xFFFFFF}).drawInto(card, {kFrame * kScale, 2});
    // Scaling comes first so that the 24 px for the caption are not halved to 12.
    card.draw(board, rt::Matrix::scaling(kScale, kScale).then(rt::Matrix::translation(0, kCaptionHeight)));
    return card;
}

/// Puts each card under the shortest column so far.
rt::Bitmap sheetOf(const std::vector<rt::Bitmap>& cards) {
    std::vector<int> bottoms(kColumns, kGutter);
    std::vector<rt::Point> places;
    for (const rt::Bitmap& card : cards) {
        // Of equal columns the first is taken, so the first six cards fill columns 0 to 5 from
        // left to right.
        const auto shortest = std::ranges::min_element(bottoms);
        const auto column = shortest - bottoms.begin();
        // The place is stored before the column's bottom moves down past the card and its gutter.
        places.push_back(
            {static_cast<double>(kGutter + column * kColumnPitch), static_cast<double>(*shortest)});
        *shortest += card.height() + kGutter;
    }
    rt::Bitmap sheet(kGutter + kColumns * kColumnPitch, std::ranges::max(bottoms), kPaper);
    for (std::size_t i = 0; i < cards.size(); ++i) sheet.copyPixels(cards[i], cards[i].rect(), places[i]);
    return sheet;
}

}  // namespace

GALLERY_SCREEN(levels) {
    support::BoardStage stage;
    for (int region = 0; region < kRegions; ++region) {
        std::vector<rt::Bitmap> cards;
        // Levels count from 1: region 0 reads 1 to 20 and region 15 reads 301 to 320.
        for (int i = 1; i <= kLevelsPerRegion; ++i)
            cards.push_back(cardOf(stage, app::LevelFile::read(region * kLevelsPerRegion + i).value()));
        album.save(sheetOf(cards), fmt::format("region{:02}", region + 1));
    }
}
