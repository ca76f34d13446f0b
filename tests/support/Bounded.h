#pragma once

#include <functional>
#include <optional>
#include <string>

namespace support {

/// Runs `work` on a thread of its own and waits for it at most `seconds`, so that a call that blocks fails
/// a test instead of hanging the suite. What `work` returned, or nothing when it threw. What `work` changes
/// stays, on disk and in memory. A call that has not returned in time would run on into whatever the test
/// tears down, so the test program then says why and ends at once, with status 1.
std::optional<std::string> resultWithin(unsigned seconds, const std::function<std::string()>& work);

}  // namespace support
