#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

/// Where the debug log goes, handed in with `provide`. Without one, lines are dropped.
class LogSink {
public:
    virtual ~LogSink() = default;

    virtual void write(std::string_view line) = 0;
    /// Something that should have shipped is not there. Tests fail on this unless they expect it.
    virtual void missing(std::string_view kind, std::string_view name);
};

void logLine(std::string_view line);

/// Writes one line to the debug log. Never give it a key or a redeem code.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// What the log keeps of a text that a file or a peer chose: its first `most` bytes, ending on a whole
/// character, and then its full length, with every control character written out as `\n` or `\x1b`, so
/// that the line stays one line. Quote every such text through it.
std::string clipped(std::string_view text, std::size_t most = 4096);

/// Reports a "picture", "armature", "movement", "glyph", "text", "sound" or "file" that was asked for in
/// vain.
void reportMissing(std::string_view kind, std::string_view name);

}  // namespace rt
