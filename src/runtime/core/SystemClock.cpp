#include "runtime/core/SystemClock.h"

#include <ctime>

namespace rt {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

std::int64_t SystemClock::millis() const {
    return duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::wallMillis() const {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffset(std::int64_t wallMillis) const {
    const std::time_t seconds = wallMillis / 1000;
    std::tm parts{};
    return localtime_r(&seconds, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
}

double SystemRandom::next() {
    // The top 53 bits fill a double's mantissa, so the result never rounds up to 1.
    return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

}  // namespace rt
