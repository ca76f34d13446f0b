/*
 * Sets up the frame, the page area and all the page nodes once, in the constructor; setData then
 * only wraps those nodes in new holders for PagedPanel. The restPageInfo override adds a page
 * counter to what the base does.
 */
#include "shop/help/HelpPanel.h"

#include <fmt/core.h>

#include "shop/help/HelpPage.h"
#include "shop/help/HelpUIUtil.h"
#include "toolkit/Ui.h"
#include "toolkit/panel/Fwin.h"

namespace shop {
namespace {

using namespace toolkit;

constexpr rt::Point kPages{100, 120};
constexpr rt::Rect kPageClip{-56, 0, 510, 750};
constexpr PagedPanel::ArrowPlaces kArrows{-15, 0};
constexpr double kIndicatorY = 820;
constexpr double kIndicatorScale = 0.48;

}  // namespace

HelpPanel::HelpPanel() {
    const auto frame = add<Fwin>(Fwin::HELP_PANEL, ui::tr("help_title"));
    middle_ = frame->contentCenterX();
    ui::onTap(frame->getCloseBtn(), this, &HelpPanel::removeFromShowList);
    addPageArea(*frame, kPages, kPageClip, kArrows);
    // Pages count from 1 but are stored from 0, which is why HelpPage reads pages_[page - 1].
    for (int page = 1; page <= HelpUIUtil::kPageCount; ++page) pages_.push_back(HelpUIUtil::getPage(page));
}

void HelpPanel::setData() {
    // Both holders get their own copy of the list, though the copies point to the same page nodes.
    setPages(rt::make<HelpPage>(pages_), rt::make<HelpPage>(pages_), HelpUIUtil::kPageCount, 1);
}

void HelpPanel::restPageInfo() {
    PagedPanel::restPageInfo();
    // The old counter has to go before the new one is drawn, or "2/10" and "3/10" would overlap.
    ui::release(indicator_);
    const auto text = ui::text("PageNum", fmt::format("{}/{}", page(), pageCount()));
    indicator_ = ui::putCenteredX(this, ui::scaled(text, kIndicatorScale), middle_, kIndicatorY);
}

}  // namespace shop
