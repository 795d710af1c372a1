#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// "channel*code" or "channel*code%payload". The fields point into the text that was read.
struct TextFrame {
    std::string_view channel, code, payload;
    /// Tells an empty payload from none.
    bool hasPayload = false;
};

/// The channel is one character and the code lower-case letters. Only the first "*" and the first "%" split the
/// text, so a payload may hold both.
std::optional<TextFrame> ReadFrame(std::string_view text);

}  // namespace engine
