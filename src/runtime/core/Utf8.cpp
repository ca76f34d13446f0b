/*
 * Converts between UTF-8 and code points. The decoder takes off the lead byte first and the
 * followers only once the whole sequence has proved valid, so after an error it goes on with the
 * very next byte.
 */
#include "runtime/core/Utf8.h"

#include <array>
#include <bit>

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // 0x80 has one, gives 0 and is replaced.
    const auto followers = static_cast<size_t>(std::countl_one(lead) - 1);
    if (followers < 1 || followers > 3 || followers > text.size()) return kReplacement;
    char32_t character = lead & (0x3F >> followers);
    for (const char byte : text.substr(0, followers)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // The least value that needs each number of followers; it turns away overlong forms such as C0
    // 80 for 0.
    constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[followers] || character > 0x10FFFF || surrogate) return kReplacement;
    text.remove_prefix(followers);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two followers: the low byte of 0xFF80 >> 2 is 0xE0, and with 0x20AC >> 12 = 2 it
    // makes 0xE2.
    std::string text{static_cast<char>(0xFF80 >> followers | character >> (6 * followers))};
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    return text;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encodeUtf8(character);
    return text;
}

}  // namespace rt
