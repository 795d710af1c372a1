#pragma once

#include <string>
#include <string_view>

namespace engine {

// All text is UTF-8 in logical order. It is shaped and reordered only when it is laid out.

/// A byte that is no part of a character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Whether the first letter or direction mark makes this a right-to-left paragraph.
bool IsRightToLeft(std::u32string_view text);

/// Marks a name or a server's text as a right-to-left paragraph. Doing it twice is harmless. A text without a
/// right-to-left letter stays as it is, or "Sara K." would show its dot in front.
std::string ShapeRightToLeft(std::string_view text);

/// Wraps a text that is stored already shaped and in display order, so that it is drawn as it stands.
std::string InDisplayOrder(std::string_view text);

}  // namespace engine
