#pragma once

#include <string_view>

#include "runtime/core/Json.h"

namespace app {

/// Does what a reply of the game server asks for. A member that is missing or unusable changes nothing, and
/// neither does a reply to a screen or a model that does not exist yet.
void applyServerReply(std::string_view cmd, const rt::Json& reply);
/// Writes the one line that says that a reply is left unused, and why.
void logIgnoredReply(const rt::Json& reply, std::string_view why);

/// Credits goods (counts by goods id) and gems that were got in exchange, and lists them on the player.
void creditExchangedGoods(const rt::Json& goods, int gems);

}  // namespace app
