#pragma once

#include "data/prelude.h"
#include "engine/render/drawable.h"

namespace pelmora {

struct GridPoint {
    Vec2 position;
    Color color;
};

/// Draws a picture as a grid of cells, so that it can be bent or shaded. `shape` is given each point of the grid,
/// measured from the pivot, and returns the GridPoint that it becomes.
template <class Shape>
void DrawGrid(const DrawContext& context, const PictureData& picture, glm::ivec2 cells, const Shape& shape) {
    const auto cornerAt = [&](int column, int row) {
        const Vec2 share = Vec2(column, row) / Vec2(cells);
        const GridPoint point = shape(picture.bounds.min + picture.bounds.Size() * Vec2(share.x, 1 - share.y));
        return DrawList::Corner{context.toScreen(point.position), picture.uv.min + picture.uv.Size() * share,
                                point.color * context.tint};
    };
    for (int row = 0; row < cells.y; ++row) {
        DrawList::Corner top = cornerAt(0, row), bottom = cornerAt(0, row + 1);
        for (int column = 1; column <= cells.x; ++column) {
            const DrawList::Corner nextTop = cornerAt(column, row), nextBottom = cornerAt(column, row + 1);
            context.list.Add(*picture.texture, {top, nextTop, nextBottom, bottom});
            top = nextTop;
            bottom = nextBottom;
        }
    }
}

}  // namespace pelmora
