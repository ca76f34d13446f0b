/*
 * Lays out a seven-day login board, keeps it in a scoped slot, and turns the close button, the
 * green button and a tap on today's cell into the same claim. The claim stops the pulse, lets the
 * cell grant its gems, and after a short pause hands the board to the host's remove function with
 * the clean-up as a callback. The clean-up empties the slot, so the next getInstance builds a new
 * board.
 */
#include "meta/daily/DailyPanel.h"

#include "meta/daily/DailyCell.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kGemsByDay[DailyCell::kDays] = {1, 1, 1, 1, 2, 3, 4};

constexpr int kColumns = 3;
/// The middle column, and day 7, stand on the middle of the parchment, 10 px left of the frame's.
constexpr rt::Point kFirstCell{117, 200};
constexpr rt::Point kCellPitch{183, 193};
constexpr double kExplanationY = 685;
constexpr int kButtonWidth = 330;
/// Centres the button on the wood under the parchment.
constexpr double kButtonInset = 42;

constexpr double kShrunkScale = 0.95;
constexpr double kShrinkSeconds = 0.3;
constexpr double kSwollenScale = 1.05;
constexpr double kSwellSeconds = 0.4;
constexpr double kClaimedSeconds = 0.3;

struct Current {
    rt::Ptr<DailyPanel> board;
};

}  // namespace

DailyPanel& DailyPanel::getInstance(int curDay) {
    auto& board = rt::scoped<Current>().board;
    if (!board) board = rt::make<DailyPanel>(curDay);
    return *board;
}

DailyPanel::DailyPanel(int curDay) {
    const auto frame = add<Fwin>(Fwin::DAILY_PANEL, ui::tr("Daily_title"));
    const double middle = frame->contentCenterX();
    const auto button = ui::button(BTN_GREEN, ui::tr("Daily_button"), kButtonWidth);
    ui::putCenteredX(this, button, middle, frame->height() - kButtonInset - button->height());
    addCells(curDay, middle);
    ui::putCenteredX(this, ui::untouchable(ui::text("SysBrown", ui::tr("Daily_explain"))), middle,
                     kExplanationY);

    pulse(false);
    ui::onTap(frame->getCloseBtn(), this, &DailyPanel::claim);
    ui::onTap(button, this, &DailyPanel::claim);
    ui::onTap(today_, this, &DailyPanel::claim);
}

void DailyPanel::removePanel() {
    if (removeFun_) removeFun_(rt::guard(this, [this] { cleanUp(); }), rt::share(this));
}

double DailyPanel::width() const {
    return Fwin::WHITE_WIDTH + 2 * Fwin::kContentShift;
}

void DailyPanel::addCells(int curDay, double middle) {
    for (int index = 0; index < DailyCell::kDays; ++index) {
        const int day = index + 1;
        const int row = index / kColumns;
        // Day 7 stands alone in the third row: index 6 gives column 0, so it takes the middle
        // instead of x 117, at y 200 + 193 * 2 = 586.
        const double x = day == DailyCell::kDays ? middle : kFirstCell.x + kCellPitch.x * (index % kColumns);
        const auto cell = ui::put(this, rt::make<DailyCell>(day), x, kFirstCell.y + kCellPitch.y * row);
        cell->setData(DailyCell::kGems, kGemsByDay[index], curDay);
        // dayIndex yields 1 to 7 for any curDay (8 gives 1, 14 gives 7), so exactly one cell
        // matches and today_ is set for the constructor's pulse and tap handler.
        cell->setTouchable(day == DailyCell::dayIndex(curDay));
        if (cell->touchable()) today_ = cell;
        cells_.push_back(cell);
    }
    addChild(today_);  // it swells over its neighbours
}

// Each finished tween starts the opposite one, so the cell pulses until claim kills the tween.
void DailyPanel::pulse(bool swell) {
    rt::tween(today_, swell ? kSwellSeconds : kShrinkSeconds)
        .scale(swell ? kSwollenScale : kShrunkScale)
        .ease(rt::ease::backOut)
        .onComplete(this, [this, swell] { pulse(!swell); });
}

void DailyPanel::claim() {
    if (std::exchange(claimed_, true)) return;
    // A tween left running would go on changing the scale after it is set back to 1.
    rt::killTweensOf(today_);
    today_->setScale(1);
    today_->getRew();
    rt::delayedCall(this, kClaimedSeconds, [this] { removePanel(); });
}

void DailyPanel::cleanUp() {
    for (const auto& cell : std::exchange(cells_, {})) cell->GC();
    removeChildren(true);
    removeFromParent(true);
    // Clears the slot only if it still holds this board, so a later one is not dropped.
    if (auto& board = rt::scoped<Current>().board; board.get() == this) board.reset();
}

}  // namespace meta
