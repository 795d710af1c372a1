#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a file that only its owner can read. A kill or a power cut leaves the old contents or the new, never a
/// mixture. A failure is logged and returns false.
bool ReplaceFile(const std::string& path, std::string_view contents);

/// Renames an unreadable file to a name that is not yet taken, logs it, and returns that name. Throws if it cannot.
std::string SetAside(const std::string& path, std::string_view reason);

}  // namespace engine
