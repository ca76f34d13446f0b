#include "meta/rank/RankHead.h"

#include "meta/rank/Avatar.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;

/// From the frame's corner: up on the corner, so that the badge leaves the portrait's face clear.
constexpr rt::Point kBadgeAt{70, -14};
constexpr double kAvatarRise = 2;
/// Keeps the rank inside the badge's rim.
constexpr double kRankScale = 0.8;
/// From the frame's top.
constexpr double kNameTop = 115;
constexpr double kWidestName = 120;
/// White system text: names leave the bitmap styles' glyphs, whose stand-in is dark on the dim map.
constexpr std::string_view kNameStyle = "SysWhite";

}  // namespace

RankHead::RankHead(int backgroundId) : frame_(ui::putCentered(this, ui::background(backgroundId))) {
    badge_ = ui::put(this, ui::background(BG_RANK_NUM), kBadgeAt.x - ui::widthOf(frame_) / 2,
                     kBadgeAt.y - ui::heightOf(frame_) / 2);
}

void RankHead::setData(const std::string& url, int rank, const std::string& name) {
    if (std::exchange(filled_, true)) return;
    addChildAt(rt::make<Avatar>(url), 0)->setY(-kAvatarRise);
    ui::putOn(this, ui::scaled(ui::number("Blue", rank), kRankScale), badge_);
    ui::putCenteredX(this, ui::fitted(ui::text(kNameStyle, name), kWidestName), 0,
                     kNameTop - ui::heightOf(frame_) / 2);
}

}  // namespace meta
