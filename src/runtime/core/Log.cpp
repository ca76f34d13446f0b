#include "runtime/core/Log.h"

#include "runtime/core/Scope.h"

namespace rt {

void LogSink::missing(std::string_view kind, std::string_view name) {
    write(fmt::format("missing {}: {}", kind, name));
}

void logLine(std::string_view line) {
    if (auto* sink = findScoped<LogSink>()) sink->write(line);
}

std::string clipped(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    std::size_t end = most;
    // Steps back over the continuation bytes of a character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}… ({} bytes in all)", text.substr(0, end), text.size());
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (auto* sink = findScoped<LogSink>()) sink->missing(kind, name);
}

}  // namespace rt
