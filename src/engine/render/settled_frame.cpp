#include "engine/render/settled_frame.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// A batch is settled once the frames before this many in a row drew it as it is. A screen's entrance settles part
/// by part, and a picture made for each part in turn only churns the graphics driver's memory.
constexpr int kSettledFrames = 20;
/// A picture is made only where it saves at least this share of what the batches cost.
constexpr float kLeastSaving = 0.25f;
constexpr std::size_t kMostBakes = 4;
/// The pictures together hold at most this many screens' worth of pixels.
constexpr float kMostScreensHeld = 2.5f;
constexpr int kCellsASide = std::tuple_size_v<DrawList::Coverage>;

/// The pixel edges of the coverage grid's cells: a cell holds the pixels whose centres fall in it, counting a centre
/// on its edge in, as the list does.
float Edge(int cell, float side) {
    return std::ceil(static_cast<float>(cell) * side / kCellsASide - 0.5f);
}

/// Spans of touched cells, row by row, as rectangles of pixels from the bottom left.
std::vector<Rect> TilesOf(const DrawList::Coverage& coverage, Vec2 size) {
    std::vector<Rect> tiles;
    for (int row = 0; row < kCellsASide; ++row) {
        std::uint64_t columns = coverage[row];
        while (columns) {
            const int first = std::countr_zero(columns);
            const int end = first + std::countr_one(columns >> first);
            columns &= end == kCellsASide ? 0 : ~0ull << end;
            const Rect tile{{Edge(first, size.x), Edge(row, size.y)}, {Edge(end, size.x), Edge(row + 1, size.y)}};
            if (tile.Area() > 0) tiles.push_back(tile);
        }
    }
    return tiles;
}

bool SameRun(const DrawList& run, std::span<const DrawList::Batch> batches) {
    return std::ranges::equal(run.Batches(), batches,
                              [](const auto& one, const auto& other) { return one.DrawsAs(other); });
}

}  // namespace

const DrawList& SettledFrame::Apply(const DrawList& frame, bool canBlendPremultiplied) {
    if (frame.Size() != m_Before.Size()) m_Bakes.clear();
    CountSteadyFrames(frame);
    m_MadeOne = false;
    for (Bake& bake : m_Bakes) bake.used = false;

    // Each settled run that a picture stands for, as its first batch, its end and its bake.
    m_Runs.clear();
    const auto batches = frame.Batches();
    for (std::size_t first = 0; first < batches.size();) {
        std::size_t end = first;
        while (end < batches.size() && m_Steady[end] >= kSettledFrames) ++end;
        const bool opaque = first == 0 && frame.IsCovered();
        if (end > first && (opaque || canBlendPremultiplied)) {
            if (const auto bake = BakeFor(frame, first, end, opaque)) m_Runs.push_back({first, end, *bake});
        }
        first = std::max(end, first + 1);
    }
    // Only the batches: a copy of the whole list would take its record of motion along.
    m_Before.Clear(frame.Size());
    for (const auto& batch : batches) m_Before.Append(frame, batch, Vec2(0));
    if (m_Runs.empty()) {
        m_Bakes.clear();
        return frame;
    }

    m_Out.Clear(frame.Size());
    std::size_t next = 0;
    for (const auto& [first, end, index] : m_Runs) {
        for (; next < first; ++next) m_Out.Append(frame, batches[next], Vec2(0));
        const Bake& bake = m_Bakes[index];
        const Vec2 size = bake.bounds.Size();
        for (const Rect& tile : bake.tiles) {
            const Vec2 low = (tile.min - bake.bounds.min) / size, high = (tile.max - bake.bounds.min) / size;
            m_Out.Add(*bake.texture, {{low.x, 1 - high.y}, {high.x, 1 - low.y}}, tile, Affine{}, kWhite);
        }
        next = end;
    }
    for (; next < batches.size(); ++next) m_Out.Append(frame, batches[next], Vec2(0));
    // Last, since the runs count the bakes by their places.
    std::erase_if(m_Bakes, [](const Bake& bake) { return !bake.used; });
    return m_Out;
}

