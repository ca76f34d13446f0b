/*
 * Keeps the list of gift packs in the save, fills it from the table and sells from it. offerUpTo
 * and buy change a copy and save it back, while renew edits the stored list in place. Both ways of
 * adding go through appendPacks, which skips ids already listed, bought or not, so a bought pack
 * does not return until renew clears the list.
 */
#include "meta/gift/GiftOffers.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "online/stats/StatisticsManagerNew.h"

namespace meta {
namespace {

using data::GiftOffer;
using data::Storage;
using Offers = std::vector<GiftOffer>;

/// Appends the table's packs up to a level that the list lacks.
int appendPacks(Offers& offers, int level) {
    int added = 0;
    for (GiftOffer& pack : data::GiftKit::getXML().values()) {
        if (pack.lv > level || std::ranges::count(offers, pack.id, &GiftOffer::id) > 0) continue;
        pack.hasShow = true;
        offers.push_back(std::move(pack));
        ++added;
    }
    return added;
}

}  // namespace

Offers GiftOffers::unbought() {
    Offers offers = Storage::getGiftData();
    std::erase_if(offers, [](const GiftOffer& offer) { return offer.hasBuy; });
    return offers;
}

int GiftOffers::offerUpTo(int level) {
    Offers offers = Storage::getGiftData();
    const int added = appendPacks(offers, level);
    if (added > 0) Storage::saveGiftData(offers);
    return added;
}

void GiftOffers::renew(int highestLevel) {
    Offers& stored = Storage::loadData().localData.giftData;
    stored.clear();
    // appendPacks includes its limit, so a highest level of 20 brings the packs up to level 19.
    appendPacks(stored, highestLevel - 1);
    Storage::saveSysDate();
}

GiftOffers::Purchase GiftOffers::buy(int packId) {
    using Statistics = online::StatisticsManagerNew;
    Offers offers = Storage::getGiftData();
    const auto offer = std::ranges::find_if(
        offers, [packId](const auto& each) { return each.id == packId && !each.hasBuy; });
    if (offer == offers.end()) return Purchase::NotOnOffer;
    data::User& user = data::user();
    if (user.getCurrentCash() < offer->cost) return Purchase::TooFewGems;

    // Both refusals have returned by now; the charge, the pack and the bought mark all fall within
    // this object's lifetime.
    const Storage::OneWrite priceWithThePack;
    user.setCash(offer->cost, false);
    Statistics::consumeOG(Statistics::ConsumeGift, offer->cost, packId, user.getMaxLevel());
    // What the row showed is what was paid for, even if a data update has since changed or dropped the pack.
    user.setBagPack(*offer);
    offer->hasBuy = true;
    Storage::saveGiftData(offers);
    return Purchase::Made;
}

}  // namespace meta
