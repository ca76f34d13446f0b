/*
 * Computes node positions, time and date texts, random picks and small list and text conversions,
 * mostly as independent static functions without shared state. The time formatters split their
 * seconds through `TimeParts`, the date functions parse through `readDate` and subtract calendar
 * days, and the shuffles draw their positions from `randomIndex`.
 */
#include "foundation/UtilHelp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "app/MainValue.h"
#include "foundation/LumoUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/Image.h"
#include "runtime/display/Snapshot.h"

namespace foundation {
namespace {

namespace chrono = std::chrono;

constexpr double kAboveMiddle = 50;

// Negative totals count as 0. Hours are not wrapped into days: 3725 gives 1, 2 and 5, while 90000
// gives 25 hours.
struct TimeParts {
    explicit TimeParts(int total) {
        total = std::max(total, 0);
        hours = total / 3600;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }
    int hours, minutes, seconds;
};

// Parts that are 0 are left out, so a total of 0 gives an empty text. The plural "s" goes to
// minutes and seconds; the hour unit is used as passed.
std::string spellTime(int total, std::string_view hourUnit, std::string_view separator) {
    const auto counted = [&](int count, std::string_view unit) {
        return count == 0 ? "" : fmt::format("{} {}{}{}", count, unit, count == 1 ? "" : "s", separator);
    };
    const TimeParts time(total);
    const std::string hours = time.hours == 0 ? "" : fmt::format("{} {}{}", time.hours, hourUnit, separator);
    return hours + counted(time.minutes, "min") + counted(time.seconds, "sec");
}

chrono::year_month_day readDate(std::string_view date) {
    const auto digits = [&](std::size_t from, std::size_t count) {
        // `substr` throws when it starts beyond the end, so the start is clamped and a short text
        // yields empty digits instead.
        return toInt(date.substr(std::min(from, date.size()), count));
    };
    return chrono::year(digits(0, 4)) / digits(4, 2) / digits(6, 2);
}

int daysBetween(chrono::sys_days from, chrono::sys_days to) {
    return static_cast<int>((to - from).count());
}

}  // namespace

void UtilHelp::centerXY(NodeRef node) {
    if (node) node->setPosition(-node->width() / 2, -node->height() / 2);
}

void UtilHelp::playerXCentered(NodeRef node, double width, double offset) {
    // The node's own width is not cut: length 100.9, node 41 and offset 5.7 give (100 - 41) / 2 +
    // 5 = 34.5.
    if (node) node->setX((std::trunc(width) - node->width()) / 2 + std::trunc(offset));
}

void UtilHelp::playerYCentered(NodeRef node, double height, double offset) {
    if (node) node->setY((std::trunc(height) - node->height()) / 2 + std::trunc(offset));
}

void UtilHelp::setRealScrenCenter(NodeRef node, double dx, double dy) {
    if (!node) return;
    const app::MainValue& screen = app::mainValue();
    node->setPosition((screen.visibleWidth() - node->width()) / 2 + dx,
                      (screen.visibleHeight() - node->height()) / 2 - kAboveMiddle + dy);
}

rt::Ptr<rt::Image> UtilHelp::clone(const rt::Node& node) {
    const rt::Rect area = node.bounds();
    // Keeps the node's own transform, then shifts the top-left of its bounds to the bitmap's
    // origin. The size is rounded up so that a partly covered last pixel is kept.
    const rt::Matrix toCorner = node.matrix().then(rt::Matrix::translation(-area.x, -area.y));
    return LumoUtil::getImage(rt::drawToBitmap(node, static_cast<int>(std::ceil(area.width)),
                                               static_cast<int>(std::ceil(area.height)), toCorner));
}

std::string UtilHelp::formatTime(int seconds, bool hour, bool min) {
    const TimeParts time(seconds);
    std::string text;
    if (hour) text += fmt::format("{:02}:", time.hours);
    if (min) text += fmt::format("{:02}:", time.minutes);
    return text + fmt::format("{:02}", time.seconds);
}

std::string UtilHelp::formatTime2(int seconds) {
    return spellTime(seconds, "h", " ");
}

std::string UtilHelp::formatTime3(int seconds) {
    return spellTime(seconds, "Hours", "");
}

int UtilHelp::getRandRandom(int min, int max) {
    // Starting the sum with 1.0 keeps it in floating point, so a wide range cannot overflow an
    // int. For 1 to 6, a draw of 0.5 gives 0.5 * 6 + 1 = 4.
    return static_cast<int>(rt::random() * (1.0 + max - min) + min);
}

bool UtilHelp::getRandomBoolean() {
    return rt::random() > 0.5;
}

std::size_t UtilHelp::randomIndex(std::size_t size) {
    // Relies on a draw below 1 to stay within the list. Size 0 would still give index 0, but the
    // shuffles call this from loops that an empty list never enters.
    return static_cast<std::size_t>(rt::random() * size);
}

std::vector<int> UtilHelp::generateRandomArray(int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int& number : numbers) std::swap(number, numbers[randomIndex(numbers.size())]);
    return numbers;
}

