/*
 * Accepts a text only with a one-character channel and a code of one or more lowercase ASCII
 * letters.
 */
#include "game/frame.h"

#include <algorithm>

namespace pelmora::server {

std::optional<Frame> ReadFrame(std::string_view text) {
    if (text.find('*') != 1) return std::nullopt;
    const std::string_view body = text.substr(2);
    const std::size_t percent = body.find('%');
    // Without a percent sign the whole body is the code and the payload is empty.
    const Frame frame{text[0], body.substr(0, percent), percent == body.npos ? "" : body.substr(percent + 1)};
    const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
    if (frame.code.empty() || !std::ranges::all_of(frame.code, isLetter)) return std::nullopt;
    return frame;
}

}  // namespace pelmora::server
