/*
 * Breaks a text into lines that fit a width, then measures and draws them. The constructor splits
 * the decoded text into paragraphs and wrap appends their lines to lines_, from which width,
 * height and drawing all follow. makeTextImage runs the whole path and returns a named image.
 */
#include "runtime/display/SystemText.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Scope.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/Fonts.h"

namespace rt {
namespace {

constexpr std::u32string_view kNeverFirst = U" ，。！？、；：）】》”’…～,.!?;:)%";
constexpr std::u32string_view kNeverLast = U"（【《“‘(￥";
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr int kGutter = 2;
constexpr int kSlack = 5;

bool mayBreakBetween(char32_t before, char32_t after) {
    // The two lists win over the rule below, so a space never starts a line and a run of spaces is
    // not split.
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text) {
    // For nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

}  // namespace

SystemText::SystemText(std::string_view text, TextFormat format, int wrapWidth)
    : format_(std::move(format)), wrapWidth_(wrapWidth) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; });
    // The <= gives a final "\n" its empty line: "a\n" yields "a" and "", and an empty text yields
    // one empty line.
    for (size_t from = 0; from <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', from), characters.size());
        wrap(std::u32string_view(characters).substr(from, end - from));
        from = end + 1;
    }
    for (const auto& line : lines_) textWidth_ = std::max(textWidth_, scoped<Fonts>().measure(line, format_));
}

void SystemText::wrap(std::u32string_view paragraph) {
    const auto fits = [&](size_t count) {
        return scoped<Fonts>().measure(encodeUtf8(withoutTrailingSpaces(paragraph.substr(0, count))),
                                       format_) <= wrapWidth_;
    };
    while (wrapWidth_ > 0) {
        // Each line takes at least one character, even one wider than the wrap width; otherwise
        // the loop would never end.
        size_t fitting = 1;
        while (fitting < paragraph.size() && fits(fitting + 1)) ++fitting;
        if (fitting >= paragraph.size()) break;
        // Steps back to the nearest allowed break. With "ab cd" and room for "ab c", cut goes from
        // 4 to 3, giving "ab" and leaving "cd".
        size_t cut = fitting;
        while (cut > 0 && !mayBreakBetween(paragraph[cut - 1], paragraph[cut])) --cut;
        if (cut == 0) cut = fitting;  // one word is longer than the line
        lines_.push_back(encodeUtf8(withoutTrailingSpaces(paragraph.substr(0, cut))));
        paragraph.remove_prefix(cut);
    }
    lines_.push_back(encodeUtf8(paragraph));
}

int SystemText::textHeight() const {
    return static_cast<int>(lines_.size()) * scoped<Fonts>().lineHeight(format_);
}

void SystemText::drawInto(Bitmap& target, Point at) const {
    Fonts& fonts = scoped<Fonts>();
    const int room = wrapWidth_ > 0 ? wrapWidth_ : textWidth_;
    // The part of the spare room that goes left of a line: centred, a 61 pixel line in 100 starts
    // at floor(19.5) = 19.
    const double share = format_.align == TextAlign::Left ? 0 : format_.align == TextAlign::Center ? 0.5 : 1;
    for (const auto& line : lines_) {
        if (at.y >= target.height()) break;
        const Bitmap drawn = fonts.draw(line, format_);
        target.copyPixels(drawn, drawn.rect(), {at.x + std::floor((room - drawn.width()) * share), at.y},
                          true);
        at.y += fonts.lineHeight(format_);
    }
}

Ptr<Image> makeTextImage(std::string_view text, const TextFormat& format, int fieldWidth) {
    constexpr int kLargest = 4096;  // a texture size that every GPU takes
    // A field 100 wide wraps at 96. The lower limit of 1 matters because 0 would turn wrapping
    // off.
    const SystemText laidOut(text, format, fieldWidth > 0 ? std::max(fieldWidth - 2 * kGutter, 1) : 0);
    // The clear pixels carry the text's colour, or scaling would darken the edges.
    Bitmap bitmap(std::min(fieldWidth > 0 ? fieldWidth : laidOut.textWidth() + kSlack, kLargest),
                  std::min(laidOut.textHeight() + kSlack, kLargest), format.color & 0xFFFFFF);
    laidOut.drawInto(bitmap, {kGutter, kGutter});
    auto image = make<Image>(Texture::fromBitmap(std::move(bitmap)));
    image->setName(std::string(text));
    return image;
}

}  // namespace rt
