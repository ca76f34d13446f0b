/*
 * Writes the local time as slash-separated texts, keeps such stamps in a table by sender and
 * receiver, and compares two of them. The comparisons first split both stamps into numbers with
 * parse, because the fields are not zero-padded and would sort wrongly as text: "10" comes before
 * "9".
 */
#include "shop/goods/TimeLimit.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/TextOps.h"
#include "runtime/core/Clock.h"

namespace shop {
namespace {

// Reads up to four fields in order, so "2026/2/10/9" gives year 2026, month 2, day 10 and hour 9.
// The month stays counted from 0, which does no harm as long as both sides of a comparison come
// from getNowTimeStamp.
rt::LocalTime parse(std::string_view stamp) {
    rt::LocalTime time;
    for (int* field : {&time.year, &time.month, &time.day, &time.hour}) {
        const std::string_view number = stamp.substr(0, stamp.find('/'));
        *field = foundation::toInt(number);
        // The last field has no slash after it: for "9" the step would be 2 with 1 character left,
        // and removing more than the view holds is undefined.
        stamp.remove_prefix(std::min(stamp.size(), number.size() + 1));
    }
    return time;
}

// Direction counts: A to B and B to A are separate entries.
std::string keyOf(const std::string& from, const std::string& to) {
    return from + "-" + to;
}

}  // namespace

std::string TimeLimit::getNowTimeStamp() const {
    const rt::LocalTime now = rt::localTime();
    return fmt::format("{}/{}/{}/{}", now.year, now.month - 1, now.day, now.hour);
}

std::string TimeLimit::getTimeString() const {
    const rt::LocalTime now = rt::localTime();
    return fmt::format("{}/{}/{}/{}:{}", now.year, now.month, now.day, now.hour, now.minute);
}

void TimeLimit::addTimeStamp(const std::string& from, const std::string& to, std::string stamp) {
    // A second stamp for the same pair replaces the first.
    heartTimeStamps_[keyOf(from, to)] = std::move(stamp);
}

void TimeLimit::removeTimeStamp(const std::string& from, const std::string& to) {
    heartTimeStamps_.erase(keyOf(from, to));
}

std::string TimeLimit::getLastTimeStamp(const std::string& from, const std::string& to) const {
    const auto found = heartTimeStamps_.find(keyOf(from, to));
    return found == heartTimeStamps_.end() ? "" : found->second;
}

bool TimeLimit::isPass24Hour(std::string_view now, std::string_view last) const {
    const rt::LocalTime later = parse(now);
    const rt::LocalTime earlier = parse(last);
    if (later.year != earlier.year) return later.year > earlier.year;
    if (later.month != earlier.month) return later.month > earlier.month;
    return later.day > earlier.day && later.hour >= earlier.hour;
}

bool TimeLimit::isPassOneDay(std::string_view now, std::string_view last) const {
    const rt::LocalTime later = parse(now);
    const rt::LocalTime earlier = parse(last);
    return later.year > earlier.year || later.month > earlier.month || later.day > earlier.day;
}

}  // namespace shop
