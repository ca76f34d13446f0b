#include "toolkit/widget/ThreeStars.h"

#include "foundation/UtilHelp.h"
#include "runtime/core/Timers.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace toolkit {
namespace {

using foundation::UtilHelp;

struct SlotLayout {
    int emptyIcon;
    rt::Point position;
    double degrees;
    rt::Point fillShift;
};

constexpr SlotLayout kSlots[] = {
    {ICON_STAR_BIG_BG, {0, 30}, -20, {3, -5}},
    {ICON_STAR_BIG_BG, {184, 0}, 0, {3, -5}},
    {ICON_STAR_BG2, {370, 25}, 20, {-2, -6}},
};

constexpr double kStarInterval = 0.25;
constexpr double kSpinSeconds = 0.3;
constexpr double kSpinFromDegrees = -150;
constexpr double kSpinFromScale = 0.2;
constexpr double kPopScale = 1.2;
constexpr double kPopSeconds = 0.3;
constexpr double kRecoilScale = 0.8;
constexpr double kRecoilSeconds = 0.2;  // held this long, and as long again on the way back

}  // namespace

ThreeStars::ThreeStars() {
    setTouchable(false);
    const auto row = add<rt::Sprite>();
    for (const SlotLayout& layout : kSlots) {
        const auto holder = ui::put(row, rt::make<rt::Sprite>(), layout.position.x, layout.position.y);
        holder->setRotation(UtilHelp::deg2rad(layout.degrees));
        ui::putCentered(holder, ui::icon(layout.emptyIcon));
        const auto filled = ui::put(holder, ui::icon(ICON_STAR_BIG), layout.fillShift.x, layout.fillShift.y);
        filled->centerPivot();
        filled->setVisible(false);
        slots_.push_back({holder, filled});
    }
    row->setPosition(row->bounds().center() * -1);
}

void ThreeStars::play(int count, rt::Callback complete) {
    playComplete_ = std::move(complete);
    for (int index = 0; index < std::ssize(slots_); ++index) {
        slots_[index].filled->setVisible(false);
        if (index < count)
            rt::delayedCall(this, index * kStarInterval, [this, index] { spinIn(slots_[index]); });
    }
}

void ThreeStars::spinIn(const Slot& slot) {
    rt::Node* star = slot.filled.get();
    rt::Node* holder = slot.holder.get();
    star->setVisible(true);
    star->setRotation(UtilHelp::deg2rad(kSpinFromDegrees));
    star->setScale(kSpinFromScale);
    rt::tween(star, kSpinSeconds)
        .rotation(0)
        .scale(1)
        .ease(rt::ease::sineOut)
        .onComplete(holder, [star, holder] {
            star->setScale(kPopScale);
            rt::tween(star, kPopSeconds).scale(1);
            holder->setScale(kRecoilScale);
            rt::tween(holder, kRecoilSeconds).delay(kRecoilSeconds).scale(1);
        });
}

void ThreeStars::GC() {
    rt::cancelCalls(this);
    removeChildren(true);
    slots_.clear();
    reset();
}

}  // namespace toolkit
