/*
 * Builds the offer afresh on each initUI call and passes a fixed product id to the pay manager
 * when the button is touched. The close button and buy both end in removeFromShowList, and
 * removeComplete drops everything that was drawn.
 */
#include "shop/gems/StarterPackagePanel.h"

#include "foundation/DriverUtil.h"
#include "online/pay/PayManager.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"
#include "toolkit/panel/UICommonPanel.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr const char* kProduct = "101";
constexpr rt::Point kClose{535, 50};
constexpr double kTitleY = 42;
constexpr double kTitleScale = 0.9;
constexpr double kSloganY = 140;
constexpr double kItemsX = 48;
constexpr double kItemsGap = 40;
constexpr int kButtonWidth = 230;
constexpr double kButtonY = 615;

}  // namespace

void StarterPackagePanel::initUI() {
    // The scoped instance is used again for later showings, so without this a second frame and
    // button would pile up on the first.
    removeChildren(true);
    const auto frame = add<UICommonPanel>(BG_V_THREE, " ");
    frame->setClosePosition(kClose.x, kClose.y);
    frame->setCloseFun(this, [this](rt::TouchEvent&) { removeFromShowList(); });

    const double middle = frame->Width() / 2;
    ui::putCenteredX(this, ui::scaled(ui::text("Blue", ui::tr("dialogStarerpackage_title")), kTitleScale),
                     middle, kTitleY);
    const auto slogan = ui::putCenteredX(this, ui::picture(OtherUIValue::STARTPACKAGE_DES), middle, kSloganY);
    // The items hang below the slogan whatever its height: a slogan 100 high puts them at 140 +
    // 100 + 40 = 280.
    ui::put(this, ui::picture(OtherUIValue::ICON_STARTER_PACKAGE_ITEM), kItemsX,
            kSloganY + ui::heightOf(slogan) + kItemsGap);
    const auto button = ui::putCenteredX(this, ui::button(BTN_GREEN, ui::tr("button_getnow"), kButtonWidth),
                                         middle, kButtonY);
    button->addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, this, [this](rt::TouchEvent& event) {
        // One tap reports several phases; acting on Began alone keeps it from buying more than
        // once.
        if (event.touch().phase == rt::TouchPhase::Began) buy();
    });
}

void StarterPackagePanel::buy() {
    if (!foundation::DriverUtil::isiOS()) online::PayManager::getInstance().purchase(kProduct);
    // The panel closes at once, without waiting for the outcome of a purchase.
    removeFromShowList();
}

void StarterPackagePanel::removeComplete() {
    AUI::removeComplete();
    removeChildren(true);
}

}  // namespace shop
