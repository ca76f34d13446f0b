#pragma once

#include <string_view>

namespace online {

/// A pack as the carrier knows it. The player is shown and granted what the information data file says; the
/// price and the gems here go to the reports alone.
struct Product {
    std::string_view shopId;
    std::string_view name;
    int yuan;
    int gems;
    /// Follows the billing application id in the pay code.
    std::string_view number;
    bool isStarterPack = false;
};

inline constexpr Product kProducts[] = {
    {"5", "宝石2个", 1, 2, "01"},       {"6", "宝石10个", 5, 10, "02"},     {"7", "宝石20个", 10, 20, "03"},
    {"8", "宝石40个", 20, 40, "04"},    {"9", "宝石50个", 25, 50, "05"},    {"10", "宝石60个", 30, 60, "06"},
    {"11", "首充包", 1, 1, "08", true}, {"12", "畅玩包", 5, 1, "07", true},
};

/// Null for an id that has no pay code.
constexpr const Product* findProduct(std::string_view shopId) {
    for (const Product& product : kProducts) {
        if (product.shopId == shopId) return &product;
    }
    return nullptr;
}

}  // namespace online
