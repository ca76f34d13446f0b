#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Scope.h"

namespace shop {

/// Time stamps as texts, "year/month/day/hour" with the month counted from 0, and a table of them.
class TimeLimit {
public:
    /// Stamps by "FROM-TO".
    using Table = std::map<std::string, std::string>;

    static TimeLimit& getInstance() { return rt::scoped<TimeLimit>(); }

    std::string getNowTimeStamp() const;
    /// For display: "2026/3/10/9:7", with the month counted from 1.
    std::string getTimeString() const;

    void addTimeStamp(const std::string& from, const std::string& to, std::string stamp);
    void removeTimeStamp(const std::string& from, const std::string& to);
    /// Empty when the pair has none.
    std::string getLastTimeStamp(const std::string& from, const std::string& to) const;
    void setTimeData(Table table = {}) { heartTimeStamps_ = std::move(table); }
    const Table& getTimeData() const { return heartTimeStamps_; }

    /// True in a later month, or on a later day at the same or a later hour.
    bool isPass24Hour(std::string_view now, std::string_view last) const;
    /// True when the year, the month or the day, each taken by itself, is greater.
    bool isPassOneDay(std::string_view now, std::string_view last) const;

private:
    Table heartTimeStamps_;
};

}  // namespace shop
