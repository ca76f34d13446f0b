/*
 * Draws the card of a bundle. The constructor lays down the background and three empty holders at
 * fixed places, and setData only fills the holders, so the card can be given another bundle
 * without a new layout. setData leaves the picture and the count hidden until active pops them in;
 * the tag is neither hidden nor animated.
 */
#include "shop/booster/ItemSinglePanel.h"

#include <fmt/core.h>

#include "data/tables/GoodData.h"
#include "foundation/UtilHelp.h"
#include "shop/booster/BoosterDialog.h"
#include "toolkit/Ui.h"
#include "toolkit/tween/EFTTween.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kPictureSize = 120;
constexpr rt::Point kCount{115, 125};
/// On the card's top right corner, so that the burst leaves the booster's picture clear.
constexpr rt::Point kTag{142, 16};
constexpr double kTagDegrees = -15;
constexpr double kPictureSeconds = 0.4;
constexpr double kCountSeconds = 0.2;

// The part is made visible just as its scaling starts; `then` lets the caller chain the next part.
void popIn(const rt::Ptr<rt::Sprite>& part, double seconds, const rt::Object* owner, rt::Callback then = {}) {
    part->setVisible(true);
    EFTTween::getInstance().pushTeamScaleAppear({part}, 0, owner, std::move(then), seconds);
}

}  // namespace

ItemSinglePanel::ItemSinglePanel() {
    addChild(ui::background(BG_GOODS_WH, kSize, kSize));
    picture_ = ui::put(this, rt::make<rt::Sprite>(), kSize / 2.0, kSize / 2.0);
    count_ = ui::put(this, rt::make<rt::Sprite>(), kCount.x, kCount.y);
    tag_ = ui::put(this, rt::make<rt::Sprite>(), kTag.x, kTag.y);
    // The holder is turned rather than its contents, so the burst and its text tilt together. The
    // rotation is in radians: -15 degrees is about -0.26.
    tag_->setRotation(foundation::UtilHelp::deg2rad(kTagDegrees));
}

// The holders are emptied first, so that a second call does not pile its parts on the old ones. An
// id without a record leaves the picture out but still shows the count and the discount.
void ItemSinglePanel::setData(int itemId, int count, std::string_view discount) {
    GC();
    reset();
    if (const data::Goods* goods = data::GoodData::getGood(itemId)) {
        ui::putCentered(picture_, boosterPicture(*goods, kPictureSize));
    }
    // In system styles: "个" and "折" lie outside the "GreenNum" glyphs, whose fallback is 15 px tall.
    ui::putCentered(count_, ui::text("SysBrown", fmt::format("{}个", count)));
    // The tag's holder is already empty here, so returning is enough to show no tag.
    if (discount.empty()) return;
    const auto burst = ui::putCentered(tag_, ui::icon(ICON_ARROW));
    // Added after the burst, so that it lies on top, and fitted to the burst's width.
    ui::putCentered(tag_, ui::fitted(ui::text("SysWhite", discount), burst->width()));
}

void ItemSinglePanel::reset() {
    picture_->setVisible(false);
    count_->setVisible(false);
}

void ItemSinglePanel::active() {
    // The count waits for the picture's callback: 0.4 s for the picture, then 0.2 s for the count.
    popIn(picture_, kPictureSeconds, this, [this] { popIn(count_, kCountSeconds, this); });
}

void ItemSinglePanel::GC() {
    // Only the contents go. The holders stay, so setData still works afterwards.
    for (const auto& part : {picture_, count_, tag_}) part->removeChildren(true);
}

}  // namespace shop
