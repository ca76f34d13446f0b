/*
 * Puts a text, at 0.8 of its size, on a tag picture that is found by the id, as BMP_SHOPLABEL5 is
 * for 5; the tag takes no touches.
 */
#include "shop/gems/ShopLabel.h"

#include "toolkit/Ui.h"

namespace shop {

using namespace toolkit;

ShopLabel::ShopLabel(int id, std::string_view text) {
    constexpr double kTextScale = 0.8;
    setTouchable(false);
    const auto tag = addChild(ui::picture("BMP_SHOPLABEL" + std::to_string(id)));
    ui::putOn(this, ui::scaled(ui::freeText("Blue", text), kTextScale), tag, 0, -1);
}

}  // namespace shop
