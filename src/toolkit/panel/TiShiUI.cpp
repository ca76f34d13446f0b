/*
 * Fills a one-button tip dialog with a picture and a line chosen by type, and decides what follows
 * when it closes. `setData` has to run before the dialog opens, because the type it stores also
 * steers `close` and `removeComplete`. Closing the gift tip queues the gift panel, and the end of
 * its exit may queue the first-payment offer.
 */
#include "toolkit/panel/TiShiUI.h"

#include "app/ui/PanelManager.h"
#include "data/levels/LevelDataManager.h"
#include "data/tables/GoodData.h"
#include "foundation/RegExpManager.h"
#include "foundation/TextOps.h"
#include "meta/gift/GiftPanel.h"
#include "meta/topbar/TopBar.h"
#include "runtime/core/Scope.h"
#include "shop/gems/FirstPayPanel.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/OtherUIValue.h"
#include "toolkit/panel/Fwin.h"

namespace toolkit {
namespace {

constexpr std::string_view kGemsId = "-1";
constexpr int kFirstPayLevel = 19;

constexpr double kOkTop = 536;
constexpr double kPictureY = 128;
constexpr double kPrizePictureY = 116;
constexpr double kPrizePictureHeight = 320;
constexpr double kGemsScale = 1.4;
constexpr double kTextY = 460;
constexpr double kStarTextY = 420;
constexpr double kStarScale = 0.9;
constexpr double kWidestText = 530;

// Held apart from the dialog, so the flag can be read or set without building the dialog.
struct State {
    bool giftTipDue = false;
};

template <class Panel>
void fillAndQueue(Panel& panel) {
    // Asks before filling, so a panel that the manager turns down keeps its contents.
    if (!app::PanelManager::getInstance().prepareToShow(&panel)) return;
    panel.setData();
    panel.addToShowList();
}

}  // namespace

TiShiUI& TiShiUI::getInstance() {
    return rt::scoped<TiShiUI>();
}

bool TiShiUI::NEED_SHOWLIBAO() {
    return rt::scoped<State>().giftTipDue;
}

void TiShiUI::setNEED_SHOWLIBAO(bool due) {
    rt::scoped<State>().giftTipDue = due;
}

void TiShiUI::offerFirstPayIfDue() {
    // The test is for equality: a highest finished level of 19 qualifies, 18 and 20 don't.
    if (data::LevelDataManager::getInstence().getMaxFinishLevel() != kFirstPayLevel) return;
    if (shop::FirstPayPanel::MAXLV_SHOW() || meta::TopBar::hasBuyFirPay()) return;
    fillAndQueue(shop::FirstPayPanel::getInstanse());
    // From here on the check above stops the offer from being queued again.
    shop::FirstPayPanel::setMAXLV_SHOW(true);
}

TiShiUI::TiShiUI() : frame_(add<Fwin>(Fwin::TISHI_UI, "提 示")) {
    const auto ok = add<SpeBtn>(BTN_GREEN, "确 定");
    // The button is placed by its middle, so half its height is added to the wanted top: a height
    // of 80 gives 536 + 40 = 576.
    ok->setPosition(frame_->contentCenterX(), kOkTop + ok->height() / 2);
    ui::onTap(ok, this, &TiShiUI::close);
    ui::onTap(frame_->getCloseBtn(), this, &TiShiUI::close);
}

void TiShiUI::setData(int type, std::string_view iconId, int count) {
    type_ = type;
    // The dialog is reused, so the previous picture and line go first. A type without a case below
    // leaves the frame empty.
    ui::release(picture_, line_);
    switch (type) {
        case LIBAO_UI:
            setNEED_SHOWLIBAO(false);
            fill(ui::bitmap(OtherUIValue::libao1), kPictureY, "SysGreen", ui::tr("gift_tishi"), kTextY);
            break;
        case DISHI_REWARD_UI:
            fillPrize(iconId, count);
            break;
        case TOPSTAR_UI:
        case GRAY_BLOCK_UI:
            fill(ui::scaled(ui::picture("bigStar"), kStarScale), kPictureY, "SysYellow",
                 ui::tr(type == TOPSTAR_UI ? "star_tishi" : "blocker"), kStarTextY);
            break;
    }
}

void TiShiUI::fillPrize(std::string_view iconId, int count) {
    // Gems are told apart by their id and get their name and picture here; other ids are looked up
    // as goods. Goods that aren't found leave the name out of the text.
    const bool gems = iconId == kGemsId;
    const int goodsId = foundation::toInt(iconId);
    std::string text =
        foundation::RegExpManager::tiShiGoodsExp.replace(ui::tr("DISH_DESC"), std::to_string(count));
    if (gems) {
        text += "宝石";
    } else if (const data::Goods* goods = data::GoodData::getGood(goodsId)) {
        text += goods->name;
    }
    // The gem picture is smaller than an item's, and would look lost at the top of the frame.
    const auto picture = gems ? ui::scaled(ui::picture("baoshi04"), kGemsScale) : ui::goodsPicture(goodsId);
    // Gems are centred in a space 320 high: a picture 120 high goes to 116 + (320 - 120) / 2 =
    // 216. Other goods start at 116.
    const double y = kPrizePictureY + (gems ? (kPrizePictureHeight - ui::heightOf(picture)) / 2 : 0);
    fill(picture, y, "SysGreen", text + "！", kTextY);
}

void TiShiUI::fill(rt::Ptr<rt::Node> picture, double pictureY, std::string_view style, std::string_view text,
                   double textY) {
    const double middle = frame_->contentCenterX();
    picture_ = ui::putCenteredX(this, std::move(picture), middle, pictureY);
    line_ = ui::putCenteredX(this, ui::fitted(ui::text(style, text, 0, "C"), kWidestText), middle, textY);
}

void TiShiUI::close() {
    const int type = type_;  // the panel that comes next may be this one, filled anew
    // The prize tip closes as a panel opened with `show`, the other types as queued ones, so each
    // type has to be opened in the matching way.
    type == DISHI_REWARD_UI ? removeSelf() : removeFromShowList();
    if (type != LIBAO_UI) return;
    fillAndQueue(meta::GiftPanel::getInstance());
    meta::TopBar::getInstanse().removeBottomBtnIcon(meta::TopBar::GIFT_TYPE);
}

void TiShiUI::removeComplete() {
    AUI::removeComplete();
    // The type is read when the exit ends, so refilling the dialog during the exit changes the
    // outcome.
    if (type_ == LIBAO_UI) offerFirstPayIfDue();
}

}  // namespace toolkit
