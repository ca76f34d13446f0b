/*
 * Gives web addresses and shipped files one way of loading: the former go to `Http`, the latter
 * are read from the application folder in a posted task. Also percent-encodes text for use in
 * addresses.
 */
#include "runtime/net/UrlLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "runtime/core/Files.h"

namespace rt {
namespace {

HttpResponse readShipped(const Path& relative) {
    // An absolute path would replace the application folder, and a ".." part could climb out of
    // it.
    const bool leaves = relative.is_absolute() || std::ranges::find(relative, Path("..")) != relative.end();
    if (leaves) return {.error = "outside the application folder"};
    auto bytes = readFile(applicationPath(relative));
    if (!bytes) return {.error = "no such file"};
    return {.body = std::move(*bytes)};
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        // A url shorter than the scheme gives a shorter piece, which compares unequal.
        return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    return startsWith("http://") || startsWith("https://");
}

void loadUrl(const Object* owner, const std::string& url, HttpCallback done, std::size_t mostBytes) {
    if (isWebAddress(url))
        return Http::getInstance().send(owner, {.url = url, .mostBytes = mostBytes}, std::move(done));
    if (done) post(owner, [url, done = std::move(done)] { done(readShipped(url)); });
}

std::string encodeUriComponent(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-_.!~*'()";
    std::string encoded;
    for (const char character : text) {
        // `isalnum` is undefined for negative values, which a plain char may hold. Multi-byte text
        // is encoded byte by byte: "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        const bool plain =
            byte < 0x80 && (std::isalnum(byte) || kPlainMarks.find(character) != kPlainMarks.npos);
        encoded += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace rt
