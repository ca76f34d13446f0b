/*
 * Shows up to two reasons for a loss on a background strip, replacing whatever an earlier call put
 * there.
 */
#include "level/result/EndPanelBottomBar.h"

#include <algorithm>

#include "toolkit/Ui.h"

namespace level {

using namespace toolkit;

namespace {

constexpr int kStripWidth = 445;
constexpr std::size_t kMostLines = 2;
constexpr double kLineStep = 32;

}  // namespace

void EndPanelBottomBar::setData(const std::vector<std::string>& failedGoals) {
    GC();
    const auto strip = addChild(ui::background(BG_WHITE_W, kStripWidth));
    const std::size_t count = std::min(failedGoals.size(), kMostLines);
    // Lines spread evenly about the strip's centre: two stand at -16 and 16, a single one at 0.
    for (std::size_t i = 0; i < count; ++i)
        ui::putOn(this, ui::text("SysBrown", failedGoals[i]), strip, 0, (i - (count - 1) / 2.0) * kLineStep);
}

}  // namespace level
