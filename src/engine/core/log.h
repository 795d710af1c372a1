#pragma once

#include <cstddef>
#include <functional>
#include <string>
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

/// A text from outside, such as a server's reply or error, fit for one line of the log: its line breaks become blanks,
/// and a long one is cut, whole characters at a time, with a note of its length.
std::string Excerpt(std::string_view text, std::size_t most = 240);

inline bool g_LogEveryFrame = false;

/// For lines that would be written every frame: nothing is formatted unless they are switched on.
template <class... Args>
void LogFrame(fmt::format_string<Args...> format, Args&&... args) {
    if (g_LogEveryFrame) [[unlikely]] {
        Log(format, std::forward<Args>(args)...);
    }
}

}  // namespace engine
