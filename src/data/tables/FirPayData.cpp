/*
 * Reads the two starter packs from their sections and keeps them as one pair in the current scope.
 */
#include "data/tables/FirPayData.h"

#include <pugixml.hpp>

#include "data/tables/GoodData.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Packs {
    StarterPack first, second;
};

// The attributes describe the offer and the child rows are its goods. A missing attribute leaves
// an empty text.
StarterPack readPack(const pugi::xml_node& section) {
    return {section.attribute("rmb").value(), section.attribute("old").value(),
            section.attribute("tip").value(), readGoodsCounts(section)};
}

}  // namespace

void FirPayData::init(const pugi::xml_node& firstSection, const pugi::xml_node& secondSection) {
    // Replaces both packs together.
    rt::scoped<Packs>() = {readPack(firstSection), readPack(secondSection)};
}

const StarterPack& FirPayData::getShouChongData() {
    return rt::scoped<Packs>().first;
}

const StarterPack& FirPayData::getChangWanData() {
    return rt::scoped<Packs>().second;
}

}  // namespace data
