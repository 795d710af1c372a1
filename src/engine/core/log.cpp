/*
 * Writes log lines to an installed sink or to standard error, one at a time under a mutex that
 * also guards the sink's replacement.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex g_Mutex;
std::function<void(LogLevel, std::string_view)> g_Sink;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or replace itself.
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) {
        g_Sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
}

std::string Excerpt(std::string_view text, std::size_t most) {
    // With `most` 3, "aaé" (four bytes) would be cut inside the é, so `end` moves back to 2.
    std::size_t end = std::min(text.size(), most);
    // Not within a character of several bytes.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string excerpt(text.substr(0, end));
    for (char& character : excerpt) {
        if (character == '\n' || character == '\r') character = ' ';
    }
    if (end < text.size()) excerpt += fmt::format("... ({} bytes in all)", text.size());
    return excerpt;
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(g_Mutex);
    g_Sink = std::move(sink);
}

}  // namespace engine
