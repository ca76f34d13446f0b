#include "data/tables/Notice.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "foundation/JsonFields.h"
#include "foundation/TextOps.h"
#include "runtime/core/Scope.h"

namespace data {

Notice& Notice::getInstanse() {
    return rt::scoped<Notice>();
}

void Notice::explainData(const rt::Json& reply) {
    using foundation::textField;
    online_.emplace();
    for (const auto& [key, notice] : reply.items()) {
        if (!notice.is_object()) continue;
        online_->push_back({{foundation::toInt(key), textField(notice, "title"), textField(notice, "desc")},
                            textField(notice, "start"),
                            textField(notice, "end")});
    }
}

void Notice::explainDataXml(const pugi::xml_document& document) {
    offline_.emplace();
    for (const pugi::xml_node row : document.document_element()) {
        offline_->push_back({foundation::intAttribute(row, "id"), row.attribute("title").value(),
                             row.attribute("des").value()});
    }
}

void Notice::initAnnouncement(const pugi::xml_node& section) {
    announcement_ = section.first_child().attribute("desc").value();
}

}  // namespace data
