#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// An address and its parts. Backslashes count as "/".
class URL {
public:
    using Part = std::optional<std::string>;

    URL() = default;
    URL(std::string_view text, std::initializer_list<std::string_view> furtherParts = {});
    URL(const std::string& text) : URL(std::string_view(text)) {}
    URL(const char* text) : URL(std::string_view(text)) {}

    static std::string convertSeparator(std::string_view text);
    static bool isAbosolute(std::string_view text);
    /// An absolute text alone, or a relative one joined onto `base`.
    static URL create(std::string_view relativeOrAbosolute, std::string_view base);

    /// Joins parts onto the path, with exactly one "/" between.
    URL& joinPath(std::initializer_list<std::string_view> parts);

    const std::string& toString() const { return text_; }
    const Part& scheme() const { return scheme_; }
    const Part& protocol() const { return scheme_; }
    const Part& domain() const { return domain_; }
    /// -1 when there is none.
    int port() const { return port_; }
    /// Without the "/" that follows the domain.
    const Part& path() const { return path_; }
    const Part& query() const { return query_; }
    const Part& fragment() const { return fragment_; }
    /// The path's last step; its extension begins after the first ".".
    Part file() const;
    Part fileName() const;
    Part fileExtension() const;
    /// The path without its file.
    Part dir() const;

private:
    std::string text_;
    Part scheme_, domain_, path_, query_, fragment_;
    int port_ = -1;
};

}  // namespace foundation
