#pragma once

#include <string>

#include "runtime/net/Http.h"

namespace rt {

/// Whether an address begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view url);

/// Loads the bytes at a web address, or those of a relative path inside the application folder. Anything else
/// fails. `done` is called once, between frames. A web body that passes `mostBytes` fails as it arrives.
void loadUrl(const Object* owner, const std::string& url, HttpCallback done,
             std::size_t mostBytes = HttpRequest::kMostBodyBytes);

/// Percent-encodes everything but letters, digits and - _ . ! ~ * ' ( )
std::string encodeUriComponent(std::string_view text);

}  // namespace rt
