#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kGridSide = 64;

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The grid cells under a rectangle.
struct Cells {
    int firstRow, lastRow;
    std::uint64_t columns;

    Cells(const Rect& area, Vec2 size) {
        const auto cell = [](float share) { return std::clamp(static_cast<int>(share * kGridSide), 0, kGridSide - 1); };
        firstRow = cell(area.min.y / size.y);
        lastRow = cell(area.max.y / size.y);
        columns = ~0ull << cell(area.min.x / size.x) & ~0ull >> (kGridSide - 1 - cell(area.max.x / size.x));
    }

    bool Touch(const DrawList::Coverage& coverage) const {
        return std::any_of(coverage.begin() + firstRow, coverage.begin() + lastRow + 1,
                           [this](std::uint64_t row) { return row & columns; });
    }

    void AddTo(DrawList::Coverage& coverage) const {
        for (int row = firstRow; row <= lastRow; ++row) coverage[row] |= columns;
    }
};

}  // namespace

void DrawList::Reset(Vec2 size) {
    m_Used = 0;
    m_Size = size;
    m_Clip = {Vec2(0), size};
}

void DrawList::Add(const PictureData& picture, const Affine& toScreen, Color color) {
    Add(*picture.texture, picture.uv, picture.bounds, toScreen, color);
}

void DrawList::Add(Texture& texture, const Rect& uv, const Rect& area, const Affine& toScreen, Color color) {
    if (color.a <= 0) return;
    Add(texture, {{{toScreen({area.min.x, area.max.y}), uv.min, color},
                   {toScreen(area.max), {uv.max.x, uv.min.y}, color},
                   {toScreen({area.max.x, area.min.y}), uv.max, color},
                   {toScreen(area.min), {uv.min.x, uv.max.y}, color}}});
}

void DrawList::Add(Texture& texture, const std::array<Corner, 4>& corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    const Rect visible = bounds.Intersection(m_Clip);
    if (!(visible.min.x < visible.max.x && visible.min.y < visible.max.y)) return;

    auto& vertices = BatchFor(texture, visible).vertices;
    for (const Corner& corner : corners) {
        vertices.push_back({{corner.position.x, m_Size.y - corner.position.y}, corner.uv, ToBytes(corner.color)});
    }
}

// A quad may join an earlier batch of its texture as long as nothing drawn since lies under it.
DrawList::Batch& DrawList::BatchFor(Texture& texture, const Rect& visible) {
    const Cells cells(visible, m_Size);
    for (std::size_t i = m_Used; i-- > 0;) {
        Batch& batch = m_Batches[i];
        if (batch.texture == &texture && batch.clip == m_Clip) {
            cells.AddTo(batch.coverage);
            return batch;
        }
        if (cells.Touch(batch.coverage)) break;
    }

    if (m_Used == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Used++];
    batch.texture = &texture;
    batch.clip = m_Clip;
    batch.vertices.clear();
    batch.coverage = {};
    cells.AddTo(batch.coverage);
    return batch;
}

}  // namespace engine
