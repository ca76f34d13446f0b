// gallery DIR [NAME…]: writes a PNG of each screen state whose name begins with a NAME, or of all.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Gallery.h"

namespace gallery {
namespace {

std::map<std::string, Draw>& screens() {
    static std::map<std::string, Draw> all;  // filled before main, from other files
    return all;
}

/// A state may be asked for by its picture's name, "screen-state".
bool matches(std::string_view screen, std::string_view asked) {
    const std::string_view prefix = asked.substr(0, asked.find('-'));
    return !prefix.empty() && screen.starts_with(prefix);
}

bool isScreen(const std::string& name) {
    return std::ranges::any_of(screens(), [&](const auto& screen) { return matches(screen.first, name); });
}

/// A screen's own name, or the leading words that name a group of screens ("toolkit" of "toolkit_tip").
bool namesScreens(std::string_view name) {
    return std::ranges::any_of(screens(), [name](const auto& screen) {
        const std::string_view full = screen.first;
        return full.starts_with(name) && (full.size() == name.size() || full[name.size()] == '_');
    });
}

/// Gallery takes no options, and a name of screens in place of a new folder means the folder was forgotten.
/// Anything else is a folder, made when missing, even one that begins like a screen ("g-after").
bool isFolder(const std::string& folder) {
    return !folder.empty() && !folder.starts_with('-') &&
           (std::filesystem::is_directory(folder) || !namesScreens(folder));
}

}  // namespace

bool addScreen(const char* name, Draw draw) {
    return screens().emplace(name, draw).second;
}

void Album::save(const rt::Bitmap& picture, const std::string& state) const {
    const rt::Path path = folder_ / (screen_ + (state.empty() ? "" : "-") + state + ".png");
    EXPECT_TRUE(picture.save(path)) << "cannot write " << path;
    fmt::print("{}\n", path.string());
}

}  // namespace gallery

int main(int argc, char** argv) {
    using namespace gallery;
    const std::vector<std::string> asked(argv + std::min(argc, 2), argv + argc);
    if (argc < 2 || !isFolder(argv[1]) || !std::ranges::all_of(asked, isScreen)) {
        fmt::print(stderr, "usage: gallery DIR [NAME...]\nnames:");
        for (const auto& [name, draw] : screens()) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }

    std::filesystem::create_directories(argv[1]);
    for (const auto& screen : screens()) {
        const auto wanted = [&](const std::string& name) { return matches(screen.first, name); };
        if (asked.empty() || std::ranges::any_of(asked, wanted)) screen.second(Album(argv[1], screen.first));
    }
    // The harness reports what is missing as it would in a test.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}
