/*
 * Tweens the alpha of a black rectangle as large as the visible area, in a direction chosen by the
 * type passed to `play`.
 */
#include "app/load/ScreenChange.h"

#include "app/MainValue.h"
#include "runtime/display/Container.h"
#include "runtime/tween/Tween.h"

namespace app {
namespace {

constexpr double kFadeSeconds = 0.6;
constexpr double kDarkenedAlpha = 0.9;

}  // namespace

ScreenChange::ScreenChange() : Quad(mainValue().visibleWidth(), mainValue().visibleHeight(), 0x000000) {}

void ScreenChange::play(rt::Container& parent, rt::Callback onEnd, std::string_view type) {
    ScreenChange* sheet = parent.add<ScreenChange>().get();
    const bool darkens = type == TYPE_OUT;
    sheet->setAlpha(darkens ? 0 : 1);
    rt::tween(sheet, kFadeSeconds)
        .alpha(darkens ? kDarkenedAlpha : 0)
        .ease(rt::ease::strongIn)
        .onComplete(sheet, [sheet, onEnd = std::move(onEnd)] {
            // Runs while the sheet is still there: a `TYPE_OUT` sheet covers the screen at 0.9
            // until the callback returns, then vanishes at once.
            if (onEnd) onEnd();
            sheet->removeFromParent(true);
        });
}

}  // namespace app
