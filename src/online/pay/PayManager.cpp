/*
 * Sells packs through a payment backend and grants them when the backend raises an event. A
 * purchase carries nothing but its shop id, and the success event brings that id back to be looked
 * up again. The id then decides between the starter pack grant of the panel manager and the gem
 * grant from the shop table.
 */
#include "online/pay/PayManager.h"

#include "app/MainValue.h"
#include "app/ui/PanelManager.h"
#include "data/DataManager.h"
#include "data/tables/ShopKit.h"
#include "online/pay/MMPayManager.h"
#include "online/pay/PayEvent.h"
#include "online/pay/Products.h"
#include "online/stats/StatisticsManagerNew.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace online {
namespace {

void reportPurchase(int shopId, int yuan, int gems) {
    StatisticsManagerNew::BuyOG(shopId, yuan, gems, 0, data::user().getMaxLevel(), data::user().getLife(), 0,
                                data::user().getCurrentCash());
}

}  // namespace

PayManager& PayManager::getInstance() {
    return rt::scoped<PayManager>();
}

void PayManager::init() {
    // A second call would replace the backend and leave the first one's listeners behind.
    if (payInstance_) return;
    payInstance_ = rt::make<MMPayManager>();
    payInstance_->addEventListener(PayEvent::PAY_SUCCESS, this, &PayManager::onPaySuccess);
    payInstance_->addEventListener(PayEvent::PAY_FAILED, this, [] { rt::log("购买失败"); });
    payInstance_->addEventListener(PayEvent::PAY_CANCEL, this, [] { rt::log("购买取消"); });
}

void PayManager::purchase(const std::string& shopId) {
    if (!payInstance_) return;
    const Product* product = findProduct(shopId);
    // onPaySuccess grants a gem pack from its row in the shop table, so without one the player
    // would pay and get nothing. Starter packs are granted another way and skip the check.
    if (product && !product->isStarterPack && !data::ShopKit::getShopById(std::stoi(shopId))) {
        return rt::log("[IAP] pack {} is not in the shop table and is not billed", shopId);
    }
    payInstance_->purchase(shopId);
}

void PayManager::onPaySuccess(PayEvent& event) {
    const Product& product = *findProduct(event.data);
    const int id = std::stoi(event.data);
    if (product.isStarterPack) {
        reportPurchase(id, product.yuan, product.gems);
        app::mainValue().mxPanelManager->firstPayScucess(id);
    } else if (const data::Shop* pack = data::ShopKit::getShopById(id)) {
        // Gem packs report the price and count of the shop table, starter packs those of the
        // product list.
        reportPurchase(id, static_cast<int>(pack->Price()), pack->Count());
        data::user().setCash(pack->gemsAt(data::ShopKit::getNormalPayRateById(event.data)));
    }
}

}  // namespace online
