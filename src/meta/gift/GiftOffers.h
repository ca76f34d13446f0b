#pragma once

#include <vector>

#include "data/tables/GiftKit.h"

namespace meta {

/// The rules of the gift packs on offer. The list lives in the save; its entries are copies of the table's
/// rows, so a pack that a new day drops from the list can be offered again.
struct GiftOffers {
    enum class Purchase { Made, TooFewGems, NotOnOffer };

    /// The offers not yet bought, in the order in which they were made.
    static std::vector<data::GiftOffer> unbought();
    /// Offers the packs that a level has reached, and returns how many are new.
    static int offerUpTo(int level);
    /// Starts a new day's list with every pack below a level, and stores today's date in the same write.
    static void renew(int highestLevel);
    /// Charges for a pack and puts it, unopened, into the gift bag.
    static Purchase buy(int packId);
};

}  // namespace meta
