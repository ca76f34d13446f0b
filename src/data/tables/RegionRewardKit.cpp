#include "data/tables/RegionRewardKit.h"

#include <pugixml.hpp>

namespace data {

void RegionRewardKit::initRegionRewardPool(const pugi::xml_node& section) {
    for (const pugi::xml_node& item : section.children("item")) {
        add({foundation::intAttribute(item, "id"), foundation::intAttribute(item, "cash"),
             item.attribute("name").value(), item.attribute("title").value(), item.attribute("des").value()});
    }
}

}  // namespace data
