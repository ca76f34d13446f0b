/*
 * Rebuilds the announcement window whenever setData runs: old children are disposed, then come the
 * frame, one text node for each piece of the announcement, and a picture that opens a web address
 * when tapped. link_ is replaced with each build, so openLink acts on the latest picture.
 */
#include "shop/notice/NoWebShowAdsPanel.h"

#include "data/tables/Notice.h"
#include "runtime/device/Device.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr std::string_view kLineBreak = "--";
/// "Official": a line that says so tells how to reach the makers.
constexpr std::string_view kContactMark = "官方";

constexpr rt::Point kBody{34, 132};
constexpr double kIndent = 60;
constexpr double kContactDrop = 80;
constexpr rt::Point kLink{302, 572};
constexpr double kLinkScale = 0.96;
constexpr double kPressedScale = 0.8;
constexpr double kPressSeconds = 0.3;

}  // namespace

void NoWebShowAdsPanel::setData(bool /*isFirst*/) {
    removeChildren(true);
    const auto frame = add<Fwin>(Fwin::BAG_SHOW_ADS, ui::tr("ShowAdsPanel_title"));
    ui::onTap(frame->getCloseBtn(), this, &NoWebShowAdsPanel::removeFromShowList);

    std::string_view rest = data::Notice::getInstanse().getAnnouncement();
    for (int index = 0; !rest.empty(); ++index) {
        // With no mark left, end is npos: substr takes the whole remainder and the loop stops.
        // "a--b" gives "a" at index 0 and "b" at index 1. A mark at the very end adds no line.
        const std::size_t end = rest.find(kLineBreak);
        addLine(rest.substr(0, end), index);
        rest = end == std::string_view::npos ? "" : rest.substr(end + kLineBreak.size());
    }

    link_ = ui::put(this, ui::scaled(rt::make<rt::Sprite>(), kLinkScale), kLink.x, kLink.y);
    ui::putCentered(link_, ui::picture("AidWeibo"));
    ui::onTap(link_, this, &NoWebShowAdsPanel::openLink);
}

void NoWebShowAdsPanel::addLine(std::string_view line, int index) {
    const auto text = ui::untouchable(ui::text("SysYellow", line));
    const bool contact = line.find(kContactMark) != std::string_view::npos;
    // A row's offset is its index times its own height, so rows are even only while lines are
    // equally tall. At height 30, index 2 stands at 132 + 60 = 192, a contact line at 272.
    ui::put(this, text, kBody.x + (index == 0 && !contact ? kIndent : 0),
            kBody.y + (contact ? kContactDrop : 0) + index * ui::heightOf(text));
}

void NoWebShowAdsPanel::openLink() {
    link_->setScale(kPressedScale);
    rt::tween(link_, kPressSeconds).scale(1);
    rt::device::openUrl(ui::tr("weibo_url"));
}

}  // namespace shop
