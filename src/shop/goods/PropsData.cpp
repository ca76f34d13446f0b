/*
 * Indexes the goods rows by id and by type, then derives the list of offers from the type index.
 * initXML has to run before initPropsData, because the offers are copied from the index at that
 * moment. Later additions to the bought ids leave the offers as they are; undatePropDataAry is
 * what takes one off.
 */
#include "shop/goods/PropsData.h"

#include <algorithm>
#include <pugixml.hpp>

#include "foundation/TextOps.h"

namespace shop {

using foundation::toInt;

PropsXML::PropsXML(const pugi::xml_node& row)
    : id_(row.attribute("id").value()),
      type_(row.attribute("type").value()),
      name_(row.attribute("name").value()),
      icon_(row.attribute("icon").value()),
      coin_(row.attribute("coin").value()),
      cash_(row.attribute("cash").value()),
      des_(row.attribute("desc").value()),
      level_(row.attribute("lv").value()) {}

void PropsData::initXML(const pugi::xml_node& section) {
    for (const pugi::xml_node& row : section.children()) {
        if (row.type() != pugi::node_element) continue;
        const PropsXML record(row);
        // When two rows share an id, the later one replaces the earlier here, while the type list
        // keeps both.
        byId_.insert_or_assign(toInt(record.getId()), record);
        byType_[record.getType()].push_back(record);
    }
}

const PropsXML* PropsData::getPropsDataById(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &found->second;
}

const PropsData::Records* PropsData::getPropsDataAryXmlByType(const std::string& type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : &found->second;
}

void PropsData::initPropsData(Ids bought) {
    constexpr const char* kLifeGoods = "3";
    bought_ = std::move(bought);
    const Records* lifeGoods = getPropsDataAryXmlByType(kLifeGoods);
    offers_ = lifeGoods ? *lifeGoods : Records{};
    // With no bought list at all, every life good stays on offer. Ids are compared as numbers
    // here.
    std::erase_if(offers_, [this](const PropsXML& offer) {
        return bought_ && std::ranges::count(*bought_, toInt(offer.getId())) > 0;
    });
}

// A missing list differs from an empty one: id 0 may return the missing state, while any other id
// creates the list first. An id already held is not added twice.
const PropsData::Ids& PropsData::getBoughtPropsAry(int id) {
    if (id == 0) return bought_;
    if (!bought_) bought_.emplace();
    if (std::ranges::count(*bought_, id) == 0) bought_->push_back(id);
    return bought_;
}

void PropsData::undatePropDataAry(const std::string& id) {
    // Ids are compared as texts here, so the caller must pass the id just as the row spells it.
    std::erase_if(offers_, [&](const PropsXML& offer) { return offer.getId() == id; });
}

}  // namespace shop
