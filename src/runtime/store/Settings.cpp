/*
 * Builds the run's settings by laying up to two JSON files over the defaults of a `Settings`.
 * Control goes from `settings` through `Settings::load` to `overlay`, once for each folder; there
 * the text is read and parsed whole, then handed member by member to `takeMember`. A refused file
 * or member leaves the value of the layer below.
 */
#include "runtime/store/Settings.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/SafeJson.h"

namespace rt {
namespace {

constexpr const char* kFileName = "settings.json";
constexpr std::int64_t kSmallestScreen = 240;
constexpr std::int64_t kLargestScreen = 8192;
constexpr std::int64_t kLargestTimestamp = 9'999'999'999;

bool take(const Json& value, std::string& member) {
    if (value.is_string()) value.get_to(member);
    return value.is_string();
}

bool take(const Json& value, bool& member) {
    if (value.is_boolean()) value.get_to(member);
    return value.is_boolean();
}

// The bounds are inclusive and must fit `Number`, since the cast narrows without a check. For a
// screen side, 960.0 counts as whole and is taken, while 960.5 or 239 leaves `member` as it was.
template <class Number>
bool take(const Json& value, Number& member, std::int64_t least, std::int64_t most) {
    const auto number = wholeNumber(value, least, most);
    if (number) member = static_cast<Number>(*number);
    return number.has_value();
}

// False both for an unknown key and for a value of the wrong type or range. Keys match exactly,
// case included.
bool takeMember(const std::string& key, const Json& value, Settings& into) {
    if (key == "screenWidth") return take(value, into.screenWidth, kSmallestScreen, kLargestScreen);
    if (key == "screenHeight") return take(value, into.screenHeight, kSmallestScreen, kLargestScreen);
    if (key == "manufacturer") return take(value, into.manufacturer);
    if (key == "serverHost") return take(value, into.serverHost);
    if (key == "requestTimestamp") return take(value, into.requestTimestamp, 0, kLargestTimestamp);
    if (key == "logServerMessages") return take(value, into.logServerMessages);
    if (key == "trialBilling") return take(value, into.trialBilling);
    if (key == "billingAppId") return take(value, into.billingAppId);
    if (key == "billingAppKey") return take(value, into.billingAppKey);
    if (key == "analyticsAppKey") return take(value, into.analyticsAppKey);
    return false;
}

/// The text of a settings file; nothing, with a line, for one that is there but cannot be taken.
std::optional<std::string> settingsText(const Path& file) {
    // The player's own file, which the game never writes, so a link to one is read.
    switch (fileKind(file, true)) {
        case FileKind::Missing:
            return std::nullopt;
        case FileKind::Other:
            log("[Settings] {} is not a regular file and is ignored", file.string());
            return std::nullopt;
        case FileKind::Regular:
            break;
    }
    std::string whyNot;
    auto text = readFile(file, Settings::kMostBytes, &whyNot);
    if (!text) log("[Settings] {} {} and is ignored", file.string(), whyNot);
    return text;
}

void overlay(const Path& file, Settings& settings) {
    const auto text = settingsText(file);
    if (!text) return;
    // Neither the parser's message nor a value is logged: they may hold a key.
    std::string whyNot;
    // One key given twice in an object refuses the whole file, whereas a bad value costs only its
    // own member.
    const auto members = parseJsonObject(*text, &whyNot);
    if (!members) return log("[Settings] {} {} and is ignored", file.string(), whyNot);
    for (const auto& [key, value] : members->items()) {
        if (!takeMember(key, value, settings)) {
            log("[Settings] \"{}\" in {} is unknown or has a bad value", clipped(key, 80), file.string());
        }
    }
}

}  // namespace

Settings Settings::load(const Folders& folders) {
    Settings settings;
    overlay(folders.application / kFileName, settings);
    // Laid on second, so that the player's values win: a shipped width of 800 and a height of 1200
    // set only here give 800 by 1200. An empty folder is skipped, since joined to the name it
    // would give a relative path, looked up in the working directory.
    if (!folders.config.empty()) overlay(folders.config / kFileName, settings);
    return settings;
}

std::string Settings::serverUrl(std::string_view path) const {
    // Nothing is put between host and path, so the path must bring its own slash.
    return serverHost.empty() ? std::string() : fmt::format("http://{}{}", serverHost, path);
}

const Settings& settings() {
    if (const Settings* loaded = findScoped<Settings>()) return *loaded;
    return provide(std::make_shared<Settings>(Settings::load(service<Folders>())));
}

}  // namespace rt
