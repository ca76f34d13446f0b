/*
 * Cuts SVG sources into pictures, each written as an SVG document of its own. The constructor
 * reads the tables and then the shared parts; picturesIn loads each source, collects its local
 * definitions and passes its pictures to cutOut, which reads size and pivot and has standalone
 * write the text. Standalone follows references from the picture and copies in the definitions it
 * reaches. Tables have to come before the first SVG, because load expands each document with them.
 */
#include "baker/SvgLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace baker {
namespace {

constexpr int kLargestSide = 4000;

// Visits an element before its children, and passes over text and comments.
template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

// Takes the elements with an id inside the root's own <defs>, and the root's <svg> children
// themselves, so one picture can refer to another. The nodes are handles into their document,
// which must outlive the map.
void addDefinitions(pugi::xml_node root, std::map<std::string, pugi::xml_node>& definitions) {
    const auto add = [&](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !definitions.emplace(id, element).second) fail("#{} is defined twice", id);
    };
    for (const pugi::xml_node defs : root.children("defs")) forEachElement(defs, add);
    for (const pugi::xml_node picture : root.children("svg")) add(picture);
}

void addReferences(pugi::xml_node element, std::vector<std::string>& ids) {
    // The renderer leaves out whatever uses this filter, without a word.
    if (std::string_view(element.name()) == "feDropShadow")
        fail("use blur, offset and merge in place of feDropShadow");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both "href" and "xlink:href".
        if (std::string_view(attribute.name()).ends_with("href")) {
            if (!value.starts_with('#')) fail("\"{}\" is not an #id", value);
            ids.emplace_back(value.substr(1));
        }
        constexpr std::string_view kUrl = "url(#";
        // One value can hold several references: "url(#a) url(#b)" adds a and then b. Moving `at`
        // past the opening text is what lets the search go on.
        for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            ids.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
}

int sideOf(pugi::xml_node element, const char* name) {
    // A side that toNumber cannot read counts as 0 and so fails the range test.
    const double side = toNumber(element.attribute(name).value()).value_or(0);
    // The range comes first, so that the cast gets a value that fits an int. The cast drops the
    // fraction, so 24.5 differs from 24 and is refused.
    if (side < 1 || side > kLargestSide || side != static_cast<int>(side)) {
        fail("its {} must be a whole number from 1 to {}", name, kLargestSide);
    }
    return static_cast<int>(side);
}

}  // namespace

SvgLibrary::SvgLibrary(const Path& partsFolder) {
    for (const Path& file : entriesIn(partsFolder, ".json")) {
        const Json tables = readJson(file);
        within(file.string(), [&] { expander_.addTables(tables); });
    }
    for (const Path& file : entriesIn(partsFolder, ".svg")) {
        within(file.string(), [&] {
            // The document is built in place in a list, whose elements do not move as it grows, so
            // the nodes kept in parts_ stay valid.
            load(file, partFiles_.emplace_back());
            addDefinitions(partFiles_.back().document_element(), parts_);
        });
    }
}

void SvgLibrary::load(const Path& file, pugi::xml_document& document) const {
    const std::string text = readFile(file);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        fail("line {}: {}", line, result.description());
    }
    expander_.expandChildren(document.document_element());
}

std::vector<Picture> SvgLibrary::picturesIn(const Path& folder) const {
    std::vector<Picture> pictures;
    // Shared by all files of the folder, so a name cannot come back in another source.
    std::set<std::string> names;
    for (const Path& file : entriesIn(folder, ".svg")) {
        within(file.string(), [&] {
            pugi::xml_document document;
            load(file, document);
            const pugi::xml_node root = document.document_element();
            if (!root.child("svg")) fail("it holds no <svg data-name> picture");
            // Made anew for each file, so two sources can use the same id for different things.
            Definitions local;
            addDefinitions(root, local);
            for (const pugi::xml_node element : root.children("svg")) {
                const std::string name = element.attribute("data-name").value();
                if (name.empty()) fail("a picture has no data-name");
                if (!names.insert(name).second) fail("there is another picture named {}", name);
                // Cutting out turns the picture into text here, while the document it comes from
                // is still alive.
                pictures.push_back(within(name, [&] { return cutOut(element, local); }));
                pictures.back().name = name;
                pictures.back().source = file.string();
            }
        });
    }
    return pictures;
}

Picture SvgLibrary::cutOut(pugi::xml_node element, const Definitions& local) const {
    Picture picture{.width = sideOf(element, "width"), .height = sideOf(element, "height")};
    picture.svg = standalone(element, local);
    // Without data-pivot the pivot is the centre; a width of 25 gives 12.5.
    picture.pivotX = picture.width / 2.0;
    picture.pivotY = picture.height / 2.0;
    if (const pugi::xml_attribute pivot = element.attribute("data-pivot")) {
        // Commas and spaces both separate, so "10,20" and "10 20" are alike. An expression must
        // hold no spaces: "10 + 2, 5" falls into four pieces and fails.
        const auto numbers = split(pivot.value(), ", ");
        if (numbers.size() != 2) fail("data-pivot takes two numbers");
        picture.pivotX = evaluate(numbers[0], {});
        picture.pivotY = evaluate(numbers[1], {});
    }
    return picture;
}

std::string SvgLibrary::standalone(pugi::xml_node element, const Definitions& local) const {
    pugi::xml_document document;
    // Works on a deep copy, so the source stays whole for pictures that refer to this one.
    pugi::xml_node root = document.append_copy(element);
    // The position belongs to the source's layout. The namespaces go as well, so that adding them
    // below cannot double them.
    for (const char* name : {"data-name", "data-pivot", "x", "y", "xmlns", "xmlns:xlink"})
        root.remove_attribute(name);
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    std::set<std::string> present;
    std::vector<std::string> wanted;
    const auto note = [&](pugi::xml_node added) {
        present.insert(added.attribute("id").value());
        addReferences(added, wanted);
    };
    forEachElement(root, note);
    pugi::xml_node defs = root.append_child("defs");
    // If the picture uses #a and #a uses #b, the first round copies a and notes b, and the next
    // copies b. Ids already present are skipped, which also ends circles of references.
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (present.contains(id)) continue;
        // A source's own definition wins over a shared part with the same id.
        const Definitions& owner = local.contains(id) ? local : parts_;
        if (!owner.contains(id)) fail("#{} is not defined", id);
        forEachElement(defs.append_copy(owner.at(id)), note);
    }

    std::ostringstream text;
    // Raw format adds no indentation or line breaks.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace baker
