#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/Json.h"
#include "runtime/core/Object.h"

namespace rt {

/// Exactly one of these is called for each call, between frames.
struct Responder {
    std::function<void(const Json& result)> onResult;
    /// The server answered with a fault object.
    std::function<void(const Json& fault)> onFault;
    /// There was no answer, or none that could be read.
    std::function<void(const std::string& reason)> onFailure;
};

/// AMF remoting over HTTP. Each call is an exchange of its own, so calls may overlap.
class RemotingConnection {
public:
    explicit RemotingConnection(std::int64_t idleMillis) : idleMillis_(idleMillis) {}

    /// Only fixes the gateway; without one every call fails.
    void connect(std::string gatewayUrl) { gatewayUrl_ = std::move(gatewayUrl); }

    void call(const Object* owner, std::string_view method, const Json& argument, Responder responder);

private:
    std::string gatewayUrl_;
    std::int64_t idleMillis_;
    int calls_ = 0;
};

}  // namespace rt
