#pragma once

#include "engine/render/picture.h"

namespace engine {

// Layouts are written left to right. In a right-to-left language the canvas mirrors them, so "start" is the left in
// English and the right in Persian, and so are the `left` of a margin or a padding.

enum class Anchor { TopStart, Top, TopEnd, Start, Centre, End, BottomStart, Bottom, BottomEnd };

/// How an element places its children: over one another, side by side, one below another, or in rows of equal cells.
enum class Flow { Stack, Row, Column, Grid };

/// Where a row or column puts the room that it has left over.
enum class Justify { Start, Centre, End, Spread };

/// A width or height that follows the content.
inline constexpr float kAuto = 0;
/// A width or height that takes all the room there is; in a row or column, an equal share of what is left.
inline constexpr float kFill = -1;

struct Layout {
    // The element within its parent.
    Vec2 size{kAuto}, minSize{0};
    Insets margin;
    Anchor anchor = Anchor::Centre;
    /// Lies over the parent's whole box, outside its flow and without adding to its size: a badge, a glow.
    bool overlay = false;

    // The children within the element.
    Flow flow = Flow::Stack;
    Justify justify = Justify::Centre;
    Insets padding;
    float gap = 0;
    /// Of a grid; 0 takes as many as fit.
    int columns = 0;
    /// False keeps the element and everything in it left to right in every language.
    bool mirrors = true;
};

}  // namespace engine
