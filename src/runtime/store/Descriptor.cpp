#include "runtime/store/Descriptor.h"

#include <pugixml.hpp>

#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

/// "p:" when the first declaration is xmlns:p, and nothing when it is the default namespace.
std::string firstPrefix(const pugi::xml_node& root) {
    constexpr std::string_view kPrefixed = "xmlns:";
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string name = attribute.name();
        if (name == "xmlns") break;
        if (name.starts_with(kPrefixed)) return name.substr(kPrefixed.size()) + ':';
    }
    return {};
}

}  // namespace

std::string descriptorText(std::string_view element) {
    constexpr std::uintmax_t kMostBytes = 1 << 20;  // a few hundred bytes ship
    // Read as any other file, which refuses what is not a regular one rather than wait on it.
    const std::string text = readFile(applicationPath("application.xml"), kMostBytes).value_or("");
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        reportMissing("file", "application.xml");
        return {};
    }
    const pugi::xml_node root = document.document_element();
    return root.child_value(firstPrefix(root).append(element).c_str());
}

}  // namespace rt
