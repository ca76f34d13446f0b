#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "treasure/rules/Level.h"

namespace levelbot {

/// A wrong command line or a bad file: the program prints it and ends with status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a subcommand: plain words, and options of the form `--name value`.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& words);

    const std::vector<std::string>& plain() const { return plain_; }
    std::string text(const std::string& option, const std::string& fallback = "") const;
    int number(const std::string& option, int fallback) const;
    /// "A-B" or "A", within 1 to `last`; all of those without the option.
    std::pair<int, int> range(const std::string& option, int last) const;
    /// Complains about any option but these.
    void allowOnly(std::initializer_list<std::string_view> options) const;

private:
    std::vector<std::string> plain_;
    std::map<std::string, std::string> options_;
};

/// The whole text as a number.
int toNumber(std::string_view text);
std::string readText(const std::string& path);
/// Checks the text of a level file; `name` is for the complaint.
std::shared_ptr<const treasure::Level> parseLevel(const std::string& text, const std::string& name);
/// Reads and checks a level file.
std::shared_ptr<const treasure::Level> loadLevel(const std::string& path);

}  // namespace levelbot
