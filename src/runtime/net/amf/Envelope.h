#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Json.h"

/// The remoting packet around AMF values.
namespace rt::amf {

inline constexpr const char* kContentType = "application/x-amf";

/// A call (its target is the method, its body the list of arguments) or the answer to one.
struct Message {
    std::string target;
    std::string response;
    std::shared_ptr<const Json> body;
};

/// A packet that calls `method` with one argument; the answer comes to `response` ("/1", "/2", ...).
std::string encodeCall(std::string_view method, std::string_view response, const Json& argument);

/// A packet that answers a call; `target` is its `response` followed by "/onResult" or "/onStatus".
std::string encodeAnswer(std::string_view target, const Json& value);

/// The messages of a packet; its headers are skipped. Throws `Error`.
std::vector<Message> decodePacket(std::string_view bytes);

}  // namespace rt::amf
