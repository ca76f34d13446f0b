/*
 * Turns replies of the game server into changes of the player's data and of open screens.
 * `applyServerReply` looks up `cmd` and the reply's `_cmd` in a table and runs the handler found
 * there. A handler returns false when it has nothing to work on yet, and the reply is then logged
 * with the table's reason. Goods got in exchange come in by a separate call, not through the
 * table.
 */
#include "app/server/ServerReplies.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "app/scene/GameController.h"
#include "data/DataManager.h"
#include "data/save/SaveFormat.h"
#include "data/save/Storage.h"
#include "data/tables/Notice.h"
#include "data/tables/ShopKit.h"
#include "foundation/JsonFields.h"
#include "foundation/TextOps.h"
#include "meta/lottery/DishPanel.h"
#include "meta/topbar/TopBar.h"
#include "online/net/MsgSender.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/SafeJson.h"
#include "shop/redeem/TokenPanel.h"

namespace app {
namespace {

using rt::Json;
using rt::jsonMember;

constexpr double kHighestPayRate = 100;
constexpr int kGemsGoodsId = 10000;

/// A server that reads its numbers from a database may send them as text.
int looseInt(const Json& value, int fallback) {
    // Text is parsed, so "12" gives 12; a boolean gives 1 or 0, and whatever has no integer
    // reading gives `fallback`.
    if (value.is_string()) return foundation::toInt(value.get<std::string>(), fallback);
    return value.is_boolean() ? value.get<bool>() : foundation::asInt(value).value_or(fallback);
}

bool onStartUp(const Json& reply) {
    if (const Json& day = jsonMember(reply, "dayData"); day.is_object()) {
        data::user().setDailyData(
            {looseInt(jsonMember(day, "days"), 0), looseInt(jsonMember(day, "dayCount"), 0)});
    }
    // The `exchange` sets `hasNetReturn` and yields its old value, so a second start-up reply does
    // not configure the game again. Once `hasInit` is set, the test stops before it and the flag
    // stays as it was.
    if (Main& root = Main::instance(); !root.hasInit && !std::exchange(root.hasNetReturn, true)) {
        GameController::getInstance().updataConfig(jsonMember(reply, "update"));
    }
    // An empty object may arrive as an empty list.
    if (const Json& extra = jsonMember(reply, "exData"); extra.is_structured()) {
        // With the fallback of 1, a `lott_value` that cannot be read counts as free; one that
        // reads as 0 does not.
        meta::DishPanel::setIsFree(looseInt(jsonMember(extra, "lott_value"), 1) != 0);
    }
    return true;
}

bool onGame(const Json& reply) {
    if (!data::DataManager::getInstance().checkIsDataInited()) return false;
    // On -1 the client sends its stored server data and highest level, with zeros for the other
    // numbers. A missing `success` does not equal -1, so nothing is sent.
    if (jsonMember(reply, "success") == -1) {
        online::MsgSender::sendGameResult(0, 0, 0, 0, data::user().getMaxLevel(),
                                          data::toJson(data::Storage::loadData().serverData));
    }
    if (auto* topBar = rt::findScoped<meta::TopBar>()) topBar->updateStar();
    return true;
}

bool isPayRate(const Json& rate) {
    return rate.is_number() && rate.get<double>() >= 0 && rate.get<double>() <= kHighestPayRate;
}

// Reads `extra` as a list of one rate and a set of rates by id, and checks everything before it
// changes anything. [1.5, {"3": 2}] sets 1.5, and 2 for "3"; with 120 in place of the 2 the whole
// block is refused. An empty set passes, whether it arrives as a list or as an object.
bool onPayExtra(const Json& reply) {
    const Json& extra = jsonMember(reply, "extra");
    if (extra.is_null()) return true;
    const bool whole = extra.is_array() && extra.size() >= 2 && extra[1].is_structured();
    if (!whole || !isPayRate(extra[0]) || !std::all_of(extra[1].begin(), extra[1].end(), isPayRate)) {
        rt::log("[Server] the pay rates are malformed or out of range, and are refused");
        // True although nothing was applied: the line above has told why, and false would log a
        // second one without a reason.
        return true;
    }
    data::ShopKit::Rates rates;
    for (const auto& [id, rate] : extra[1].items()) rates[id] = rate.get<double>();
    data::ShopKit::setPayRate(extra[0].get<double>(), std::move(rates));
    return true;
}

bool onAnnouncement(const Json& reply) {
    const Json& announcements = jsonMember(reply, "anno");
    if (announcements.is_structured()) data::Notice::getInstanse().explainData(announcements);
    return true;
}

bool onExchangeIcon(const Json& reply) {
    if (const auto shown = rt::wholeNumber(jsonMember(reply, "exch"), 0, 1))
        data::user().setExchange(*shown == 1);
    return true;
}

bool onRedeemCode(const Json& reply) {
    auto* window = rt::findScoped<shop::TokenPanel>();
    if (!window) return false;
    if (const Json& reward = jsonMember(reply, "reward"); reward.is_object()) {
        window->onSucceed(reward);
    } else {
        window->onFail();
    }
    return true;
}

bool onFreeSpinUsed(const Json&) {
    meta::DishPanel::setFreeNull();
    return true;
}

struct Route {
    std::string_view cmd;
    /// Empty for any.
    std::string_view subCommand;
    /// False when the reply came before anything could use it.
    bool (*apply)(const Json& reply);
    std::string_view tooEarly = {};
};

// The first match wins, so an entry with an empty `subCommand` hides every later entry of the same
// `cmd`.
constexpr Route kRoutes[] = {
    {"getMobInfos", "", onStartUp},
    {"game", "", onGame, "the player's progress is not loaded yet"},
    {"expand", "payExtra", onPayExtra},
    {"expand", "announcement", onAnnouncement},
    {"expand", "singleact", onExchangeIcon},
    {"expand", "checkCode", onRedeemCode, "no redeem window is open"},
    {"expand", "setLottery", onFreeSpinUsed},
};

/// Enough of a command's name to tell it, which the server may have made as long as it likes.
constexpr std::size_t kMostLoggedName = 64;

}  // namespace

void applyServerReply(std::string_view cmd, const Json& reply) {
    const std::string subCommand = foundation::textField(reply, "_cmd");
    const auto route = std::ranges::find_if(kRoutes, [&](const Route& each) {
        return each.cmd == cmd && (each.subCommand.empty() || each.subCommand == subCommand);
    });
    if (route == std::end(kRoutes)) return logIgnoredReply(reply, "no command of that name is handled");
    if (!route->apply(reply)) logIgnoredReply(reply, route->tooEarly);
}

void logIgnoredReply(const Json& reply, std::string_view why) {
    if (!reply.is_object())
        return rt::log("[Server] a reply of type {} is ignored: only objects are read", reply.type_name());
    // A remoting fault comes this way too, and names no command.
    const std::string cmd = foundation::textField(reply, "cmd");
    if (cmd.empty()) return rt::log("[Server] a reply that names no command is ignored");
    const std::string subCommand = foundation::textField(reply, "_cmd");
    rt::log("[Server] the reply \"{}{}{}\" is ignored: {}", rt::clipped(cmd, kMostLoggedName),
            subCommand.empty() ? "" : "/", rt::clipped(subCommand, kMostLoggedName), why);
}

// Each usable entry is credited and noted as "id_count"; a key or count that does not read as a
// positive number is passed over. Goods {"3": 2, "x": 5} with 10 gems give the list "3_2",
// "10000_10". Gems go to the cash, not to the items, and have an id only in this list.
void creditExchangedGoods(const Json& goods, int gems) {
    std::vector<std::string> credited;
    for (const auto& [key, value] : goods.items()) {
        const int id = foundation::toInt(key, 0);
        const int count = looseInt(value, 0);
        if (id <= 0 || count <= 0) continue;
        data::user().setItems(id, count);
        credited.push_back(fmt::format("{}_{}", id, count));
    }
    if (gems > 0) {
        data::user().setCash(gems);
        credited.push_back(fmt::format("{}_{}", kGemsGoodsId, gems));
    }
    data::user().setExchangeGoodsArr(std::move(credited));
}

}  // namespace app
