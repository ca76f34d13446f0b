#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/Xml.h"

namespace foundation {

/// The sections of the information data file by element name, while the tables are being filled.
class XmlManager {
public:
    static XmlManager& getInstance();

    /// Registers every child of the document's root; of two with one name the later counts.
    void setInfosXML(const XmlDocument& document);
    /// The section, or an empty node. It is valid while the section is registered.
    pugi::xml_node getXmlByName(const std::string& name) const;
    void removeXml(const std::string& name) { sections_.erase(name); }
    /// Forgets every section, which releases their document.
    void removeAll() { sections_.clear(); }

private:
    struct Section;
    std::map<std::string, std::shared_ptr<const Section>> sections_;
};

}  // namespace foundation
