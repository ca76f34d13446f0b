/*
 * Presents a locked item in two stages: setData builds the title, texts and picture but keeps them
 * out of sight, and active then fades the texts in and pops the picture up. The type decides the
 * title and whether the picture has a frame. active counts on setData having found the record and
 * built the picture.
 */
#include "shop/booster/ItemLockPanel.h"

#include "data/tables/GoodData.h"
#include "foundation/Util.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr int kTitleWidth = 370;
constexpr double kNameY = 128;
constexpr double kPictureY = 228;
constexpr int kFrameWidth = 104;
constexpr int kFrameHeight = 101;
constexpr double kUnlockY = 290;
constexpr double kDescriptionY = 340;
constexpr int kDescriptionWidth = 500;
constexpr double kPopSeconds = 0.4;

}  // namespace

// A type other than kSuperItem is treated as a booster.
void ItemLockPanel::setData(int id, int type) {
    const data::Goods* goods = data::GoodData::getGood(id);
    if (!goods) return clear();

    const auto title =
        addFrame(type == kSuperItem ? "dialogLockedSuperItem_title" : "dialogLockedItem_title", kTitleWidth);
    // The title joins the other texts in the fade, and those already start transparent.
    if (title) title->setAlpha(0);
    if (type == kSuperItem) {
        picture_ = rt::make<rt::Sprite>();
        // The bare picture is centred in a sprite of its own, so that, like the framed one, it is
        // placed by its middle and grows from there.
        ui::putCentered(picture_, boosterPicture(*goods, kFrameHeight));
    } else {
        picture_ = framedBooster(*goods, kFrameWidth, kFrameHeight);
    }
    ui::put(this, picture_, kMiddle, kPictureY)->setVisible(false);
    // The order of this list is the order of the fade: title, name, unlock level, description.
    texts_ = {title, addName(ui::tr(goods->name), kNameY),
              addName(foundation::Util::Format(ui::tr("itemTooltip_unlock"), goods->unlocklv), kUnlockY),
              addDescription(ui::tr(goods->des), kDescriptionY, kDescriptionWidth)};
}

void ItemLockPanel::active() {
    BoosterDialog::active();
    fadeIn(texts_);
    picture_->setVisible(true);
    EFTTween::getInstance().pushTeamScaleAppear({picture_}, 0, nullptr, {}, kPopSeconds);
}

void ItemLockPanel::clear() {
    picture_.reset();
    texts_.clear();
    BoosterDialog::clear();
}

}  // namespace shop
