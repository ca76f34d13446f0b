/*
 * Draws one day's card of the daily bonus and pays its reward. The constructor lays out the parts
 * that stay, the card, the day plate and the hidden tick; setData then fills in the picture and
 * the count and marks the card as past, present or future. getRew pays the count that setData
 * stored, so setData has to come first.
 */
#include "meta/daily/DailyCell.h"

#include <fmt/core.h>

#include "data/DataManager.h"
#include "foundation/RegExpManager.h"
#include "online/stats/StatisticsManagerNew.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr int kWidth = 180;
constexpr int kLastWidth = 325;
constexpr int kHeight = 190;
constexpr int kPlateWidth = 145;
constexpr int kLastPlateWidth = 200;
constexpr int kPlateHeight = 50;
constexpr double kPlateScaleY = 0.9;
constexpr double kPlateInset = 20;
constexpr double kLabelScale = 0.6;
/// Above the day plate, whose label the tick would cover lower down.
constexpr rt::Point kTickInset{5, 56};
constexpr double kPictureScale = 0.9;
constexpr double kCountScale = 0.5;
/// In the card's top right corner, clear of the wider gem pictures.
constexpr rt::Point kCountAt{50, -92};
constexpr double kFutureAlpha = 0.7;

constexpr foundation::Placeholder kDayNumber{"%d"};

}  // namespace

DailyCell::DailyCell(int day) : day_(dayIndex(day)) {
    // The last day gets a wider card and plate.
    const bool last = day_ == kDays;
    const rt::Rect card =
        ui::putCentered(this, ui::background(BG_WHITE_WH, last ? kLastWidth : kWidth, kHeight))->bounds();

    plate_ =
        ui::untouchable(ui::background(BG_DAILY_DAY, last ? kLastPlateWidth : kPlateWidth, kPlateHeight));
    plate_->setScaleY(kPlateScaleY);
    ui::putCenteredX(this, plate_, 0, card.bottom() - kPlateInset - plate_->height());
    const std::string label = kDayNumber.replace(ui::tr("Daily_day"), std::to_string(day_));
    ui::putOn(this, ui::scaled(ui::text("YwlRedBtn", label), kLabelScale), plate_);

    tick_ = addChild(ui::icon(ICON_BIG_DGOU));
    tick_->setPosition(card.right() - kTickInset.x - tick_->width(),
                       card.bottom() - kTickInset.y - tick_->height());
    tick_->setVisible(false);
}

void DailyCell::setData(std::string_view kind, int count, int today) {
    count_ = count;
    // Lets setData be called again without stacking a second picture and label on the first.
    ui::release(picture_, countLabel_);
    // Centred halfway between the card's top at -95 and the plate's top: with the plate at 30,
    // that is -32.5.
    picture_ = ui::putCentered(this, ui::scaled(ui::bitmap(fmt::format("{}_{}", kind, count)), kPictureScale),
                               0, (plate_->y() - kHeight / 2.0) / 2);
    countLabel_ =
        ui::put(this, ui::scaled(ui::number("PageNum", count), kCountScale), kCountAt.x, kCountAt.y);
    // Added again to bring the tick above the new picture. If today's index is 3, days 1 and 2 are
    // ticked, day 3 stays bare until getRew, and later days are faded.
    addChild(tick_)->setVisible(day_ < dayIndex(today));
    setAlpha(day_ > dayIndex(today) ? kFutureAlpha : 1);
}

void DailyCell::getRew() {
    using Statistics = online::StatisticsManagerNew;
    tick_->setVisible(true);
    data::User& user = data::user();
    user.setCash(count_);
    // The balance is read after setCash, so the report carries the one that includes the reward.
    Statistics::earnedDailyOG(Statistics::EarnedDailyBonus, count_, 0, user.getCurrentCash(), 0,
                              user.getLife());
}

void DailyCell::GC() {
    removeChildren(true);
    removeFromParent(true);
}

}  // namespace meta
