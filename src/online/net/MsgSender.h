#pragma once

#include <string>

#include "runtime/core/Json.h"
#include "runtime/core/Object.h"

namespace online {

class MAClient;

/// One builder for each command of the game server. Replies arrive as events of the `MAClient`; without a
/// client nothing is sent. A failure callback is stored, so hand it over wrapped in `rt::guard`.
class MsgSender {
public:
    static void setClient(MAClient* client);

    /// The start-up request. The members of `extraFields` replace those of the same name.
    static void requestInfos();
    static void requestInfos(const rt::Json& extraFields);
    /// Sends nothing once `maxlv` has reached the last open level.
    static void sendGameResult(int level, int result, int score, int stars, int maxlv);
    static void sendGameResult(int level, int result, int score, int stars, int maxlv,
                               const rt::Json& gameInfo);
    /// The free lottery spin has been used.
    static void sendSetLottery();
    /// Ends either with a "checkCode" reply or with one call of `onFailure`.
    static void sendExchangeCode(const std::string& code, rt::Callback onFailure);

    static void sendCheckLottery();
    static void sendExchangeIcon(rt::Callback onFailure);
    static void sendNotice();
    static void askShopPrivileges();
    static void sendUnlockBlock(int level);
    static void sendUnlockBlock(int level, const rt::Json& gameInfo);
    static void upDataLevelConfig();
    static void askActivity();
    static void sendInitGetInfoRequestToServer(const rt::Json& data);

    /// What the player holds, as last handed to the server, and how many times it was.
    struct Holdings {
        int gems = 0;
        int lives = 0;
        std::string goods = "{}";  ///< as JSON text
        int reports = 0;
    };
    // The server keeps no progress, so these three send nothing; the holdings are only kept.
    static void saveUserDataToServer(int gems, int lives, const rt::Json& goods);
    static const Holdings& reportedHoldings();
    static void saveFirPay(bool /*isFirPay*/ = true) {}
    static void saveBlock(int /*level*/) {}

private:
    static void send(rt::Json command, rt::Callback onFailure = {});
};

}  // namespace online
