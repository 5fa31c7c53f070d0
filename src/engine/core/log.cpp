/*
 * Hands each line to one process-wide sink when that is set, and otherwise prints it to standard
 * error with a prefix indexed by its level.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink currentSink;
}

LogSink RedirectLog(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void WriteLog(LogLevel level, std::string_view line) {
    if (currentSink) return currentSink(level, line);
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
}

}  // namespace engine
