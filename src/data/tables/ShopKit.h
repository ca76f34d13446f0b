#pragma once

#include <map>
#include <string>

#include "foundation/HashMap.h"
#include "foundation/Xml.h"

namespace data {

/// A pack of gems that is sold for money.
class Shop {
public:
    explicit Shop(const pugi::xml_node& row);

    int ID() const { return id_; }
    int Count() const { return count_; }
    /// The gems that are given on top.
    int Sount() const { return extra_; }
    /// In yuan.
    double Price() const { return price_; }
    /// The number of the pack's picture.
    const std::string& ICON() const { return icon_; }
    double Discount() const { return discount_; }

    /// All the gems that a purchase at this bonus rate grants.
    int gemsAt(double rate) const;

private:
    int id_;
    int count_;
    int extra_;
    double price_;
    std::string icon_;
    double discount_ = 0;
};

/// The gem packs and the bonus rates that the server sets for them.
struct ShopKit {
    /// Rates by pack id.
    using Rates = std::map<std::string, double>;

    static constexpr double FIRST = 1;
    static Rates NORMAL() { return {{"5", 1}, {"6", 1}, {"7", 1}, {"9", 1}}; }

    static void initShopPool(const pugi::xml_node& section);
    /// The pack of an id, or null.
    static const Shop* getShopById(int id);
    /// All packs, in file order.
    static const foundation::HashMap<int, Shop>& getShopHasmap();

    static void setPayRate(double firstPayRate, Rates rates);
    static void resetRate() { setPayRate(FIRST, NORMAL()); }
    /// Never below 1.
    static double getNormalPayRateById(const std::string& id);
    static double getFirstPayRate();
    /// Whether a promotion runs: some pack's rate is above 1.
    static bool hasHuoDong();
};

}  // namespace data
