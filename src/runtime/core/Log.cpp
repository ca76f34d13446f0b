#include "runtime/core/Log.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Scope.h"

namespace rt {

namespace {

/// The control characters that are written by their usual names; any other is written by its number.
constexpr std::pair<char, std::string_view> kNamedControls[] = {{'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};

/// The text with its control characters written out, so that quoted from a file or a peer into a line of the
/// log it neither breaks the line in two nor sends a terminal that shows the log its commands.
std::string withoutControls(std::string_view line) {
    std::string written;
    written.reserve(line.size());
    for (const char each : line) {
        const auto byte = static_cast<unsigned char>(each);
        const auto* named =
            std::ranges::find(kNamedControls, each, &std::pair<char, std::string_view>::first);
        if (byte >= 0x20 && byte != 0x7F)
            written += each;
        else if (named != std::end(kNamedControls))
            written += named->second;
        else
            written += fmt::format("\\x{:02x}", byte);
    }
    return written;
}

}  // namespace

void LogSink::missing(std::string_view kind, std::string_view name) {
    write(withoutControls(fmt::format("missing {}: {}", kind, name)));
}

void logLine(std::string_view line) {
    if (auto* sink = findScoped<LogSink>()) sink->write(line);
}

std::string clipped(std::string_view text, std::size_t most) {
    if (text.size() <= most) return withoutControls(text);
    std::size_t end = most;
    // Steps back over the continuation bytes of a character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}… ({} bytes in all)", withoutControls(text.substr(0, end)), text.size());
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (auto* sink = findScoped<LogSink>()) sink->missing(kind, name);
}

}  // namespace rt
