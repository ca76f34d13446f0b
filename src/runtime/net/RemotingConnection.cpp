/*
 * Sends each call as one AMF packet over HTTP and turns the response into a single call on the
 * responder. `call` numbers the exchange, and `deliver` looks for that number in the answer's
 * targets.
 */
#include "runtime/net/RemotingConnection.h"

#include <fmt/core.h>

#include "runtime/net/Http.h"
#include "runtime/net/amf/Amf.h"
#include "runtime/net/amf/Envelope.h"

namespace rt {
namespace {

void deliver(const HttpResponse& response, const std::string& id, const Responder& responder) {
    if (!response.ok()) return responder.onFailure(response.error);
    std::vector<amf::Message> messages;
    try {
        messages = amf::decodePacket(response.body);
    } catch (const amf::Error& error) {
        return responder.onFailure(fmt::format("unreadable answer: {}", error.what()));
    }
    for (const amf::Message& message : messages) {
        // The call with id "/3" is answered at "/3/onResult" or "/3/onStatus". The first match
        // returns, so later messages are ignored.
        if (message.target == id + "/onResult") return responder.onResult(*message.body);
        if (message.target == id + "/onStatus") return responder.onFault(*message.body);
    }
    responder.onFailure("the answer is to another call");
}

}  // namespace

void RemotingConnection::call(const Object* owner, std::string_view method, const Json& argument,
                              Responder responder) {
    // Overlapping calls need different ids; the first one is "/1".
    const std::string id = fmt::format("/{}", ++calls_);
    Http::getInstance().send(
        owner, {gatewayUrl_, amf::encodeCall(method, id, argument), amf::kContentType, idleMillis_},
        [id, responder = std::move(responder)](const HttpResponse& response) {
            deliver(response, id, responder);
        });
}

}  // namespace rt
