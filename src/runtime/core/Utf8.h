#pragma once

#include <string>
#include <string_view>

namespace rt {

/// The characters of a UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);
std::string encodeUtf8(char32_t character);

}  // namespace rt
