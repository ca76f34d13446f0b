#include "meta/rank/RankHead.h"

#include "meta/rank/Avatar.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

constexpr rt::Point kBadgeAt{70, -14};  // from the frame's corner
constexpr double kAvatarRise = 2;
constexpr double kRankScale = 0.8;
constexpr double kNameGap = 6;
constexpr double kWidestName = 120;

}  // namespace

RankHead::RankHead(int backgroundId) : frame_(ui::putCentered(this, ui::background(backgroundId))) {
    badge_ = ui::put(this, ui::background(BG_RANK_NUM), kBadgeAt.x - ui::widthOf(frame_) / 2,
                     kBadgeAt.y - ui::heightOf(frame_) / 2);
}

void RankHead::setData(const std::string& url, int rank, const std::string& name) {
    if (std::exchange(filled_, true)) return;
    addChildAt(rt::make<Avatar>(url), 0)->setY(-kAvatarRise);
    ui::putOn(this, ui::scaled(ui::number("Blue", rank), kRankScale), badge_);
    ui::putCenteredX(this, ui::fitted(ui::text("SysWhite", name), kWidestName), 0,
                     ui::heightOf(frame_) / 2 + kNameGap);
}

}  // namespace meta
