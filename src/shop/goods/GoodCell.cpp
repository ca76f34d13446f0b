#include "shop/goods/GoodCell.h"

#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;

/// The plate's centre, as a share of the picture's size: on the picture's corner, clear of the plus signs.
constexpr rt::Point kPlatePlace{0.3, 0.36};
constexpr double kPlateScale = 0.8;
constexpr double kPlusScale = 0.6;
/// The share of the plate's width that lies inside its rim, where the count must stay.
constexpr double kPlateFace = 0.72;

}  // namespace

GoodCell::GoodCell(const rt::Ptr<rt::Node>& picture, int count) {
    ui::putCentered(this, picture);
    const auto plate = ui::putCentered(this, ui::scaled(ui::icon(ICON_LV_POINT), kPlateScale),
                                       picture->width() * kPlatePlace.x, picture->height() * kPlatePlace.y);
    ui::putOn(this, ui::fitted(ui::number("GreenNum", count), plate->width() * kPlateFace), plate);
}

rt::Ptr<rt::Sprite> GoodCell::row(const std::vector<data::GoodsCount>& goods, double pictureScale,
                                  double pitch, double width) {
    auto row = rt::make<rt::Sprite>();
    double x = -pitch;
    for (const auto& [id, count] : goods) {
        const auto picture = ui::scaled(ui::goodsPicture(id), pictureScale);
        if (!picture) continue;
        if (x >= 0) ui::putCentered(row, ui::scaled(ui::icon(ICON_PLUS), kPlusScale), x + pitch / 2, 0);
        x += pitch;
        ui::put(row, rt::make<GoodCell>(picture, count), x, 0);
    }
    row->setPivot(x / 2, 0);
    return ui::fitted(row, width);
}

}  // namespace shop
