#include "runtime/core/Log.h"

#include "runtime/core/Scope.h"

namespace rt {

void LogSink::missing(std::string_view kind, std::string_view name) {
    write(fmt::format("missing {}: {}", kind, name));
}

void logLine(std::string_view line) {
    if (auto* sink = findScoped<LogSink>()) sink->write(line);
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (auto* sink = findScoped<LogSink>()) sink->missing(kind, name);
}

}  // namespace rt
