#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
};

struct TextStyle {
    const Font* font = nullptr;
    float size = 32;
    TextAlignment alignment = TextAlignment::MiddleCentre;
    /// In ems, like the outline's width and the drop that makes it heavier below.
    float lineHeight = 1.3f, outline = 0, outlineDrop = 0;
    Color outlineColor;
};

/// The pen's place at the left end of a line, when the block is aligned within `area`.
Vec2 LineOrigin(const TextBlock& block, std::size_t line, const TextStyle& style, const Rect& area);

/// `pixelsPerUnit` picks the size at which glyphs are rasterised; it leaves out scaling that is only animation.
void PaintText(const DrawContext& context, const TextBlock& block, const TextStyle& style, const Rect& area,
               Color color, float pixelsPerUnit);

}  // namespace engine
