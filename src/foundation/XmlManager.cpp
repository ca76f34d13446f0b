/*
 * Indexes the children of an XML root by element name, so that lookups need not walk the document.
 */
#include "foundation/XmlManager.h"

#include <pugixml.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"

namespace foundation {

// A pugixml node is a mere handle into its document, so the section holds the document to keep the
// node valid.
struct XmlManager::Section {
    XmlDocument document;
    pugi::xml_node node;
};

XmlManager& XmlManager::getInstance() {
    return rt::scoped<XmlManager>();
}

void XmlManager::setInfosXML(const XmlDocument& document) {
    for (const pugi::xml_node node : document->document_element()) {
        sections_[node.name()] = std::make_shared<Section>(Section{document, node});
    }
}

pugi::xml_node XmlManager::getXmlByName(const std::string& name) const {
    // Only an empty index is logged; a name missing among others is not.
    if (sections_.empty()) rt::log("[XmlManager]---_allXmlDic is null !$name ={}", name);
    const auto found = sections_.find(name);
    return found == sections_.end() ? pugi::xml_node() : found->second->node;
}

}  // namespace foundation
