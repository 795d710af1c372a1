#include "engine/render/draw_list.h"

#include <algorithm>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/shared.h"
#include "engine/render/picture_pages.h"

namespace engine {
namespace {

constexpr int kGridSide = 64;
/// A plain quad over this share of the picture saves more by going untextured than its own draw call costs.
constexpr float kLargeShare = 0.1f;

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

/// Of a convex polygon, in the order round it.
float AreaOf(std::span<const Vec2> points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// Of a convex quad, the part inside a rectangle: the quad cut by each of its sides in turn.
float AreaInside(const std::array<DrawList::Corner, 4>& corners, const Rect& area) {
    // Each side cuts off at most one corner of a convex quad and adds two, so it keeps at most eight. A crossed one,
    // as a trail's at a sharp turn, may need more: past the room its count is only rougher.
    constexpr std::size_t kRoom = 12;
    std::array<Vec2, kRoom> points{}, kept{};
    std::size_t count = 0;
    for (const auto& corner : corners) points[count++] = corner.position;
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const float edge = side < 2 ? area.min[axis] : area.max[axis];
        const auto inside = [&](Vec2 point) { return side < 2 ? point[axis] >= edge : point[axis] <= edge; };
        std::size_t keptCount = 0;
        const auto keep = [&](Vec2 point) {
            if (keptCount < kRoom) kept[keptCount++] = point;
        };
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            if (inside(a)) keep(a);
            if (inside(a) != inside(b)) keep(glm::mix(a, b, (edge - a[axis]) / (b[axis] - a[axis])));
        }
        points = kept;
        count = keptCount;
    }
    return count < 3 ? 0 : AreaOf({points.data(), count});
}

/// Whether an upright quad at full strength fills its bounds.
bool IsSolidBox(const std::array<DrawList::Corner, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x &&
           std::ranges::all_of(corners, [](const auto& corner) { return corner.color.a >= 1; });
}

/// Whether a triangle of the texture, at these texels, is drawn small enough that the card takes its half-size level
/// for some pixel: where the texels a pixel spans, across or down the screen, as the card measures it, pass the
/// share's inverse.
bool IsDrawnSmall(const std::array<Vec2, 3>& screen, const std::array<Vec2, 3>& texels) {
    const glm::mat2 across(screen[1] - screen[0], screen[2] - screen[0]);
    if (std::abs(glm::determinant(across)) < 1e-6f) return false;
    const glm::mat2 perPixel = glm::mat2(texels[1] - texels[0], texels[2] - texels[0]) * glm::inverse(across);
    const float most = std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
    return most * Texture::kLeastShareOfFirstLevel > 1;
}

}  // namespace

void DrawList::Reset(Vec2 size) {
    Shared<PicturePages>().NextList();
    Clear(size);
    std::swap(m_Placed, m_PlacedBefore);
    m_Placed.clear();
    m_Shift = 0;
}

void DrawList::Clear(Vec2 size) {
    m_Used = m_Sealed = 0;
    // A drawing that failed part way may have left it set.
    m_Lively = false;
    m_Covered = false;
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
    Add(texture, corners, texture.sharesPage);
}

void DrawList::AddShaded(std::span<const std::array<Corner, 4>> quads) {
    const Picture plain = SolidPicture();
    if (!plain) return;
    for (const auto& corners : quads) Add(*plain->texture, corners, false);
}

void DrawList::AddShaded(std::span<const std::array<Corner, 4>> quads, const Rect& reach) {
    const std::size_t before = m_Added;
    AddShaded(quads);
    const Rect covered = reach.Intersection(m_Clip);
    if (m_Added == before || !(covered.min.x < covered.max.x && covered.min.y < covered.max.y)) return;
    Cells(covered, m_Size).AddTo(m_Batches[m_LastBatch].coverage);
}

void DrawList::Add(Texture& texture, const std::array<Corner, 4>& corners, bool fromPage) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
    const Rect visible = bounds.Intersection(m_Clip);
    if (!(visible.min.x < visible.max.x && visible.min.y < visible.max.y)) return;

    // Nothing that is hidden altogether needs drawing. Less than half a pixel's gap uncovers no pixel's centre.
    const bool fillsAll = glm::all(glm::greaterThan(visible.Size(), m_Size - 0.4f));
    if (fillsAll && texture.opaque && IsSolidBox(corners)) {
        m_Used = m_Sealed = 0;
        m_Covered = true;
    }

    Texture* source = &texture;
    Vec2 uvOrigin(0), uvScale(1);
    if (fromPage && !(texture.plain && visible.Area() > kLargeShare * m_Size.x * m_Size.y)) {
        const auto& [page, corner] = Shared<PicturePages>().PlaceOf(texture);
        const Vec2 pageSize(page->width, page->height);
        source = page;
        uvOrigin = Vec2(corner) / pageSize;
        uvScale = Vec2(texture.width, texture.height) / pageSize;
    }
    source->wanted = true;

    std::array<Vec2, 4> texels{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        texels[i] = (uvOrigin + corners[i].uv * uvScale) * Vec2(source->width, source->height);
    }
    const auto small = [&](std::size_t a, std::size_t b, std::size_t c) {
        return IsDrawnSmall({corners[a].position, corners[b].position, corners[c].position},
                            {texels[a], texels[b], texels[c]});
    };
    // As the renderer splits the quad.
    const bool shrunk = source->mipmapped && (small(0, 1, 2) || small(0, 2, 3));

    const bool moved = m_FollowsMotion && Moved(texture, corners);
    Batch& batch = BatchFor(*source, visible, moved || (m_FollowsMotion && m_Lively), shrunk);
    m_LastBatch = static_cast<std::size_t>(&batch - m_Batches.data());
    ++m_Added;
    batch.area += AreaInside(corners, m_Clip);
    auto& vertices = batch.vertices;
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({{position.x, m_Size.y - position.y}, uvOrigin + uv * uvScale, ToBytes(color)});
    }
}

