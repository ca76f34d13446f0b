#pragma once

#include <string>

#include "runtime/net/RemotingConnection.h"

namespace online {

class MAClient;

/// The client's transport: one remote call for each command.
class CommunicateHandler {
public:
    /// In milliseconds, whatever the name says.
    static constexpr int HTTP_TIMEOUT_SEC = 5000;

    explicit CommunicateHandler(MAClient& client) : client_(client), connection_(HTTP_TIMEOUT_SEC) {}

    void connect(std::string gatewayUrl) { connection_.connect(std::move(gatewayUrl)); }

    /// `onFailure` belongs to this request alone. It runs once if the request ends with anything but a reply
    /// that names the same `cmd` and `_cmd`.
    void sendData(const rt::Json& command, rt::Callback onFailure);

private:
    void logMessage(std::string_view direction, const rt::Json& message) const;
    void raise(const rt::Json& answer);

    MAClient& client_;
    rt::RemotingConnection connection_;
};

}  // namespace online
