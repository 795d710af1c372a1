#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex g_Mutex;
std::function<void(LogLevel, std::string_view)> g_Sink;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(g_Mutex);
    if (g_Sink) {
        g_Sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(g_Mutex);
    g_Sink = std::move(sink);
}

}  // namespace engine
