#include "shop/intro/DemonstrationPanel.h"

#include "toolkit/Ui.h"
#include "toolkit/tween/ObjectMouseController.h"

namespace shop {
namespace {

using namespace toolkit;

/// High enough that the button stands midway on the wooden band under the parchment.
constexpr double kOkY = 224;
constexpr double kOkScale = 0.8;
/// Far enough left to leave a gap between the wide pictures and the texts.
constexpr rt::Point kPicture{46, 39};
// Room for the texts at full size, about 22 px tall, as small as their system-font lettering reads well; all
// wrap at one width.
constexpr rt::Point kTitle{284, 36};
constexpr rt::Point kDescription{284, 80};
constexpr int kDescriptionWidth = 250;

}  // namespace

void DemonstrationPanel::initUI() {
    releaseParts();
    const auto background = addChild(ui::background(BG_FTUE));
    ok_ = ui::putCenteredX(this, ui::scaled(ui::button(BTN_GREEN, ui::tr("button_ok")), kOkScale),
                           background->width() / 2, kOkY);
    ObjectMouseController::getInstance().addObjControl(ok_);
    ui::onTap(ok_, this, &DemonstrationPanel::removeFromShowList);
}

void DemonstrationPanel::introduce(std::string_view picture, std::string_view textKey) {
    DemonstrationPanel::initUI();
    const std::string key(textKey);
    ui::put(this, ui::picture(picture), kPicture.x, kPicture.y);
    // Most titles leave the "Blue" glyphs, so they are drawn in the brown heading style.
    ui::put(this, ui::text("SysBrown", ui::tr(key + "_title")), kTitle.x, kTitle.y);
    ui::put(this, ui::freeText("Blue", ui::tr(key + "_content"), kDescriptionWidth), kDescription.x,
            kDescription.y);
}

void DemonstrationPanel::removeComplete() {
    AUI::removeComplete();
    releaseParts();
}

void DemonstrationPanel::releaseParts() {
    if (ok_) ObjectMouseController::getInstance().removeObjControl(std::exchange(ok_, nullptr));
    removeChildren(true);
}

}  // namespace shop
