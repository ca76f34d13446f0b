/*
 * Adds the fields common to all commands and passes each command on to the handler it owns, whose
 * answers come back as events on this object.
 */
#include "online/net/MAClient.h"

#include <nlohmann/json.hpp>

#include "app/AppDescriptor.h"
#include "data/save/Storage.h"
#include "online/net/CommunicateHandler.h"
#include "online/net/MsgSender.h"
#include "runtime/store/Settings.h"

namespace online {

std::string MAClient::gatewayUrl() {
    return rt::settings().serverUrl("/ZBTL/server/Amfphp/");
}

MAClient::MAClient()
    : debug_(rt::settings().logServerMessages),
      timestamp_(rt::settings().requestTimestamp),
      handler_(std::make_unique<CommunicateHandler>(*this)) {
    MsgSender::setClient(this);
}

// Defined here because the header only declares CommunicateHandler, and unique_ptr needs the
// complete type to delete it.
MAClient::~MAClient() = default;

void MAClient::connect() {
    handler_->connect(gatewayUrl());
}

// The shared fields overwrite any of the same name in the command. A timestamp of 0 leaves "ttp"
// out.
void MAClient::sendData(rt::Json command, rt::Callback onFailure) {
    command["uid"] = data::Storage::getCurrentId();
    command["tok"] = "";
    if (timestamp_ != 0) command["ttp"] = timestamp_;
    command["acctok"] = "";
    command["channelID"] = app::AppDescriptor::getChannelID();
    handler_->sendData(command, std::move(onFailure));
}

}  // namespace online
