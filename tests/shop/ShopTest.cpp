/*
 * Replaces the first match of a text in the information file, starting from the stored copy if
 * there is one, so calls add up. A missing text fails the test.
 */
#include "shop/ShopTest.h"

namespace shop {

void downloadInfosWith(support::Harness& game, const std::string& from, const std::string& to) {
    std::string infos = rt::readFile(game.folders().application / "res/xml/infos_enUS.xml").value();
    if (const auto downloaded = rt::readFile(game.folders().storage / "infos_enUS.xml")) infos = *downloaded;
    ASSERT_NE(infos.find(from), std::string::npos) << from;
    support::writeFile(game.folders().storage / "infos_enUS.xml",
                       infos.replace(infos.find(from), from.size(), to));
}

}  // namespace shop
