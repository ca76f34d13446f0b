#pragma once

#include <functional>
#include <optional>
#include <string>

namespace support {

/// Runs `work` on a thread of its own and waits for it at most `seconds`, so that a call that blocks fails
/// a test instead of hanging the suite. What `work` returned, or nothing when it threw or had not returned
/// in time. What `work` changes stays, on disk and in memory. A call that blocks is left blocked, holding
/// whatever it holds, for as long as the test program runs.
std::optional<std::string> resultWithin(unsigned seconds, const std::function<std::string()>& work);

}  // namespace support
