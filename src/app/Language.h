#pragma once

#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace app {

/// The display texts by key.
struct Language {
    /// Starts a new text map from the rows of the `multilingual` section.
    static void initLanguageMap(const pugi::xml_node& section);
    /// Adds the rows of a further `multilingual` section; a key that both give takes this one's text.
    static void addLanguageMap(const pugi::xml_node& section);

    /// The text of a key; without an entry, the key itself. Only a key in Chinese may do without one.
    static std::string getLanguage(std::string_view key);

    /// An entry that carries a whole number ("strength", "Lottery"); 0 when it is absent or no number.
    static int getNumber(std::string_view key);
};

}  // namespace app
