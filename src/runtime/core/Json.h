#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rt {

/// A loose value whose objects keep their keys in order. Sources that use one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace rt
