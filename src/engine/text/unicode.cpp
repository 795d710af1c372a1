/*
 * Converts between UTF-8 and code points and settles a text's direction from its first letter or
 * mark. The marks and overrides that two of the functions add are ordinary characters, which the
 * same direction test reads later.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd, kHighest = 0x10ffff;
constexpr std::string_view kRightToLeftMark = "\u200f";
// Spelt as bytes, since compilers rightly distrust an unpaired override in a literal.
constexpr char kLeftToRightOverride[] = {'\xe2', '\x80', '\xad', 0}, kPopDirection[] = {'\xe2', '\x80', '\xac', 0};

bool IsRightToLeftLetter(char32_t c) {
    // Arabic and Persian digits do not decide a direction; a text that starts with a number takes
    // it from the first letter after.
    const bool digit = (c >= 0x660 && c <= 0x66c) || (c >= 0x6f0 && c <= 0x6f9);
    return (c >= 0x590 && c <= 0x8ff && !digit) || (c >= 0xfb1d && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfefc) ||
           c == 0x200f;
}

bool IsLeftToRightLetter(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters. U+202D counts as well, so a text from
    // InDisplayOrder makes a left-to-right paragraph whatever letters it holds.
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= 0xc0 && c < 0x590 && c != 0xd7 && c != 0xf7) ||
           c == 0x200e || c == 0x202d;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length: 0 for ASCII, 3 for 0xE2, whose remaining
        // bits give 2. A length of 1 is a stray continuation byte and is refused below.
        const int length = std::countl_one(lead);
        char32_t character = lead & 0x7f >> length;
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a cut-off character does not
        // swallow the next one.
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && character <= kHighest);
        result += whole ? character : kReplacement;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, where the shift has left the length bits. U+2026 has two
        // following bytes: 0xE0 with 2 gives 0xE2, then come 0x80 and 0xA6.
        result += static_cast<char>(following == 0 ? c : 0xff80 >> following | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3f));
    }
    return result;
}

bool IsRightToLeft(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsRightToLeftLetter(c)) return true;
        if (IsLeftToRightLetter(c)) return false;
    }
    return false;
}

std::string ShapeRightToLeft(std::string_view text) {
    const bool mark = !text.starts_with(kRightToLeftMark) && std::ranges::any_of(DecodeUtf8(text), IsRightToLeftLetter);
    return std::string(mark ? kRightToLeftMark : "").append(text);
}

std::string InDisplayOrder(std::string_view text) {
    return kLeftToRightOverride + std::string(text) + kPopDirection;
}

}  // namespace engine
