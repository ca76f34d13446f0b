#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

/// The values of the loops that enclose a place in a source, by name.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The number that the whole of `text` spells, if it does.
std::optional<double> toNumber(std::string_view text);

/// Works out arithmetic such as "33 + 20 * cos(i * 45)".
double evaluate(std::string_view expression, const Variables& variables);

}  // namespace baker
