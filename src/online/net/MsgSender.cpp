/*
 * Builds the JSON of each command and passes it through send() to the registered client. Only the
 * exchange requests take a failure callback; the others go out without one. The player's holdings
 * are merely recorded in scoped storage.
 */
#include "online/net/MsgSender.h"

#include <nlohmann/json.hpp>

#include "app/MainValue.h"
#include "app/VQJ.h"
#include "foundation/DriverUtil.h"
#include "online/net/MAClient.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"

namespace online {
namespace {

using rt::Json;

// The reference is weak, so registering doesn't keep the client alive, and once it is gone send()
// takes its failure branch.
struct Registered {
    rt::Weak<MAClient> client;
};

// Fields are merged last, so one named "cmd" or "_cmd" would replace the value set here.
Json expand(const char* subCommand, const Json& fields = Json::object()) {
    Json command = {{"cmd", "expand"}, {"_cmd", subCommand}};
    command.update(fields);
    return command;
}

}  // namespace

void MsgSender::setClient(MAClient* client) {
    rt::scoped<Registered>().client = client;
}

void MsgSender::send(Json command, rt::Callback onFailure) {
    if (const auto& client = rt::scoped<Registered>().client) {
        client->sendData(std::move(command), std::move(onFailure));
    } else {
        // Posted rather than called, so that the caller hears of the failure after send() has
        // returned.
        rt::post(nullptr, std::move(onFailure));
    }
}

void MsgSender::saveUserDataToServer(int gems, int lives, const Json& goods) {
    Holdings& kept = rt::scoped<Holdings>();
    // The right side is built in full before the assignment, so the old count is read first: after
    // two reports, this one stores 3.
    kept = {gems, lives, goods.dump(), kept.reports + 1};
}

const MsgSender::Holdings& MsgSender::reportedHoldings() {
    return rt::scoped<Holdings>();
}

void MsgSender::requestInfos() {
    requestInfos(nullptr);
}

// Anything but an object, such as the null from the overload above, adds nothing. The merge is
// shallow: an "exData" given here replaces the empty one whole.
void MsgSender::requestInfos(const Json& extraFields) {
    Json command = {{"cmd", "getMobInfos"}, {"version", app::VQJ::gameVersion()}, {"exData", Json::object()}};
    if (extraFields.is_object()) command.update(extraFields);
    send(std::move(command));
}

void MsgSender::sendGameResult(int level, int result, int score, int stars, int maxlv) {
    sendGameResult(level, result, score, stars, maxlv, nullptr);
}

void MsgSender::sendGameResult(int level, int result, int score, int stars, int maxlv, const Json& gameInfo) {
    // With GAME_OPENMAXLEVEL at 100, a maxlv of 99 is still sent and 100 is not.
    if (maxlv >= app::mainValue().GAME_OPENMAXLEVEL) return;
    send({{"cmd", "game"},
          {"_cmd", "mbResult"},
          {"lv", level},
          {"rt", result},
          {"score", score},
          {"stars", stars},
          {"maxlv", maxlv},
          {"gameInfo", gameInfo}});
}

void MsgSender::sendSetLottery() {
    send(expand("setLottery"));
}

void MsgSender::sendExchangeCode(const std::string& code, rt::Callback onFailure) {
    // CommunicateHandler looks for the name "code" to mask the value in its log, so the field must
    // keep that name.
    send(expand("checkCode", {{"code", code}, {"deviceid", foundation::DriverUtil::getAndroidUIID()}}),
         std::move(onFailure));
}

void MsgSender::sendCheckLottery() {
    send(expand("checkLottery"));
}

void MsgSender::sendExchangeIcon(rt::Callback onFailure) {
    send(expand("singleact"), std::move(onFailure));
}

void MsgSender::sendNotice() {
    send(expand("announcement"));
}

void MsgSender::askShopPrivileges() {
    send(expand("payExtra"));
}

void MsgSender::sendUnlockBlock(int level) {
    sendUnlockBlock(level, nullptr);
}

// Without game info the field is still sent, as JSON null.
void MsgSender::sendUnlockBlock(int level, const Json& gameInfo) {
    send(expand("updateBlock", {{"lv", level}, {"gameInfo", gameInfo}}));
}

void MsgSender::upDataLevelConfig() {
    send({{"cmd", "update"},
          {"version", app::VQJ::gameVersion()},
          {"cur_maxlv", app::mainValue().GAME_OPENMAXLEVEL}});
}

void MsgSender::askActivity() {
    send({{"cmd", "activity"}});
}

void MsgSender::sendInitGetInfoRequestToServer(const Json& data) {
    send({{"cmd", "getInfos"}, {"gameInfo", data}});
    rt::log("发了getinfo");
}

}  // namespace online
