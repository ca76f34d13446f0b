/*
 * Splits the words after a subcommand into plain words and options, and turns their text into
 * numbers, ranges and levels. Options are kept as raw text and converted only when asked for, so a
 * malformed number is reported by number or range, not by the constructor. Each failure found here
 * is thrown as BadInput.
 */
#include "levelbot/Arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace levelbot {

Arguments::Arguments(const std::vector<std::string>& words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            plain_.push_back(*word);
            continue;
        }
        // The reference is to the string in the vector, so it still names the option after the
        // iterator moves on.
        const std::string& option = *word;
        if (++word == words.end()) throw BadInput(option + " needs a value");
        // The next word is the value whatever it looks like, so "--seed --moves" stores "--moves".
        // A repeated option keeps its last value.
        options_[option] = *word;
    }
}

std::string Arguments::text(const std::string& option, const std::string& fallback) const {
    return options_.contains(option) ? options_.at(option) : fallback;
}

int Arguments::number(const std::string& option, int fallback) const {
    return options_.contains(option) ? toNumber(options_.at(option)) : fallback;
}

std::pair<int, int> Arguments::range(const std::string& option, int last) const {
    const std::string value = text(option, fmt::format("1-{}", last));
    const std::size_t dash = value.find('-');
    // For "3-7" this reads 3 and then 7; for "5" the dash is npos, substr takes the whole text and
    // both ends are 5.
    const int from = toNumber(value.substr(0, dash));
    const int to = dash == value.npos ? from : toNumber(value.substr(dash + 1));
    if (from < 1 || from > to || to > last)
        throw BadInput(fmt::format("{} must lie within 1-{}", option, last));
    return {from, to};
}

void Arguments::allowOnly(std::initializer_list<std::string_view> options) const {
    for (const auto& [option, value] : options_) {
        if (std::ranges::find(options, option) == options.end()) throw BadInput("unknown option " + option);
    }
}

int toNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12a" fails on the second test;
    // an empty text or a number beyond int fails on the first.
    if (error != std::errc() || stop != end)
        throw BadInput(fmt::format("\"{}\" is not a whole number", text));
    return number;
}

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BadInput(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::shared_ptr<const treasure::Level> parseLevel(const std::string& text, const std::string& name) {
    std::string problem;
    auto level = treasure::Level::parse(text, problem);
    if (!level) throw BadInput(name + ": " + problem);
    return std::make_shared<const treasure::Level>(std::move(*level));
}

std::shared_ptr<const treasure::Level> loadLevel(const std::string& path) {
    return parseLevel(readText(path), path);
}

}  // namespace levelbot
