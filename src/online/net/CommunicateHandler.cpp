/*
 * Turns each command into one remote call and sorts its ending into a reply, a fault or a
 * transport failure. Replies and faults are raised on the client for every listener, while the
 * request's own failure callback runs first where it applies. Log text passes through masking,
 * which hides redeem codes.
 */
#include "online/net/CommunicateHandler.h"

#include <nlohmann/json.hpp>

#include "foundation/JsonFields.h"
#include "online/net/MAClient.h"
#include "online/net/MAEvent.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/store/SafeJson.h"

namespace online {
namespace {

using foundation::textField;

constexpr std::string_view kRemoteMethod = "api.mobileCall";
constexpr std::string_view kMask = "***";

std::string commandName(const rt::Json& message) {
    return textField(message, "cmd") + '/' + textField(message, "_cmd");
}

/// A server may quote the redeem code that it was sent anywhere in its answer.
std::string masked(std::string text, const std::string& code) {
    // An empty code would be found at every position, so it must not reach the loop.
    if (code.empty()) return text;
    // Searching resumes behind the inserted mask, so a code such as "*" can't match the mask again
    // and loop forever.
    for (auto at = text.find(code); at != text.npos; at = text.find(code, at + kMask.size())) {
        text.replace(at, code.size(), kMask);
    }
    return text;
}

// Walks arrays and objects to any depth. With the code AB12, {"code":"AB12","msg":"AB12 used"}
// becomes {"code":"***","msg":"*** used"}.
rt::Json masked(rt::Json value, const std::string& code) {
    if (value.is_string()) return masked(value.get<std::string>(), code);
    if (!value.is_structured()) return value;
    for (rt::Json& member : value) member = masked(std::move(member), code);
    if (value.contains("code")) value["code"] = kMask;
    return value;
}

}  // namespace

void CommunicateHandler::sendData(const rt::Json& command, rt::Callback onFailure) {
    // Code and name are copied out now, since the answer is handled after this call and needs
    // both.
    const std::string code = textField(command, "code");
    const std::string name = commandName(command);
    const rt::Callback fail = onFailure ? std::move(onFailure) : [] {};

    rt::Responder responder;
    responder.onResult = [=, this](const rt::Json& reply) {
        logMessage("receiveMsg", masked(reply, code));
        // A reply to another command fails this request, yet is still raised for the listeners.
        if (commandName(reply) != name) fail();
        raise(reply);
    };
    responder.onFault = [=, this](const rt::Json& fault) {
        rt::log("[ CommunicateHandler ] onResponseFault : {}",
                rt::clipped(masked(textField(fault, "description"), code)));
        fail();
        raise(fault);
    };
    // There is no answer to raise here, so only the callback learns of it.
    responder.onFailure = [=](const std::string& reason) {
        rt::log("[ CommunicateHandler ] {} failed : {}", name, reason);
        fail();
    };
    connection_.call(&client_, kRemoteMethod, command, std::move(responder));
    logMessage("sendMsg", masked(command, {}));
}

void CommunicateHandler::logMessage(std::string_view direction, const rt::Json& message) const {
    if (!client_.getDebugEnable()) return;
    rt::log("[ CommunicateHandler ] {} {}\n \t\t\t\t\t ----> at time : {}", direction,
            rt::clipped(rt::toJsonText(message)), rt::millis());
}

// The event merely refers to the answer, so a listener that needs it later must copy it.
void CommunicateHandler::raise(const rt::Json& answer) {
    client_.dispatchEvent(MAEvent(MAEvent::onCommandResponse, answer));
}

}  // namespace online
