#include "meta/topbar/CounterBar.h"

#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kBarWidth = 180;
constexpr double kIconInset = 16;
constexpr double kPlusInset = 14;
constexpr double kPlusScale = 0.8;
constexpr double kTextScale = 0.45;
constexpr double kTextWidth = 92;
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
