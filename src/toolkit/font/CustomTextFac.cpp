/*
 * Prepares one bold format per text style up front, then draws each text as an image with the
 * format of its style.
 */
#include "toolkit/font/CustomTextFac.h"

#include "toolkit/font/FontValue.h"
#include "toolkit/font/TextStyles.h"

namespace toolkit {

CustomTextFac::CustomTextFac() {
    for (const TextStyle& style : kTextStyles) {
        formats_[style.name] = {.face = "黑体", .size = style.size, .color = style.color, .bold = true};
    }
}

rt::Ptr<rt::Image> CustomTextFac::getCustomText(std::string_view style, std::string_view text, int width,
                                                std::string_view align) {
    if (text.empty()) return nullptr;
    const auto found = formats_.find(style);
    if (found == formats_.end()) return rt::makeTextImage(text, {}, width);

    // A reference, so the alignment chosen here stays in the style's entry: after a call with "C",
    // one with an unknown alignment is centred too.
    rt::TextFormat& format = found->second;
    if (align == FontValue::ALIGN_LEFT) format.align = rt::TextAlign::Left;
    if (align == FontValue::ALIGN_CENTER) format.align = rt::TextAlign::Center;
    if (align == FontValue::ALIGN_RIGHT) format.align = rt::TextAlign::Right;
    return rt::makeTextImage(text, format, width);
}

}  // namespace toolkit
