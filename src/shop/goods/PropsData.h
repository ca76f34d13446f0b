#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Xml.h"
#include "runtime/core/Scope.h"

namespace shop {

/// A row of the goods section as texts; an absent attribute is the empty text.
class PropsXML {
public:
    explicit PropsXML(const pugi::xml_node& row);

    const std::string& getId() const { return id_; }
    const std::string& getType() const { return type_; }
    const std::string& getName() const { return name_; }
    const std::string& getIcon() const { return icon_; }
    const std::string& getCoin() const { return coin_; }
    const std::string& getCash() const { return cash_; }
    const std::string& getDes() const { return des_; }
    const std::string& getLevel() const { return level_; }

private:
    std::string id_, type_, name_, icon_, coin_, cash_, des_, level_;
};

/// The rows of the goods section by id and by type, and the life goods that are still on offer.
class PropsData {
public:
    using Records = std::vector<PropsXML>;
    using Ids = std::optional<std::vector<int>>;

    static PropsData& getInstance() { return rt::scoped<PropsData>(); }

    void initXML(const pugi::xml_node& section);
    // Null when there is none.
    const PropsXML* getPropsDataById(int id) const;
    const Records* getPropsDataAryXmlByType(const std::string& type) const;

    /// Takes the list of bought ids, and offers the life goods that it does not hold.
    void initPropsData(Ids bought);
    /// The bought ids, to which any id but 0 is added first.
    const Ids& getBoughtPropsAry(int id = 0);
    /// Takes an id off the offers.
    void undatePropDataAry(const std::string& id);
    const Records& getPropDataAry() const { return offers_; }
    bool isPurchased(int /*id*/) const { return false; }

private:
    std::map<int, PropsXML> byId_;
    std::map<std::string, Records> byType_;
    Records offers_;
    Ids bought_;
};

}  // namespace shop
