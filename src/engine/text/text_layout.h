#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/text/font.h"

namespace engine {

// Laid-out text is measured in ems, so one layout serves every size.

struct Glyph {
    const Font* font;
    std::uint32_t index;
    /// The character of the line that the glyph stands for.
    std::uint32_t character;
    Vec2 position;
};

struct TextLine {
    std::u32string text;
    /// From left to right.
    std::vector<Glyph> glyphs;
    float width = 0;
    /// Characters that no font has; each is drawn as a dot.
    int missingGlyphs = 0;
};

struct TextBlock {
    std::vector<std::shared_ptr<const TextLine>> lines;
    float width = 0;
};

/// Breaks at line feeds and, in reading order, at the blanks that keep lines within `wrapWidth`; then shapes each line.
TextBlock LayOutText(std::string_view text, const Font& font, float wrapWidth = std::numeric_limits<float>::infinity());

/// Where the caret stands, from the line's left end, once `count` characters have been passed.
float CaretPosition(const TextLine& line, const Font& font, std::size_t count);

}  // namespace engine
