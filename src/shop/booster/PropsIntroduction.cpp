/*
 * Builds a window with a title, a close button and a scrolling list that has a row for each
 * booster with a record. initUI clears the window and builds it all, and removeComplete empties it
 * again once it has left the screen, so initUI has to run before each showing.
 */
#include "shop/booster/PropsIntroduction.h"

#include "data/tables/GoodData.h"
#include "shop/booster/PropsIntroCell.h"
#include "toolkit/Ui.h"
#include "toolkit/widget/ScrollBar.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr double kHeight = 860;
constexpr double kTitleY = 38;
constexpr rt::Point kClose{533, 50};
constexpr rt::Rect kList{72, 140, 474, 590};

}  // namespace

void PropsIntroduction::initUI() {
    removeChildren(true);
    addChild(ui::background(BG_V_ONE));
    // The title is centred over the list, whose middle is at 72 + 474 / 2 = 309.
    ui::putCenteredX(this, ui::freeText("Blue", ui::tr("道具介绍")), kList.center().x, kTitleY);
    ui::onTap(ui::put(this, ui::button(BTN_CLOSE_BLUE), kClose.x, kClose.y), this,
              &PropsIntroduction::removeFromShowList);

    const auto list = ui::put(this, rt::make<ScrollBar>(kList.width, kList.height, PropsIntroCell::lineSpace),
                              kList.x, kList.y);
    int rows = 0;
    for (const int id : data::GoodsId::kBoosters) {
        const data::Goods* goods = data::GoodData::getGood(id);
        if (!goods) continue;
        const auto row = rt::make<PropsIntroCell>();
        row->resetData(*goods);
        // Only rows that are really added are counted, so a booster without a record leaves no
        // gap. The third row lies at 2 * 140 = 280.
        row->setY(rows++ * PropsIntroCell::lineSpace);
        list->addToScrollBar(row);
    }
}

// The height is fixed, whatever the window holds at the moment.
double PropsIntroduction::height() const {
    return kHeight;
}

void PropsIntroduction::removeComplete() {
    AUI::removeComplete();
    removeChildren(true);
}

}  // namespace shop
