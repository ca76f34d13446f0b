#pragma once

#include <functional>
#include <optional>
#include <string>

namespace support {

/// Runs `work` in a child process that is killed once it has taken `seconds`, so that a call that blocks
/// fails a test instead of hanging the suite. What `work` returned, or nothing when the child did not end
/// of itself. What the child writes to disk stays; what it changes in memory does not.
std::optional<std::string> resultWithin(unsigned seconds, const std::function<std::string()>& work);

}  // namespace support
