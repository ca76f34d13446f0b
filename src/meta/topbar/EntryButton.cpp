/*
 * Wraps a button picture and lays a numbered disc over it, replaced as a whole when the number
 * changes.
 */
#include "meta/topbar/EntryButton.h"

#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr rt::Point kBadgeAt{60, 60};
constexpr double kBadgeScale = 0.7;
/// Small enough, centred on the badge, to stay inside its rim.
constexpr double kNumberScale = 0.8;
constexpr double kNumberWidth = 28;

}  // namespace

EntryButton::EntryButton(int buttonId) {
    addChild(ui::button(buttonId));
    // Measured before any badge exists, since a badge would count towards width() and height().
    size_ = {width(), height()};
}

void EntryButton::showBadge(int number) {
    // Keeps repeated calls from stacking badges.
    removeBadge();
    badge_ = ui::put(this, rt::make<rt::Sprite>(), kBadgeAt.x, kBadgeAt.y);
    const auto disc = badge_->addChild(ui::scaled(ui::icon(ICON_LV_POINT), kBadgeScale));
    ui::putOn(badge_, ui::fitted(ui::scaled(ui::number("GreenNum", number), kNumberScale), kNumberWidth),
              disc);
}

void EntryButton::removeBadge() {
    ui::release(badge_);
}

}  // namespace meta
