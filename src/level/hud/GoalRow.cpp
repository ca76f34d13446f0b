#include "level/hud/GoalRow.h"

#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/widget/CenterSprite.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kLabelLeft = -178;
constexpr double kLabelScale = 0.7;
/// Centred right of the crown, which stands between the values and the labels.
constexpr double kValueX = 32;
constexpr double kValueScale = 0.8;
/// A longer value is squeezed, so that it stops short of the tick.
constexpr double kWidestValue = 216;
/// One column for every tick, right of the widest value.
constexpr double kTickX = 162;
constexpr double kTickScale = 0.6;
constexpr double kTickSeconds = 0.35;

}  // namespace

GoalRow::GoalRow(std::string_view label, double size) : size_(size) {
    const auto text = ui::scaled(ui::text("Blue", label), kLabelScale * size);
    ui::put(this, text, kLabelLeft, -ui::heightOf(text) / 2);
}

void GoalRow::setValue(const std::string& text, bool met) {
    if (text != text_) {
        text_ = text;
        ui::release(value_);
        value_ = ui::putCentered(
            this, ui::fitted(ui::scaled(ui::text("Blue", text), kValueScale * size_), kWidestValue), kValueX,
            0);
    }
    if (!met || tick_) return;
    tick_ = ui::put(this, rt::make<CenterSprite>(ui::scaled(ui::icon(ICON_BIG_DGOU), kTickScale)), kTickX, 0);
    rt::tweenFrom(tick_, kTickSeconds).scale(0).ease(rt::ease::backOut);
}

}  // namespace level
