/*
 * Splits a frame into views of the given text, copying nothing.
 */
#include "engine/net/text_frame.h"

#include <algorithm>

namespace engine {

std::optional<TextFrame> ReadFrame(std::string_view text) {
    // Also rejects an empty or longer channel, since the first "*" must be at index 1.
    // "a*move%5%6" gives "a", "move" and "5%6".
    if (text.find('*') != 1) return std::nullopt;
    const std::string_view body = text.substr(2);
    const std::size_t percent = body.find('%');
    const bool hasPayload = percent != body.npos;
    const TextFrame frame{text.substr(0, 1), body.substr(0, percent), hasPayload ? body.substr(percent + 1) : "",
                          hasPayload};
    const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
    if (frame.code.empty() || !std::ranges::all_of(frame.code, isLetter)) return std::nullopt;
    return frame;
}

}  // namespace engine