void SettledFrame::CountSteadyFrames(const DrawList& frame) {
    const auto now = frame.Batches(), before = m_Before.Batches();
    std::swap(m_Steady, m_SteadyBefore);
    m_Steady.assign(now.size(), 0);
    if (frame.Size() != m_Before.Size()) return;
    // A batch that came or went moves those above it along; they are found by counting from the top.
    std::size_t same = 0;
    while (same < std::min(now.size(), before.size()) && now[same].DrawsAs(before[same])) ++same;
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(before.size()) - static_cast<std::ptrdiff_t>(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::ptrdiff_t then = i < same ? static_cast<std::ptrdiff_t>(i) : static_cast<std::ptrdiff_t>(i) + shift;
        if (then < 0 || then >= static_cast<std::ptrdiff_t>(before.size())) continue;
        if (i < same || now[i].DrawsAs(before[then])) m_Steady[i] = m_SteadyBefore[then] + 1;
    }
}

std::optional<std::size_t> SettledFrame::BakeFor(const DrawList& frame, std::size_t first, std::size_t end,
                                                 bool opaque) {
    const auto run = frame.Batches().subspan(first, end - first);
    auto found = std::ranges::find_if(m_Bakes, [&](const Bake& bake) { return SameRun(bake.run, run); });
    if (found == m_Bakes.end()) {
        // One a frame, so that a screen that settles all at once spreads the drawing over its first frames.
        const auto kept = static_cast<std::size_t>(std::ranges::count_if(m_Bakes, &Bake::used));
        if (m_MadeOne || kept >= kMostBakes || !MakeBake(frame, first, end, opaque)) return std::nullopt;
        m_MadeOne = true;
        found = std::prev(m_Bakes.end());
    }
    Bake& bake = *found;
    bake.used = true;
    return static_cast<std::size_t>(&bake - m_Bakes.data());
}

bool SettledFrame::MakeBake(const DrawList& frame, std::size_t first, std::size_t end, bool opaque) {
    const auto run = frame.Batches().subspan(first, end - first);
    const Vec2 size = frame.Size();
    DrawList::Coverage cells{};
    for (const auto& batch : run) {
        for (int row = 0; row < kCellsASide; ++row) cells[row] |= batch.coverage[row];
    }
    std::vector<Rect> tiles = opaque ? std::vector{Rect{Vec2(0), size}} : TilesOf(cells, size);
    if (tiles.empty()) return false;
    const float cost =
        std::accumulate(run.begin(), run.end(), 0.f, [](float sum, const auto& b) { return sum + b.area; });
    const float drawn =
        std::accumulate(tiles.begin(), tiles.end(), 0.f, [](float sum, const Rect& tile) { return sum + tile.Area(); });
    if (drawn > (1 - kLeastSaving) * cost) return false;

    Rect bounds = tiles.front();
    for (const Rect& tile : tiles) bounds = bounds.Union(tile);
    // Those that this frame does not use are let go at its end.
    const float held = std::accumulate(m_Bakes.begin(), m_Bakes.end(), bounds.Area(), [](float sum, const Bake& bake) {
        return sum + (bake.used ? bake.bounds.Area() : 0);
    });
    if (held > kMostScreensHeld * size.x * size.y) return false;
    Bake& bake = m_Bakes.emplace_back();
    bake.run.Clear(size);
    for (const auto& batch : run) bake.run.Append(frame, batch, Vec2(0));
    DrawList picture;
    picture.Clear(bounds.Size());
    for (const auto& batch : run) picture.Append(frame, batch, bounds.min);

    bake.texture = std::make_shared<Texture>();
    bake.texture->width = static_cast<int>(bounds.Size().x);
    bake.texture->height = static_cast<int>(bounds.Size().y);
    bake.texture->opaque = opaque;
    bake.texture->premultiplied = !opaque;
    bake.texture->drawing = std::make_shared<Drawing>(std::move(picture), Color{0, 0, 0, 0});
    bake.bounds = bounds;
    bake.tiles = std::move(tiles);
    return true;
}

}  // namespace engine
