/*
 * Picks the settings field that a save changes: the int overload of `saveSystemData` ignores
 * `CURRENT_VERSION`, and the version overload takes no other type.
 */
#pragma once

#include <string_view>

namespace data {

/// The types of `Storage::saveSystemData`.
struct DataConstValue {
    static constexpr std::string_view SYSTEM_MUSIC = "SYSTEM_MUSIC";
    static constexpr std::string_view CURRENT_VERSION = "version";
    // Stores 0, whatever value is passed with it.
    static constexpr std::string_view SYSTEM_FIRST = "first";
    static constexpr std::string_view CLIENT_OPEN_MAXLEVEL = "CLIENT_OPEN_MAXLEVEL";
    static constexpr std::string_view SEVER_OPEN_MAXLEVEL = "SEVER_OPEN_MAXLEVEL";
};

}  // namespace data
