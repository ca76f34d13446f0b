#pragma once

#include "runtime/core/Json.h"
#include "runtime/core/Object.h"

namespace app {

/// Compares the server's version triple with the client's and fetches the levels and data files that are
/// newer. Whatever the block holds and however the downloads end, `done` is called exactly once: at once when
/// there is nothing to fetch.
void runDataUpdate(const rt::Json& block, const rt::Callback& done);

}  // namespace app
