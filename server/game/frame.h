#pragma once

#include <optional>
#include <string_view>

namespace pelmora::server {

/// "channel*code" or "channel*code%payload". The fields point into the text that was read.
struct Frame {
    char channel;
    std::string_view code;
    std::string_view payload;
};

/// Splits at the first "*" and the first "%" only, so a payload may hold both.
std::optional<Frame> ReadFrame(std::string_view text);

}  // namespace pelmora::server
