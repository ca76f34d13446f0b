/*
 * Announces an unlocked booster and hands over its gift in the same step. setData finds the record
 * from an id given as text, lays out the frame, the button and the parts, grants the gift and
 * starts the fades itself, without waiting for the window to become active.
 */
#include "shop/booster/UnlockEquipmentPanel.h"

#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "foundation/TextOps.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/ObjectMouseController.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr int kTitleWidth = 300;
constexpr double kTitleScale = 0.9;
constexpr double kPictureY = 204;
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 115;
constexpr double kNameY = 282;
constexpr double kDescriptionY = 334;
constexpr int kButtonWidth = 260;
constexpr double kFadeSeconds = 0.5;

}  // namespace

void UnlockEquipmentPanel::setData(const std::string& goodsID) {
    const data::Goods* goods = data::GoodData::getGood(foundation::toInt(goodsID));
    // Returning here also skips the gift.
    if (!goods) return clear();

    addFrame("dialogUnlockItem_title", kTitleWidth, kTitleScale);
    const auto button = ui::putCenteredX(this, ui::button(BTN_GREEN, ui::tr("button_continue"), kButtonWidth),
                                         kMiddle, kButtonY);
    ObjectMouseController::getInstance().addObjControl(button);
    ui::onTap(button, this, [this] { close(); });
    // The gift is granted while the window is filled, not when the button is tapped, so each call
    // of setData with a known id grants it. Call it once for each unlock.
    data::user().setItems(goods->id, goods->sentOut);

    const rt::Ptr<rt::Node> picture =
        ui::put(this, framedBooster(*goods, kFrameWidth, kFrameHeight), kMiddle, kPictureY);
    // The two texts start transparent by themselves; the picture has to be made so.
    picture->setAlpha(0);
    // Each part starts when the one before it has finished: the name at 0 s, the picture at 0.5 s,
    // the description at 1 s, and all is in sight after 1.5 s.
    double delay = 0;
    for (const auto& part :
         {addName(goods->name, kNameY), picture, addDescription(goods->des, kDescriptionY)}) {
        rt::tween(part, kFadeSeconds).delay(delay).alpha(1);
        delay += kFadeSeconds;
    }
}

}  // namespace shop
