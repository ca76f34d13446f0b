/*
 * Evaluates arithmetic text straight to a double, without building a tree. evaluate() sets an
 * Evaluator on the text, and whole() descends through comparison(), sum(), product() and factor(),
 * which all eat from the front of rest_. Brackets lead from factor() back up to comparison()
 * through arguments(), so they can nest. What a method leaves in rest_ is for its caller to accept
 * or refuse.
 */
#include "baker/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "baker/Support.h"

namespace baker {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A recursive-descent reader with one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    double whole() {
        const double value = comparison();
        // Trailing blanks are gone by now, because the levels below end with calls of take(). What
        // is left is text that no level accepted, such as the second comparison in "1 < 2 < 3".
        if (!rest_.empty()) fail("unexpected \"{}\"", rest_);
        // Only the final value is tested, so a division by zero surfaces here rather than at its
        // operator.
        if (!std::isfinite(value)) fail("the result is not a number");
        return value;
    }

private:
    // Skips blanks even when the wanted character is not there, so a failed take() still brings
    // the next token to the front.
    bool take(char wanted) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Yields 1 or 0 when there is a comparison, so its result can be used in further arithmetic
    // inside brackets.
    double comparison() {
        const double left = sum();
        if (take('<')) return left < sum();
        if (take('>')) return left > sum();
        if (take('=')) return left == sum();
        return left;
    }

    double sum() {
        // Looping rather than recursing makes the operators group from the left: "10 - 4 - 3" is
        // 3, not 9.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // fmod takes the sign of the dividend, so "-7 % 3" is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return arguments().front();
        size_t length = 0;
        while (length < rest_.size() && isWordCharacter(rest_[length])) ++length;
        const std::string_view word = rest_.substr(0, length);
        rest_.remove_prefix(length);
        // A word before a bracket is a function, even if a variable has the same name.
        if (take('(')) return call(word, arguments());
        const auto variable = variables_.find(word);
        // A variable must hold a plain number; its text is not evaluated as an expression. A
        // missing operand gives an empty word, which fails here too.
        const auto number = toNumber(variable == variables_.end() ? word : variable->second);
        if (!number) fail("\"{}\" is neither a number nor a variable that holds one", word);
        return *number;
    }

    static bool isWordCharacter(unsigned char character) {
        return std::isalnum(character) || character == '.' || character == '_';
    }

    // Expects the opening bracket to be taken already. Returns at least one value, which call()
    // and factor() rely on.
    std::vector<double> arguments() {
        std::vector<double> values{comparison()};
        while (take(',')) values.push_back(comparison());
        if (!take(')')) fail("a bracket is not closed");
        return values;
    }

    double call(std::string_view name, const std::vector<double>& values) const {
        const double first = values[0];
        if (values.size() == 1) {
            if (name == "sin") return std::sin(first * kRadiansPerDegree);
            if (name == "cos") return std::cos(first * kRadiansPerDegree);
            if (name == "abs") return std::abs(first);
            if (name == "sqrt") return std::sqrt(first);
            if (name == "floor") return std::floor(first);
        } else {
            if (name == "min") return std::min(first, values[1]);
            if (name == "max") return std::max(first, values[1]);
            // Values after the second change only the seed, so rand(0, 9, 1) and rand(0, 9, 2) are
            // separate draws.
            if (name == "rand") return std::lerp(first, values[1], chance(values));
        }
        fail("no function {} takes {} arguments", name, values.size());
    }

    /// From 0 to 1. It depends on the call and the loops alone, so an edit elsewhere redraws nothing.
    double chance(const std::vector<double>& values) const {
        std::string seed;
        for (const double value : values) seed += fmt::format("{},", value);
        for (const auto& [name, value] : variables_) seed += value + ',';
        // The remainder runs from 0 to 10000, so both ends can be drawn: 2500 gives 0.25, which
        // makes rand(10, 20) 12.5.
        return static_cast<double>(hashOf(seed) % 10001) / 10000;
    }

    std::string_view rest_;
    const Variables& variables_;
};

}  // namespace

std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text such as "12px" stops short of the end and is refused. from_chars also reads "inf" and
    // "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double evaluate(std::string_view expression, const Variables& variables) {
    return within(fmt::format("in \"{}\"", expression),
                  [&] { return Evaluator(expression, variables).whole(); });
}

}  // namespace baker
