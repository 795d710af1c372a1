#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Error };

/// Writes one line to standard error, or to the installed sink. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

/// Redirects the log; an empty sink restores standard error.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

inline bool g_LogEveryFrame = false;

/// For lines that would be written every frame: nothing is formatted unless they are switched on.
template <class... Args>
void LogFrame(fmt::format_string<Args...> format, Args&&... args) {
    if (g_LogEveryFrame) [[unlikely]] {
        Log(format, std::forward<Args>(args)...);
    }
}

}  // namespace engine
