/*
 * Shows a reward of gems and pays it out. The constructor lays out the whole panel and keeps the
 * amount in owed_, active hands that amount to the user data, and closing gives back the gem's
 * armature and removes the children. Nothing rebuilds the parts, so a closed panel can't be shown
 * again with its content.
 */
#include "meta/reward/GainRewardPanel.h"

#include "app/AssetsManager.h"
#include "data/DataManager.h"
#include "runtime/armature/Armature.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kWidth = 586;
constexpr int kHeight = 150;
constexpr double kMiddle = kWidth / 2.0;
constexpr double kTitleY = 37;
/// Centres the row on the parchment under the title ribbon.
constexpr double kRowY = 180;
constexpr double kCountGap = 17;
/// As tall as the gem's face beside it.
constexpr double kCountScale = 1.4;
constexpr double kButtonY = 282;
constexpr int kButtonWidth = 260;

}  // namespace

GainRewardPanel::GainRewardPanel(int cash)
    : gem_(app::AssetsManager::getInstance().creatArmature("Other/TipsCash")), owed_(cash) {
    addChild(ui::background(BG_FREESTYLE_TWO, kWidth, kHeight));
    ui::putCenteredX(this, ui::freeText("Blue", "获得奖励"), kMiddle, kTitleY);

    const auto row = rt::make<rt::Sprite>();
    // Without the armature the row holds just the count, and the panel still works.
    if (gem_) {
        row->addChild(gem_->display());
        gem_->play("1", {.plays = rt::Playback::kLoop});
    }
    const auto count = ui::scaled(ui::text("GreenNum", "x " + std::to_string(cash)), kCountScale);
    // Level with the gem's middle.
    ui::put(row, count, row->width() + kCountGap, (row->height() - count->height()) / 2);
    ui::putCentered(this, row, kMiddle, kRowY);

    ui::putCenteredX(this, ui::button(BTN_GREEN, ui::tr("button_ok"), kButtonWidth), kMiddle, kButtonY)
        ->addEventListener(rt::Event::TRIGGERED, this, [this] { removeFromShowList(); });
}

void GainRewardPanel::active() {
    AUI::active();
    // owed_ is set to zero as it is read, so a second activation passes 0 and not the reward
    // again.
    data::user().setCash(std::exchange(owed_, 0));
}

void GainRewardPanel::removeComplete() {
    AUI::removeComplete();
    app::AssetsManager::getInstance().clearArmature(std::exchange(gem_, nullptr));
    removeChildren(true);
}

}  // namespace meta
