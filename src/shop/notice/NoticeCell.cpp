#include "shop/notice/NoticeCell.h"

#include "data/tables/Notice.h"
#include "toolkit/Ui.h"

namespace shop {

using namespace toolkit;

NoticeCell::NoticeCell(const data::NoticeData& notice) {
    constexpr double kGap = 20;
    // A title outside the "Blue" glyphs would fall back to the description's size and colour, so it is brown.
    const auto title =
        ui::putCenteredX(this, ui::fitted(ui::text("SysBrown", notice.getTitle()), kWidth), 0, 0);
    ui::putCenteredX(this, ui::freeText("Blue", notice.getDes(), kWidth, "C"), 0, ui::heightOf(title) + kGap);
}

}  // namespace shop
