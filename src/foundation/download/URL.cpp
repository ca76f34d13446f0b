/*
 * Splits an address into parts and puts it together again when more path is joined on. The
 * constructor cuts one string down piece by piece with cutOff, so each cut sees only what the last
 * one left. A part whose mark is missing stays nullopt, which is not the same as an empty part.
 */
#include "foundation/download/URL.h"

#include <algorithm>
#include <charconv>

namespace foundation {
namespace {

/// Shortens `text` to what precedes the mark at `at`, and returns what follows it.
URL::Part cutOff(std::string& text, std::size_t at, std::size_t markLength = 1) {
    if (at == text.npos) return std::nullopt;
    std::string tail = text.substr(at + markLength);
    text.resize(at);
    return tail;
}

}  // namespace

URL::URL(std::string_view text, std::initializer_list<std::string_view> furtherParts)
    : text_(convertSeparator(text)) {
    std::string rest = text_;
    if (Part authority = cutOff(rest, rest.find("://"), 3)) {
        scheme_ = rest;
        rest = cutOff(*authority, authority->find('/')).value_or("");
        if (const Part port = cutOff(*authority, authority->find(':'))) {
            // from_chars leaves this 0 when no number follows the colon, so -1 still means that
            // there was no colon.
            port_ = 0;
            std::from_chars(port->data(), port->data() + port->size(), port_);
        }
        domain_ = authority;
    }
    // The fragment goes first, so that a "?" behind the "#" stays in it: "a#b?c" has the fragment
    // "b?c" and no query.
    fragment_ = cutOff(rest, rest.rfind('#'));
    query_ = cutOff(rest, rest.find('?'));
    path_ = rest;
    if (furtherParts.size() > 0) joinPath(furtherParts);
}

std::string URL::convertSeparator(std::string_view text) {
    std::string converted(text);
    std::ranges::replace(converted, '\\', '/');
    return converted;
}

bool URL::isAbosolute(std::string_view text) {
    // A drive path such as "C:\x" counts as well, since its backslash is converted first.
    return convertSeparator(text).find(":/") != std::string::npos;
}

URL URL::create(std::string_view relativeOrAbosolute, std::string_view base) {
    return isAbosolute(relativeOrAbosolute) ? URL(relativeOrAbosolute) : URL(base, {relativeOrAbosolute});
}

URL& URL::joinPath(std::initializer_list<std::string_view> parts) {
    for (const std::string_view given : parts) {
        const std::string part = convertSeparator(given);
        // Only a default-constructed URL has no path, and it takes the first part as it stands,
        // with any leading "/".
        if (!path_) {
            path_ = part;
            continue;
        }
        if (!path_->empty() && !path_->ends_with('/')) *path_ += '/';
        *path_ += part.substr(part.starts_with('/') ? 1 : 0);
    }
    text_ = scheme_ ? *scheme_ + "://" : "";
    if (domain_) text_ += *domain_ + (port_ >= 0 ? ':' + std::to_string(port_) : "") + '/';
    text_ += path_.value_or("");
    if (query_) text_ += '?' + *query_;
    if (fragment_) text_ += '#' + *fragment_;
    return *this;
}

URL::Part URL::file() const {
    if (!path_) return std::nullopt;
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole path is the file.
    return path_->substr(path_->rfind('/') + 1);
}

URL::Part URL::fileName() const {
    Part name = file();
    if (name) cutOff(*name, name->find('.'));
    return name;
}

URL::Part URL::fileExtension() const {
    Part name = file();
    return name ? cutOff(*name, name->find('.')) : std::nullopt;
}

URL::Part URL::dir() const {
    const Part name = file();
    if (!name || name->empty()) return std::nullopt;
    return path_->substr(0, path_->size() - name->size());
}

}  // namespace foundation
