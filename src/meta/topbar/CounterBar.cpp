#include "meta/topbar/CounterBar.h"

#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

// The lives and the gems share one layout, since the heart and the gem are drawn at one size.
constexpr int kBarWidth = 180;
/// The icon's middle, from the bar's left end: the icon covers the end and stays clear of the count.
constexpr double kIconInset = 16;
/// The plus button's middle, from the bar's right end: with the icon, it leaves the count a 94 px field.
constexpr double kPlusInset = 14;
constexpr double kPlusScale = 0.8;
/// Large enough to read, with "10/10" still inside the field.
constexpr double kTextScale = 0.45;
constexpr double kTextWidth = 92;
/// Centres the count in its field, which lies right of the bar's middle.
constexpr double kTextShift = 4;

}  // namespace

CounterBar::CounterBar(int iconId, double barX) {
    bar_ = ui::put(this, ui::background(BG_TOP_CELL_W, kBarWidth), barX);
    ui::putOn(this, ui::icon(iconId), bar_, kIconInset - kBarWidth / 2.0);
    plus_ =
        ui::putOn(this, ui::scaled(ui::button(BTN_TOP_ADD), kPlusScale), bar_, kBarWidth / 2.0 - kPlusInset);
}

void CounterBar::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ui::release(label_);
    label_ = ui::putOn(this, ui::fitted(ui::scaled(ui::text("AntPoint", text_), kTextScale), kTextWidth),
                       bar_, kTextShift);
}

}  // namespace meta
