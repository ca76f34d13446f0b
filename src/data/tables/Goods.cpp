/*
 * Overwrites a goods record with the fields of a server record, taking numbers in either of the
 * forms they may arrive in.
 */
#include "data/tables/Goods.h"

#include "foundation/JsonFields.h"
#include "foundation/TextOps.h"

namespace data {

void Goods::adapt(const rt::Json& record) {
    const auto text = [&](const char* key) { return foundation::textField(record, key); };
    // The server writes ids and types as texts.
    const auto number = [&](const char* key) {
        // The parsed text is the fallback for a field that is no number, so both 139 and "139"
        // give 139.
        return foundation::intField(record, key, foundation::toInt(text(key)));
    };
    id = number("id");
    type = static_cast<GoodsType>(number("type"));
    name = text("name");
    icon = text("icon");
    cash = number("cash");
    cashin = number("cashin");
    unlocklv = number("lv");
    des = text("des");
    // Both counts start from the same field.
    count = sentOut = number("count");
    coin = number("coin");
    des2 = text("des2");
    tipsIn = text("tips");
    tipsOut = text("tipsout");
}

}  // namespace data
