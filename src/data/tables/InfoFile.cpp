/*
 * Loads the data file and hands each section to the table that it belongs to. `loadInfoFile`
 * passes `findInfoFileProblem` to the file reader as the check on the content, then fills the
 * tables from the sections held by `XmlManager`. The check demands the sections, the numbers in
 * their rows and a few fixed purchases, since the tables themselves report nothing missing. Texts
 * go a separate way, because a downloaded file is laid over the shipped one.
 */
#include "data/tables/InfoFile.h"

#include <array>
#include <pugixml.hpp>

#include "app/Language.h"
#include "data/tables/BlockKit.h"
#include "data/tables/BtnCost.h"
#include "data/tables/FirPayData.h"
#include "data/tables/GiftKit.h"
#include "data/tables/GoodData.h"
#include "data/tables/Notice.h"
#include "data/tables/ShopKit.h"
#include "foundation/FileUtil.h"
#include "foundation/TextOps.h"
#include "foundation/XmlManager.h"
#include "runtime/core/Log.h"
#include "shop/goods/PropsData.h"

namespace data {
namespace {

constexpr const char* kInfoFile = "res/xml/infos_enUS.xml";

/// A section that the tables need, and the numbers that they read from each of its rows and of the rows
/// inside those.
struct NeededSection {
    const char* name;
    // Unused places stay null, and `lackingAmount` skips them.
    std::array<const char*, 5> amounts{};
    std::array<const char*, 2> innerAmounts{};
};

// A section without amounts, such as `multilingual`, only has to exist. `giftData` needs inner
// amounts because its goods sit one level deeper than those of the starter packs.
constexpr NeededSection kNeededSections[] = {
    {"block", {"region", "level", "cash", "starcount"}},
    {"btnCost", {"id", "cost", "num"}},
    {"multilingual"},
    {"goods", {"id", "type", "cash", "lv"}},
    {"startpack", {"id", "num"}},
    {"startpack2", {"id", "num"}},
    {"shop", {"id", "count", "price", "extra"}},
    {"giftData", {"id", "cost", "lv", "grade", "value"}, {"id", "num"}},
    {"announcement"},
};

struct NeededAmount {
    int id;
    const char* attribute;
};

// Checking rows cannot notice a row that is absent, so the purchases named here are looked up by
// id.
constexpr NeededAmount kNeededAmounts[] = {
    {BtnCost::GOUMAI_BUSHU, "cost"}, {BtnCost::GOUMAI_BUSHU, "num"}, {BtnCost::HUIFU_MUBIAO, "cost"},
    {BtnCost::FULL_TILI, "cost"},    {BtnCost::TOOL_TILI, "num"},    {BtnCost::CHOUJIANG_COST, "cost"},
};

/// Of two sections or rows that name the same thing, the later one counts.
template <class Test>
pugi::xml_node lastChild(const pugi::xml_node& parent, Test matches) {
    // Searching from the end finds the later of two matches first. No match, or an empty parent,
    // gives an empty node.
    pugi::xml_node child = parent.last_child();
    while (child && !matches(child)) child = child.previous_sibling();
    return child;
}

pugi::xml_node sectionOf(const pugi::xml_node& root, std::string_view name) {
    return lastChild(root, [&](const pugi::xml_node& section) { return section.name() == name; });
}

bool hasAmount(const pugi::xml_node& row, const char* attribute) {
    // A missing attribute reads as empty text and falls back to -1, so it fails just as "-5" does,
    // while "0" passes.
    return foundation::toInt(row.attribute(attribute).value(), -1) >= 0;
}

/// The first of the attributes that the row does not give as a number of at least 0, or null.
template <std::size_t N>
const char* lackingAmount(const pugi::xml_node& row, const std::array<const char*, N>& attributes) {
    for (const char* attribute : attributes) {
        if (attribute && !hasAmount(row, attribute)) return attribute;
    }
    return nullptr;
}

/// Reads the texts of the file in use over those of the shipped copy, so that a text that a downloaded copy
/// lacks keeps its shipped wording.
void loadTexts(const pugi::xml_node& section) {
    // Without a download the section already holds the shipped texts, and one pass is enough.
    if (!foundation::FileUtil::hasDownload(rt::storagePath(rt::Path(kInfoFile).filename())))
        return app::Language::initLanguageMap(section);
    try {
        // The shipped document is a temporary that lives until the end of this statement, so its
        // nodes are valid only during the call.
        app::Language::initLanguageMap(
            sectionOf(foundation::FileUtil::readXML(kInfoFile)->document_element(), "multilingual"));
    } catch (const foundation::DataFileError& error) {
        rt::log("[InfoFile] {}; only the downloaded texts are there", error.what());
        app::Language::initLanguageMap({});
    }
    // Has to come after the shipped texts, so that the downloaded wording wins where both have a
    // text.
    app::Language::addLanguageMap(section);
}

}  // namespace

// Returns the first problem found, worded for a message, or an empty text when the file can be
// used.
std::string findInfoFileProblem(const pugi::xml_node& root) {
    for (const NeededSection& needed : kNeededSections) {
        const pugi::xml_node section = sectionOf(root, needed.name);
        if (!section) return fmt::format("no section {}", needed.name);
        for (const pugi::xml_node row : section) {
            if (const char* lacking = lackingAmount(row, needed.amounts))
                return fmt::format("a row of {} has no {}", needed.name, lacking);
            for (const pugi::xml_node inner : row) {
                if (const char* lacking = lackingAmount(inner, needed.innerAmounts))
                    return fmt::format("a row inside a row of {} has no {}", needed.name, lacking);
            }
        }
    }
    for (const NeededAmount& needed : kNeededAmounts) {
        const auto hasId = [&](const pugi::xml_node& row) {
            return foundation::intAttribute(row, "id") == needed.id;
        };
        // A missing row is an empty node whose attributes read as empty, so it is reported like a
        // missing attribute.
        if (!hasAmount(lastChild(sectionOf(root, "btnCost"), hasId), needed.attribute)) {
            return fmt::format("btnCost has no {} for id {}", needed.attribute, needed.id);
        }
    }
    return {};
}

void loadInfoFile() {
    auto& sections = foundation::XmlManager::getInstance();
    sections.setInfosXML(foundation::FileUtil::readDataXML(kInfoFile, findInfoFileProblem));
    BlockKit::initBlockPool(sections.getXmlByName("block"));
    BtnCost::initData(sections.getXmlByName("btnCost"));
    loadTexts(sections.getXmlByName("multilingual"));
    GoodData::init(sections.getXmlByName("goods"));
    FirPayData::init(sections.getXmlByName("startpack"), sections.getXmlByName("startpack2"));
    // The goods section feeds two tables, `GoodData` and `PropsData`.
    shop::PropsData::getInstance().initXML(sections.getXmlByName("goods"));
    ShopKit::initShopPool(sections.getXmlByName("shop"));
    GiftKit::initXML(sections.getXmlByName("giftData"));
    Notice::getInstanse().initAnnouncement(sections.getXmlByName("announcement"));
    // Stays last: every call above takes its section from `sections`.
    sections.removeAll();
}

}  // namespace data
