/*
 * Lays a title band over the middle of the screen and darkens everything above the booster bar,
 * with a pulsing highlight and an arrow that draw the eye to the bar. setData builds all of it
 * anew and must run before the panel is shown, since active animates the nodes made there. The
 * pointers start transparent, fade in when active runs and are hidden by disappear, while the band
 * is left alone. The callback is called from giveUp, with false.
 */
#include "level/rescue/FailUseItemPanel.h"

#include <algorithm>

#include "app/MainValue.h"
#include "app/ui/Veil.h"
#include "level/boosters/ItemBar.h"
#include "level/common/Shell.h"
#include "level/rescue/OfferPanel.h"
#include "runtime/core/Scope.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace level {

using namespace toolkit;

namespace {

/// The screen's left edge, since panels rest a little right of the middle.
constexpr double kLeftEdge = -8;
constexpr double kBandRise = 170;
constexpr double kLineY = 95;
constexpr double kPictureY = 130;
constexpr double kRoomForItemBar = 114;
constexpr int kHighlightHeight = 150;
constexpr int kHighlightPadding = 60;
constexpr rt::Point kHighlightShift{-10, -128};
constexpr double kArrowScale = 1.5;
constexpr double kArrowTipRise = 135;
constexpr double kLeftmostArrow = 50;
constexpr double kBounce = 10;
constexpr double kBeatSeconds = 0.3;

}  // namespace

FailUseItemPanel& FailUseItemPanel::getInstance() {
    return rt::scoped<FailUseItemPanel>();
}

bool FailUseItemPanel::b_show() {
    return getInstance().parent() != nullptr;
}

double FailUseItemPanel::width() const {
    return app::mainValue().visibleWidth();
}

double FailUseItemPanel::height() const {
    return app::mainValue().visibleHeight();
}

// The pointers go in before the band, so that the veil lies beneath the band and its close button.
// The first argument is ignored.
void FailUseItemPanel::setData(int, std::function<void(bool)> callback) {
    callback_ = std::move(callback);
    removeChildren(true);
    addPointers();
    addBand();
}

void FailUseItemPanel::addBand() {
    const auto frame = rt::make<Fwin>(Fwin::FAIL_USE_ITEM, ui::tr("FailUseItemPanel_Title"));
    const double middle = width() / 2 + kLeftEdge;
    const double top = height() / 2 - kBandRise;
    ui::put(this, frame, middle - frame->contentCenterX(), top);
    ui::putCentered(this, ui::text("SysRed", ui::tr("FailUseItemPanel_font1")), middle, top + kLineY);
    ui::putCenteredX(this, ui::bitmap("FailUseItemPanel"), middle, top + kPictureY);
    ui::onTap(OfferPanel::addCloseButton(*this, *frame), this, &FailUseItemPanel::giveUp);
}

void FailUseItemPanel::addPointers() {
    surround_ = ui::put(this, rt::make<rt::Sprite>(), kLeftEdge, 0);
    surround_->setAlpha(0);
    // The veil stops 114 short of the bottom edge, which leaves the booster bar uncovered: on a
    // screen 1000 high it reaches down to 886.
    surround_->add<app::Veil>()->setSize(width(), height() - kRoomForItemBar);

    const int span =
        static_cast<int>(ItemBar::kSlotStep) * ItemBar::getInstance().getItemsNum() + kHighlightPadding;
    highlight_ =
        ui::put(surround_, ui::untouchable(ui::background(BG_TIP_LIGHT_RECT, span, kHighlightHeight)),
                kHighlightShift.x, height() + kHighlightShift.y);
    highlight_->setAlpha(0);

    const auto arrow = ui::untouchable(ui::scaled(ui::icon(ICON_FTUE_ARROW), kArrowScale));
    arrow->setScaleY(-kArrowScale);
    // With no items the span is just the padding of 60, which would centre the arrow near 20; the
    // lower limit of 50 keeps it clear of the screen's edge.
    arrow_ = ui::putCenteredX(surround_, arrow, std::max(highlight_->bounds().center().x, kLeftmostArrow),
                              height() - kArrowTipRise);
}

void FailUseItemPanel::active() {
    AUI::active();
    rt::tween(surround_, kBeatSeconds).alpha(1);
    rt::tween(arrow_, kBeatSeconds)
        .y(arrow_->y() + kBounce)
        .ease(rt::ease::cubicOut)
        .repeat(rt::Tween::kForever, true);
    rt::tween(highlight_, kBeatSeconds).alpha(1).repeat(rt::Tween::kForever, true);
    playSound(Sound::IngameWarnning);
}

void FailUseItemPanel::disappear() {
    if (surround_) surround_->setVisible(false);
}

// The booster bar is locked first, because the veil leaves it in reach. The local copy keeps the
// running function alive even if it calls setData, which replaces callback_.
void FailUseItemPanel::giveUp() {
    ItemBar::getInstance().setTouchable(false);
    hideWindows();
    if (const auto callback = callback_) callback(false);
}

void FailUseItemPanel::removeComplete() {
    AUI::removeComplete();
    ui::release(arrow_, highlight_, surround_);
    removeChildren(true);
}

}  // namespace level