void DrawList::Append(const DrawList& from, const Batch& batch, Vec2 corner) {
    if (m_Used == m_Batches.size()) m_Batches.emplace_back();
    Batch& copy = m_Batches[m_Used++];
    copy.texture = batch.texture;
    copy.clip = {batch.clip.min - corner, batch.clip.max - corner};
    copy.coverage = batch.coverage;
    copy.area = batch.area;
    copy.moving = batch.moving;
    copy.shrunk = batch.shrunk;
    // Vertices count from the top left.
    const Vec2 shift(-corner.x, corner.y + m_Size.y - from.m_Size.y);
    copy.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    for (Vertex& vertex : copy.vertices) vertex.position += shift;
    if (m_Used == 1 && &batch == from.m_Batches.data() && corner == Vec2(0) && m_Size == from.m_Size) {
        m_Covered = from.m_Covered;
    }
}

// A quad that the last frame drew a few turns earlier or later, because something before it drew more or fewer
// quads, holds still all the same; the turns after it are matched from there on.
bool DrawList::Moved(const Texture& texture, const std::array<Corner, 4>& corners) {
    constexpr std::ptrdiff_t kFarthestShift = 64;
    const auto turn = static_cast<std::ptrdiff_t>(m_Placed.size());
    m_Placed.push_back({&texture, corners});
    const auto before = static_cast<std::ptrdiff_t>(m_PlacedBefore.size());
    const auto sameAt = [&](std::ptrdiff_t then) {
        return then >= 0 && then < before && m_PlacedBefore[then].texture == &texture &&
               m_PlacedBefore[then].corners == corners;
    };
    if (sameAt(turn + m_Shift)) return false;
    for (std::ptrdiff_t away = 1; away <= kFarthestShift; ++away) {
        for (const std::ptrdiff_t shift : {m_Shift + away, m_Shift - away}) {
            if (!sameAt(turn + shift)) continue;
            m_Shift = shift;
            return false;
        }
    }
    return true;
}

// A quad may join an earlier batch of its texture as long as nothing drawn since lies under it.
DrawList::Batch& DrawList::BatchFor(Texture& texture, const Rect& visible, bool moving, bool shrunk) {
    const Cells cells(visible, m_Size);
    for (std::size_t i = m_Used; i-- > m_Sealed;) {
        Batch& batch = m_Batches[i];
        if (batch.texture == &texture && batch.clip == m_Clip && batch.moving == moving && batch.shrunk == shrunk) {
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
    batch.area = 0;
    batch.moving = moving;
    batch.shrunk = shrunk;
    cells.AddTo(batch.coverage);
    return batch;
}

DrawList::Coverage DrawList::CellsUnder(const Rect& area) const {
    Coverage coverage{};
    Cells(area, m_Size).AddTo(coverage);
    return coverage;
}

Rect DrawList::PlaceOf(const Batch& batch, std::size_t quad) const {
    Rect place{Vec2(m_Size.x, m_Size.y), Vec2(0)};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 position = batch.vertices[quad * 4 + corner].position;
        const Vec2 fromBottom(position.x, m_Size.y - position.y);
        place = {glm::min(place.min, fromBottom), glm::max(place.max, fromBottom)};
    }
    return place.Intersection(batch.clip);
}

void DrawList::PartOf(const Batch& batch, const std::function<bool(std::size_t quad)>& keep, Batch& part) const {
    part.texture = batch.texture;
    part.clip = batch.clip;
    part.vertices.clear();
    part.coverage = {};
    part.moving = batch.moving;
    part.shrunk = batch.shrunk;
    // The share of the batch's pixels, as the quads' bounds share them out.
    float kept = 0, all = 0;
    for (std::size_t quad = 0; quad < batch.vertices.size() / 4; ++quad) {
        const Rect place = PlaceOf(batch, quad);
        const float area = place.Empty() ? 0 : place.Area();
        all += area;
        if (!keep(quad)) continue;
        kept += area;
        const auto corners = batch.vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4);
        part.vertices.insert(part.vertices.end(), corners, corners + 4);
        Cells(place, m_Size).AddTo(part.coverage);
    }
    part.area = all > 0 ? batch.area * kept / all : 0;
}

Drawing::Drawing(DrawList drawn, Color behind) : list(std::move(drawn)), background(behind) {
    for (const auto& batch : list.Batches()) textures.push_back(batch.texture->shared_from_this());
}

bool DrawList::Batch::IsSolid() const {
    return texture->opaque &&
           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color[3] == 255; });
}

bool DrawList::Batch::DrawsAs(const Batch& other) const {
    return texture == other.texture && clip == other.clip && vertices == other.vertices;
}

DrawList::Fill DrawList::Area() const {
    Fill fill;
    for (const Batch& batch : Batches()) (batch.IsSolid() ? fill.solid : fill.blended) += batch.area;
    return fill;
}

}  // namespace engine
