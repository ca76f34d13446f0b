/*
 * Draws the shared offer and handles its payment, while derived panels supply the wording and
 * decide what follows. build stores the price that pay later checks and charges, so it must run
 * first. Taps on the buy and close buttons reach the derived onBuy and onDecline through virtual
 * calls.
 */
#include "level/rescue/OfferPanel.h"

#include <algorithm>

#include "app/MainValue.h"
#include "data/DataManager.h"
#include "foundation/TextOps.h"
#include "level/screen/GameUI.h"
#include "toolkit/Ui.h"
#include "toolkit/button/SpeBtn.h"
#include "toolkit/panel/Fwin.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kCloseInset = 10;
constexpr double kCloseY = 10;
constexpr double kFirstLineY = 115;
constexpr double kSecondLineY = 175;
constexpr double kWidestLine = 600;
constexpr double kPriceGap = 18;
constexpr double kBuyY = 318;

}  // namespace

// The frame must already be in place, as its position is read here. With the frame at x 0, its
// content centre at 300 and a half band of 320, the right edge is 300 + 320 - 10 = 610, and a
// button 60 wide is centred at 580.
rt::Ptr<rt::Node> OfferPanel::addCloseButton(rt::Container& parent, const Fwin& frame) {
    const double halfBand =
        std::min<double>(app::mainValue().visibleWidth(), app::MainValue::Game_MAX_Width) / 2;
    const auto button = ui::button(BTN_RED_CROSS);
    const double right = frame.x() + frame.contentCenterX() + halfBand - kCloseInset;
    return ui::putCentered(&parent, button, right - button->width() / 2, frame.y() + kCloseY);
}

void OfferPanel::build(const Wording& wording, int cost, int amount) {
    removeChildren(true);
    cost_ = cost;
    const auto frame = add<Fwin>(Fwin::JEWEL_LOST, ui::tr(wording.title));
    const double middle = frame->contentCenterX();
    const auto addLine = [&](const Line& line, double y) {
        const auto text = ui::text(line.style, foundation::TextOps::Format(ui::tr(line.key), amount));
        ui::putCentered(this, ui::untouchable(ui::fitted(text, kWidestLine)), middle, y);
    };
    addLine(wording.first, kFirstLineY);
    addLine(wording.second, kSecondLineY);

    const auto buy = rt::make<SpeBtn>(BTN_GREEN, ui::tr(wording.buy), std::to_string(cost), ICON_JEWEL_SMALL);
    buy->getFont()->setX(buy->getFont()->x() + kPriceGap);
    ui::centerAt(buy->getCenterSpr(), 0, 0);
    ui::onTap(ui::put(this, buy, middle, kBuyY), this, &OfferPanel::onBuy);
    ui::onTap(addCloseButton(*this, *frame), this, &OfferPanel::onDecline);
}

// Having exactly the cost is enough. With too few gems it returns before anything is changed.
bool OfferPanel::pay() const {
    if (data::user().getCurrentCash() < cost_) return false;
    GameUI::GetInstance().payWithSnapshot();
    data::user().setCash(cost_, false);
    return true;
}

// cost_ is kept when the children go, so a derived removeComplete can still report it.
void OfferPanel::removeComplete() {
    AUI::removeComplete();
    removeChildren(true);
}

}  // namespace level