bool UtilHelp::isExitChinese(std::string_view text) {
    // The test is not specific to Chinese: "é" (233) does not count, a Cyrillic letter does.
    return std::ranges::any_of(rt::decodeUtf8(text), [](char32_t character) { return character > 255; });
}

std::vector<std::string> UtilHelp::substrEnglishWord(std::string_view text, int length) {
    const std::u32string characters = rt::decodeUtf8(text);
    // A piece without a space is one character short, so a smaller limit would never get on.
    const auto limit = static_cast<std::size_t>(std::max(length, 2));
    std::vector<std::string> pieces;
    std::u32string_view rest = characters;
    // The first piece is cut even inside a word; after that, cutting goes on only while a space
    // remains. With limit 8, "hello world foo" gives "hello", "world", "foo"; with limit 4,
    // "abcdefghij" gives "abc" and "defghij".
    while (rest.size() > limit && (pieces.empty() || rest.find(U' ') != rest.npos)) {
        const std::size_t space = rest.rfind(U' ', limit);
        const std::size_t end = space == rest.npos ? limit - 1 : space;
        pieces.push_back(rt::encodeUtf8(rest.substr(0, end)));
        rest.remove_prefix(space == rest.npos ? end : end + 1);
    }
    if (!rest.empty()) pieces.push_back(rt::encodeUtf8(rest));
    return pieces;
}

std::vector<int> UtilHelp::elementRepeatFilter(const std::vector<int>& list) {
    std::vector<int> distinct;
    ListOps::MergeArray(distinct, list);
    return distinct;
}

std::array<int, 32> UtilHelp::getBinaryListByIntNum(std::int32_t number) {
    std::array<int, 32> bits{};
    // Bit 31 is the sign, so -1 gives 32 ones; 6 starts 0, 1, 1.
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = (number >> i) & 1;
    return bits;
}

bool UtilHelp::objHasKey(const rt::Json& object) {
    // A filled array passes as well as a filled object; null and plain values do not.
    return object.is_structured() && !object.empty();
}

std::array<int, 2> UtilHelp::alreadyOverDay(std::string_view date) {
    const auto day = readDate(date);
    // "20240229" lies 59 days after 1 January, so it gives 60 and 306, which add up to the leap
    // year's 366.
    return {daysBetween(day.year() / 1 / 1, day) + 1, daysBetween(day, day.year() / 12 / 31)};
}

bool UtilHelp::isRunYear(std::string_view date) {
    return readDate(date).year().is_leap();
}

int UtilHelp::intervalDay(std::string_view from, std::string_view to) {
    const auto first = readDate(from);
    const auto second = readDate(to);
    const int days = daysBetween(first, second);
    // From "20240301" to "20240229" is -1, but from "20240101" to "20231231" is 1.
    return first.year() == second.year() ? days : std::abs(days);
}

}  // namespace foundation
