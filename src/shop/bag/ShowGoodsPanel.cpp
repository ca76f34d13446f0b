/*
 * Builds a detail window to suit the entry it is given and carries out what its button does.
 * setData() has to run, and return true, before the panel is shown. Using an item or opening a
 * pack changes the player's data, has the backpack fill itself again and then closes the window;
 * removeComplete() wakes the backpack if that is still showing.
 */
#include "shop/bag/ShowGoodsPanel.h"

#include "app/sound/SoundManager.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/tables/BtnCost.h"
#include "data/tables/GoodData.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/goods/GoodCell.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;
using app::SoundManager;
using data::user;

constexpr double kPictureY = 120;
constexpr double kDescriptionY = 486;
constexpr int kDescriptionWidth = 460;
constexpr double kGoodsButtonY = 630;
constexpr rt::Rect kPackCard{0, 440, 530, 210};
constexpr double kPackGoodsScale = 0.4;
/// Close enough, with the row centred, that three goods and their plates stay well inside the card.
constexpr double kPackGoodsPitch = 176;
constexpr double kPackButtonY = 740;
constexpr double kDimmedAlpha = 0.5;

/// A refill gives what is missing to the cap; a life item ignores the cap.
int livesOf(int goodsId) {
    // With a cap of 5 and 3 lives this gives 2. At the cap or above it is 0 or less, which callers
    // take as nothing to give.
    if (goodsId == data::GoodsId::kLifeRefill) return user().getMaxLives() - user().getLife();
    return data::BtnCost::getNum(data::BtnCost::TOOL_TILI);
}

}  // namespace

bool ShowGoodsPanel::setData(const BagEntry& entry) {
    // One panel serves every entry, so the last window goes first; the count of children at the
    // end then tells whether this entry built one.
    removeChildren(true);
    if (const auto* pack = std::get_if<data::GiftOffer>(&entry)) {
        showPack(*pack);
    } else if (const data::Goods* goods = data::GoodData::getGood(std::get<data::GoodsCount>(entry).id)) {
        if (goods->type == data::GoodsType::Lives) showLifeItem(*goods);
        if (goods->type == data::GoodsType::Booster) {
            showGoods(*goods, "道具");
            addButton("确  定", kGoodsButtonY, [this] { removeSelf(); });
        }
    }
    return numChildren() > 0;
}

void ShowGoodsPanel::showPack(const data::GiftOffer& pack) {
    addFrame(Fwin::SHOW_LIBAO, "礼包", ui::bitmap("libao" + std::to_string(pack.grade)));
    ui::putCenteredX(this, ui::background(BG_WHITE_WH, kPackCard.width, kPackCard.height), middle_,
                     kPackCard.y);
    ui::put(this, GoodCell::row(pack.goods, kPackGoodsScale, kPackGoodsPitch, kPackCard.width), middle_,
            kPackCard.center().y);
    // The button keeps its own copy of the pack, as the entry passed in belongs to a slot that
    // openPack() has refilled.
    addButton("开  启", kPackButtonY, [this, pack] { openPack(pack); });
}

void ShowGoodsPanel::showGoods(const data::Goods& goods, std::string_view title) {
    addFrame(Fwin::ADD_LIFE, title, ui::goodsPicture(goods.id));
    ui::putCenteredX(this, ui::text("SysYellow", goods.des, kDescriptionWidth, "C"), middle_, kDescriptionY);
}

void ShowGoodsPanel::showLifeItem(const data::Goods& goods) {
    showGoods(goods, "体力补充道具");
    const auto use = addButton("使  用", kGoodsButtonY, [this, id = goods.id] { useLifeItem(id); });
    // An item that would give nothing keeps its button, dimmed and dead, so the window still
    // explains the item.
    if (livesOf(goods.id) > 0) return;
    use->setAlpha(kDimmedAlpha);
    use->setTouchable(false);
}

void ShowGoodsPanel::addFrame(int type, std::string_view title, const rt::Ptr<rt::Node>& picture) {
    const auto frame = add<Fwin>(type, title);
    // The other parts are centred on middle_, so the frame has to be added before them.
    middle_ = frame->contentCenterX();
    ui::onTap(frame->getCloseBtn(), this, &ShowGoodsPanel::removeSelf);
    ui::putCenteredX(this, picture, middle_, kPictureY);
}

rt::Ptr<rt::Node> ShowGoodsPanel::addButton(std::string_view label, double y, rt::Callback action) {
    const auto button = ui::put(this, rt::make<SpeBtn>(BTN_GREEN, label), middle_, y);
    ui::onTap(button, this, std::move(action));
    return button;
}

void ShowGoodsPanel::openPack(const data::GiftOffer& pack) {
    // The pack is opened first, so that the backpack reads the goods as they are afterwards.
    user().openBagPack(pack);
    BagPackPanel::getInstance().refreshUI();
    removeSelf();
}

void ShowGoodsPanel::useLifeItem(int goodsId) {
    // Lives and stock may have changed since the window was built, so both are checked again at
    // the tap. The window closes either way.
    if (const int lives = livesOf(goodsId); lives > 0 && user().getUserItemCount(goodsId) > 0) {
        user().setLife(lives, true);
        // Takes the used item from the stock as well as refilling the pages.
        BagPackPanel::getInstance().setUseTili(goodsId);
        SoundManager::getInstance().playSoundEffect(SoundManager::LV_HEART_LET_FULL);
    }
    removeSelf();
}

void ShowGoodsPanel::removeComplete() {
    AUI::removeComplete();
    removeChildren(true);
    BagPackPanel& bag = BagPackPanel::getInstance();
    // The backpack may have been closed in the meantime, and is then left alone.
    if (app::PanelManager::getInstance().isShowing(&bag)) bag.active();
}

}  // namespace shop
