#pragma once

#include <string>

#include "foundation/HashMap.h"
#include "foundation/Xml.h"
#include "runtime/core/Json.h"

namespace data {

/// The gate at the end of a region.
struct BlockData {
    int level = 0;  ///< the region's last level
    int cash = 0;   ///< the gems that open it
    int region = 0;
    int starcount = 0;  ///< the star total that opens it
    std::string name, title1, des1, title2, des2;
    struct {
        double x = 0, y = 0;
    } coord;
    int rCash = 0;  ///< reward in gems
    int rCoin = 0;  ///< reward in coins

    /// Takes the rewards from a server record {ch, gd}.
    void adaptServiceData(const rt::Json& record);
};

/// The region gates by gate level.
struct BlockKit {
    static void initBlockPool(const pugi::xml_node& section);
    /// The gate that stands at this level, or null.
    static const BlockData* getBlockData(int level);
    static int getBlockKitLenght();
    static const foundation::HashMap<int, BlockData>& getBlockHasMap();
    /// The first gate level at or above the level, else the last gate level; 0 without gates.
    static int getBlockIDByLevel(int level);
};

}  // namespace data
