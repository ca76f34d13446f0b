/*
 * Builds a tooltip from a text and a background sized around it, inside one bubble sprite that is
 * emptied before each new tip. The text is made first because the background takes its size from
 * it, and the bubble is moved to the target last.
 */
#include "toolkit/layer/TipsManager.h"

#include <cmath>

#include "runtime/core/Scope.h"
#include "toolkit/Ui.h"

namespace toolkit {
namespace {

constexpr int kBorder = 20;
constexpr rt::Point kMargin{30, 15};
/// Keeps the text away from the side where the pointer sits.
constexpr double kPointerClearance = kBorder / 2.0;

rt::Ptr<rt::Node> bubbleText(std::string_view text, int wrapWidth, double fontScale) {
    const auto make = [&](int width) { return ui::scaled(ui::text("GreenNum", text, width), fontScale); };
    const auto line = make(0);
    // Only a text too wide for one line is made again with wrapping. The wrap width applies before
    // scaling, hence the division: 220 at scale 2 gives (220 - 20) / 2 = 100.
    return ui::widthOf(line) > wrapWidth ? make(static_cast<int>((wrapWidth - kBorder) / fontScale)) : line;
}

int padded(double textLength, double margin) {
    // A text 100 wide with a margin of 30 needs 100 + 2 * (20 + 30) = 200.
    return static_cast<int>(textLength + 2 * (kBorder + std::trunc(margin)));
}

}  // namespace

TipsManager& TipsManager::getInstance() {
    return rt::scoped<TipsManager>();
}

TipsManager::TipsManager() : bubble_(add<rt::Sprite>()) {
    setTouchable(false);
}

void TipsManager::showTips(const rt::Node& target, int wrapWidth, int flipX, int flipY, std::string_view text,
                           double fontScale, double offsetX, double offsetY) {
    hiedTips();
    const auto words = bubbleText(text, wrapWidth, fontScale);
    const auto back =
        bubble_->addChild(ui::background(BG_COMMON_TIPS_WH, padded(ui::widthOf(words), kMargin.x * fontScale),
                                         padded(ui::heightOf(words), kMargin.y * fontScale)));
    back->setScaleX(flipX);
    back->setScaleY(flipY);
    ui::putOn(bubble_, words, back, 0, flipY * kPointerClearance);

    // A node's position is relative to its parent, so a target without one is taken to be in
    // global coordinates already.
    const rt::Point anchor =
        target.parent() ? target.parent()->localToGlobal(target.position()) : target.position();
    bubble_->setPosition(globalToLocal(anchor + rt::Point{offsetX, offsetY}));
}

void TipsManager::hiedTips() {
    bubble_->removeChildren(true);
}

}  // namespace toolkit
