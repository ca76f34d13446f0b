#include "toolkit/widget/UITool.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "runtime/core/Utf8.h"
#include "toolkit/Ui.h"

namespace toolkit {
namespace {

constexpr double kBuyTextX = 5;
// Numbers outside this range are written with an exponent.
constexpr double kSmallestPlain = 1e-6;
constexpr double kFirstTooLarge = 1e21;

}  // namespace

void UITool::setDisplayObjectPosition(foundation::NodeRef node, rt::Point position) {
    if (node) node->setPosition(position);
}

void UITool::setDisPlayObjectScale(foundation::NodeRef node, rt::Point scale) {
    if (!node) return;
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

rt::Ptr<rt::Sprite> UITool::getBuyBtn(const rt::Ptr<rt::Node>& button, std::string_view text,
                                      std::string_view price, const rt::Ptr<rt::Node>& currency,
                                      double distance, double fontScale, double iconOffsetX,
                                      double iconOffsetY) {
    const auto label = ui::scaled(ui::freeText("Blue", fmt::format("{} {}", text, price)), fontScale);
    const double height = std::max(label->height(), ui::heightOf(currency));
    const auto row = ui::untouchable(rt::make<rt::Sprite>());
    ui::put(row, label, kBuyTextX, (height - label->height()) / 2);
    ui::put(row, currency, label->width() + distance + iconOffsetX,
            (height - ui::heightOf(currency)) / 2 + iconOffsetY);

    auto whole = rt::make<rt::Sprite>();
    whole->addChild(button);
    row->setPosition(whole->bounds().center() - row->bounds().center());
    whole->addChild(row);
    return whole;
}

std::string UITool::getOmitStrByIndex(std::string_view text, int endIndex) {
    const std::u32string characters = rt::decodeUtf8(text);
    if (std::ssize(characters) <= endIndex) return std::string(text);
    return rt::encodeUtf8(characters.substr(0, std::max(endIndex, 0))) + "...";
}

std::string UITool::setNumberFormatter(double number, int kind) {
    if (number != 0 && !(number >= kSmallestPlain && number < kFirstTooLarge)) return "0";
    char buffer[64];
    const std::string digits(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::fixed).ptr);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : digits.substr(point + 1);
    decimals.resize(2, '0');
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    return kind == 0 && decimals == "00" ? whole : whole + "." + decimals;
}

}  // namespace toolkit
