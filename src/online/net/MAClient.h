#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Json.h"

namespace online {

class CommunicateHandler;

/// The link to the game server. `MsgSender` sends through it, and it raises every answer as an `MAEvent`.
class MAClient : public rt::EventDispatcher {
public:
    /// Empty when the settings name no server.
    static std::string gatewayUrl();

    /// Registers itself with `MsgSender`.
    MAClient();
    ~MAClient() override;

    /// Only fixes the gateway; nothing is sent or awaited.
    void connect();

    /// Whether requests and replies go to the debug log.
    bool getDebugEnable() const { return debug_; }

private:
    friend class MsgSender;

    void sendData(rt::Json command, rt::Callback onFailure);

    bool debug_;
    std::int64_t timestamp_;
    std::unique_ptr<CommunicateHandler> handler_;
};

}  // namespace online
