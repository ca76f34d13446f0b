#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/NodeRef.h"
#include "runtime/core/Json.h"

namespace rt {
class Image;
}

namespace foundation {

/// Centring, countdown texts, unseeded random picks, and small date, text and list operations.
struct UtilHelp {
    /// Centres a node on its parent's origin.
    static void centerXY(NodeRef node);
    /// Centre a node within a length. The length and the offset are cut to whole numbers.
    static void playerXCentered(NodeRef node, double width, double offset = 0);
    static void playerYCentered(NodeRef node, double height, double offset = 0);
    /// Centres a node on the visible design area, a little above the middle.
    static void setRealScrenCenter(NodeRef node, double dx = 0, double dy = 0);
    /// An image of the node as it looks now.
    static rt::Ptr<rt::Image> clone(const rt::Node& node);
    static constexpr double deg2rad(double degrees) { return degrees / 180 * std::numbers::pi; }

    /// "01:02:05"; the minutes wrap at 60 also without the hours.
    static std::string formatTime(int seconds, bool hour = true, bool min = true);
    /// "1 h 2 mins 1 sec "
    static std::string formatTime2(int seconds);
    /// "1 Hours2 mins1 sec"
    static std::string formatTime3(int seconds);

    /// From `min` to `max`, both included.
    static int getRandRandom(int min, int max);
    static bool getRandomBoolean();
    /// 1 or -1.
    static int getRandomNegative() { return getRandomBoolean() ? 1 : -1; }
    /// The numbers 0 to `count` - 1, shuffled.
    static std::vector<int> generateRandomArray(int count = 0);
    /// A copy shuffled by a forward and a backward pass.
    template <class T>
    static std::vector<T> disorderArray(std::vector<T> list) {
        for (std::size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[randomIndex(list.size())]);
        for (std::size_t i = list.size(); i-- > 0;) std::swap(list[i], list[randomIndex(list.size())]);
        return list;
    }
    /// The list in a random order.
    template <class T>
    static std::vector<T> randomArray(std::vector<T> list) {
        return disorderArray(std::move(list));
    }

    /// Whether some character's code is above 255.
    static bool isExitChinese(std::string_view text);
    /// Splits a text at spaces into pieces of at most `length` characters; a last long word stays whole.
    static std::vector<std::string> substrEnglishWord(std::string_view text, int length);
    /// The list with each value kept at its first occurrence.
    static std::vector<int> elementRepeatFilter(const std::vector<int>& list);
    /// The bits of a number, lowest first.
    static std::array<int, 32> getBinaryListByIntNum(std::int32_t number);
    static bool objHasKey(const rt::Json& object);

    // Dates are texts such as "20240229".
    /// The day of the year, from 1, and the days left in the year.
    static std::array<int, 2> alreadyOverDay(std::string_view date);
    /// Whether the date lies in a leap year.
    static bool isRunYear(std::string_view date);
    /// The days between two dates: signed within one year, without a sign across years.
    static int intervalDay(std::string_view from, std::string_view to);

private:
    static std::size_t randomIndex(std::size_t size);
};

}  // namespace foundation
