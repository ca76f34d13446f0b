/*
 * Gives booster dialogs their frame, title and texts. A dialog without children counts as not
 * built and is not shown, so its content has to be added before show() or addToShowList(). Names
 * and descriptions start transparent and stay unseen until fadeIn() raises their alpha to 1.
 */
#include "shop/booster/BoosterDialog.h"

#include "data/tables/Goods.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kTitleY = 38;
constexpr rt::Point kClose{533, 50};
constexpr double kFrameMargin = 16;

rt::Ptr<rt::Node> transparent(rt::Ptr<rt::Node> node) {
    if (node) node->setAlpha(0);
    return node;
}

}  // namespace

void BoosterDialog::addToShowList(bool isShowMask, int soundId) {
    if (numChildren() > 0) AUI::addToShowList(isShowMask, soundId);
}

void BoosterDialog::show(bool isShowMask) {
    if (numChildren() > 0) AUI::show(isShowMask);
}

void BoosterDialog::removeComplete() {
    AUI::removeComplete();
    // Once closed the dialog is empty, so it has to be built again before it can be shown again.
    clear();
}

void BoosterDialog::clear() {
    removeChildren(true);
}

rt::Ptr<rt::Node> BoosterDialog::addFrame(std::string_view titleKey, int titleWidth, double titleScale) {
    // Whatever was added earlier goes here, so the frame comes before all other parts.
    clear();
    addChild(ui::background(BG_H_ONE));
    ui::onTap(ui::put(this, ui::button(BTN_CLOSE_BLUE), kClose.x, kClose.y), this, &BoosterDialog::close);
    const auto title = ui::scaled(ui::text("Blue", ui::tr(titleKey), titleWidth, "C"), titleScale);
    return ui::putCenteredX(this, title, kMiddle, kTitleY);
}

rt::Ptr<rt::Node> BoosterDialog::addName(std::string_view name, double y) {
    // In the system font: the names are Chinese, for which the number styles have no glyphs.
    return ui::putCenteredX(this, transparent(ui::text("SysGreen", name)), kMiddle, y);
}

rt::Ptr<rt::Node> BoosterDialog::addDescription(std::string_view text, double y, int width) {
    return ui::putCenteredX(this, transparent(ui::freeText("Blue", text, width, "C")), kMiddle, y);
}

void BoosterDialog::fadeIn(std::vector<rt::Ptr<rt::Node>> parts) {
    // Callers may pass parts that were not made; the nulls are dropped before the tween gets the
    // list.
    std::erase(parts, nullptr);
    EFTTween::getInstance().pushTeamAlpha(parts, 0, 1);
}

rt::Ptr<rt::Node> boosterPicture(const data::Goods& goods, double size) {
    return ui::fitted(ui::goodsPicture(goods.id), size);
}

rt::Ptr<rt::Sprite> framedBooster(const data::Goods& goods, int width, int height) {
    auto framed = rt::make<rt::Sprite>();
    ui::putCentered(framed, ui::background(BG_GOODS_WH, width, height));
    // The margin is taken off the height alone: a frame 100 high leaves 84 for the picture.
    ui::putCentered(framed, boosterPicture(goods, height - kFrameMargin));
    return framed;
}

}  // namespace shop
