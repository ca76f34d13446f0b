#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Json.h"

namespace loopback {

enum class Delivery {
    Whole,
    /// The connection closes half-way through the body.
    Cut,
    /// Nothing is sent for as long as the server runs.
    Silent,
    /// One byte at a time, with a pause after each.
    Trickle,
    /// In pieces of 16 KiB with a pause after each, and with no length announced, so that only the bytes
    /// themselves can tell the client how large the body is.
    Unsized,
};

struct Response {
    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
    /// Sent as the Location header when not empty, as a redirect would be.
    std::string location;
};

/// A game server on 127.0.0.1, for tests and for trying things by hand: the gateway, the resource folder and
/// the statistics endpoint. Commands go by their `_cmd`, or by their `cmd` when they have none.
class LoopbackServer {
public:
    static constexpr const char* kGateway = "/ZBTL/server/Amfphp/";
    static constexpr const char* kResources = "/ZBTL/client/demo/mobile_res/android_cn/res/";
    static constexpr const char* kStatistics = "/admintool/base/rest.php";

    /// Port 0 takes any that is free. Throws when it cannot listen.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    /// The value for the setting "serverHost".
    std::string host() const;
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    /// Answers the requests for a path in turn, and from then on with the last response. Other paths get 404.
    void serve(const std::string& path, std::vector<Response> responses);
    /// The same for a file of the resource folder, such as "level/321.json".
    void serveResource(const std::string& name, Response response) {
        serve(kResources + name, {std::move(response)});
    }

    /// A reply is the command's `cmd` and `_cmd` followed by these members; by default there are none.
    void reply(const std::string& command, const rt::Json& members);
    /// As `reply`, with the members made from the request, on one of the server's threads.
    void replyWith(const std::string& command, std::function<rt::Json(const rt::Json& request)> members);
    /// Replies with exactly this value.
    void replyExactly(const std::string& command, const rt::Json& value);
    void fault(const std::string& command, const std::string& description);
    void neverAnswer(const std::string& command);

    /// The targets that were asked for, byte for byte and in order, that begin with `prefix`, without it.
    std::vector<std::string> requests(const std::string& prefix = {}) const;
    /// The command objects that the gateway has got.
    std::vector<rt::Json> commands() const;
    /// How many bytes trickling and unsized responses have sent so far.
    std::size_t trickled() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace loopback
