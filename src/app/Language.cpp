/*
 * Looks up display texts by key in a scoped map filled from XML rows. A key without an entry comes
 * back unchanged, so callers can pass ready text as well.
 */
#include "app/Language.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <pugixml.hpp>

#include "foundation/HashMap.h"
#include "foundation/TextOps.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace app {
namespace {

struct Texts {
    std::optional<foundation::HashMap<std::string, std::string>> languageMap;
};

/// Identifiers are plain ASCII with a letter in them; any other key is display text already.
bool isIdentifier(std::string_view key) {
    // "42" and the empty key contain no letter, so their absence is not reported.
    return std::ranges::all_of(key, [](unsigned char c) { return c < 0x80; }) &&
           std::ranges::any_of(key, [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

void Language::initLanguageMap(const pugi::xml_node& section) {
    // Discards the texts loaded so far, whereas `addLanguageMap` keeps them.
    rt::scoped<Texts>().languageMap.emplace();
    addLanguageMap(section);
}

void Language::addLanguageMap(const pugi::xml_node& section) {
    auto& map = rt::scoped<Texts>().languageMap;
    if (!map) map.emplace();
    for (const pugi::xml_node row : section)
        map->put(row.attribute("key").value(), row.attribute("value").value());
}

std::string Language::getLanguage(std::string_view key) {
    // Before a map exists, keys are returned without a report.
    if (const auto& map = rt::scoped<Texts>().languageMap) {
        if (const std::string* text = map->get(std::string(key))) return *text;
        if (isIdentifier(key)) rt::reportMissing("text", key);
    }
    return std::string(key);
}

int Language::getNumber(std::string_view key) {
    // A key without an entry is itself converted.
    return foundation::toInt(getLanguage(key));
}

}  // namespace app
