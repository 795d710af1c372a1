#pragma once

#include <optional>

#include "server_settings.h"

namespace pelmora::server {

/// The reply of a script that needs only the settings: the version, the day's match or the day's message. The last two
/// are empty when the settings list none. Nothing for any other path.
std::optional<std::string> Announcement(const ServerSettings& settings, std::string_view path);

}  // namespace pelmora::server
