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

/// A picture is made only where it saves at least this share of what the batches cost: their pixels, and for each
/// the work of a draw call, as many pixels as this share of the screen.
constexpr float kLeastSaving = 0.25f;
constexpr float kCostOfADrawCall = 0.01f;
constexpr std::size_t kMostBakes = 4;
/// The pictures together hold at most this many screens' worth of pixels.
constexpr float kMostScreensHeld = 2.5f;
constexpr int kCellsASide = std::tuple_size_v<DrawList::Coverage>;
/// What moves is taken to lie wherever it lay over the last one or two stretches of this many frames, about as long
/// as the screens' loops take to come round, so that what a run takes in does not change as they move.
constexpr int kFramesOfMotion = 90;
/// Moving batches followed at most: a screen whose batches change their quads from frame to frame would otherwise
/// fill the record with ones that never come again. Forgetting only lets runs take in more, as what moves is where it
/// is.
constexpr std::size_t kMostMovingBatches = 256;

bool Touch(const DrawList::Coverage& one, const DrawList::Coverage& other) {
    for (int row = 0; row < kCellsASide; ++row) {
        if (one[row] & other[row]) return true;
    }
    return false;
}

void AddTo(DrawList::Coverage& to, const DrawList::Coverage& cells) {
    for (int row = 0; row < kCellsASide; ++row) to[row] |= cells[row];
}

std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b9 + (seed << 6) + (seed >> 2));
}

/// The pixel edges of the coverage grid's cells: a cell holds the pixels whose centres fall in it, counting a centre
/// on its edge in, as the list does.
float Edge(int cell, float side) {
    return std::ceil(static_cast<float>(cell) * side / kCellsASide - 0.5f);
}

/// Spans of touched cells, row by row, as rectangles of pixels from the bottom left. A span that the row above also
/// has grows into it: a software renderer pays for each quad, and more for a thin one.
std::vector<Rect> TilesOf(const DrawList::Coverage& coverage, Vec2 size) {
    struct Span {
        int first, end;
        std::size_t tile;
    };
    std::vector<Rect> tiles;
    std::vector<Span> below, spans;
    for (int row = 0; row < kCellsASide; ++row) {
        spans.clear();
        std::uint64_t columns = coverage[row];
        while (columns) {
            const int first = std::countr_zero(columns);
            const int end = first + std::countr_one(columns >> first);
            columns &= end == kCellsASide ? 0 : ~0ull << end;
            const float top = Edge(row + 1, size.y);
            const auto same =
                std::ranges::find_if(below, [&](const Span& span) { return span.first == first && span.end == end; });
            if (same != below.end()) {
                tiles[same->tile].max.y = top;
                spans.push_back(*same);
                continue;
            }
            const Rect tile{{Edge(first, size.x), Edge(row, size.y)}, {Edge(end, size.x), top}};
            if (tile.Area() <= 0) continue;
            spans.push_back({first, end, tiles.size()});
            tiles.push_back(tile);
        }
        std::swap(below, spans);
    }
    return tiles;
}

bool SameRun(const DrawList& run, const std::vector<const DrawList::Batch*>& members) {
    return std::ranges::equal(run.Batches(), members,
                              [](const auto& one, const DrawList::Batch* other) { return one.DrawsAs(*other); });
}

}  // namespace

const DrawList& SettledFrame::Apply(const DrawList& frame, bool canBlendPremultiplied) {
    if (frame.Size() != m_Before.Size()) m_Bakes.clear();
    CountSteadyFrames(frame);
    m_MadeOne = false;
    for (Bake& bake : m_Bakes) bake.used = false;

    FollowMotion(frame);

    // Each settled run that a picture stands for, as where it is drawn and its bake.
    m_Runs.clear();
    m_PartsUsed = 0;
    std::swap(m_RunsBefore, m_RunsNow);
    m_RunsNow.clear();
    const auto batches = frame.Batches();
    m_Shown.resize(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) m_Shown[i] = &batches[i];
    m_Tried.assign(batches.size(), false);
    for (std::size_t first = 0; first < batches.size(); ++first) {
        if (m_Shown[first] != &batches[first] || m_Tried[first] || !IsSettled(first)) continue;
        const bool opaque = first == 0 && frame.IsCovered();
        if (!opaque && !canBlendPremultiplied) continue;
        // The covering picture takes in only what lies right above it: parts of batches taken in further up would be
        // left drawn over it, and the screens over a covered scene drew more so.
        const Gathered& run = GatherRun(frame, first, !opaque);
        const auto bake = BakeFor(frame, run.members, opaque);
        // A run that no picture stands for begins none of its own further up.
        for (const auto& [index, left] : run.left) m_Tried[index] = !left;
        if (!bake) continue;
        for (const auto& [index, left] : run.left) m_Shown[index] = left;
        m_Runs.push_back({first, *bake});
    }
    // Only the batches: a copy of the whole list would take its record of motion along.
    m_Before.Clear(frame.Size());
    for (const auto& batch : batches) m_Before.Append(frame, batch, Vec2(0));
    if (m_Runs.empty()) {
        m_Bakes.clear();
        return frame;
    }

    m_Out.Clear(frame.Size());
    auto run = m_Runs.begin();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (run != m_Runs.end() && run->first == index) {
            const Bake& bake = m_Bakes[run->bake];
            const Vec2 size = bake.bounds.Size();
            for (const Rect& tile : bake.tiles) {
                const Vec2 low = (tile.min - bake.bounds.min) / size, high = (tile.max - bake.bounds.min) / size;
                m_Out.Add(*bake.texture, {{low.x, 1 - high.y}, {high.x, 1 - low.y}}, tile, Affine{}, kWhite);
            }
            ++run;
        }
        if (m_Shown[index]) m_Out.Append(frame, *m_Shown[index], Vec2(0));
    }
    // Last, since the runs count the bakes by their places.
    std::erase_if(m_Bakes, [](const Bake& bake) { return !bake.used; });
    return m_Out;
}

std::size_t SettledFrame::HashOfMovingBatch::operator()(const MovingBatch& batch) const {
    std::size_t hash = std::hash<const Texture*>()(batch.texture);
    hash = Mix(hash, std::hash<float>()(batch.firstUv.x));
    hash = Mix(hash, std::hash<float>()(batch.firstUv.y));
    return Mix(hash, batch.quads);
}

SettledFrame::MovingBatch SettledFrame::KnownAs(const DrawList::Batch& batch) {
    return {batch.texture, batch.vertices.front().uv, batch.vertices.size() / 4};
}

bool SettledFrame::IsSettled(std::size_t batch) const {
    return m_Steady[batch] >= kSettledFrames;
}

void SettledFrame::FollowMotion(const DrawList& frame) {
    if (++m_FramesOfMotion >= kFramesOfMotion) {
        m_FramesOfMotion = 0;
        for (auto& [batch, motion] : m_Motion) motion.before = std::exchange(motion.now, {});
        std::erase_if(m_Motion, [](const auto& entry) { return entry.second.before == DrawList::Coverage{}; });
    }
    if (m_Motion.size() > kMostMovingBatches) m_Motion.clear();
    // Only what moves is passed by a run, and so needs a record.
    for (const auto& batch : frame.Batches()) {
        if (batch.moving) AddTo(m_Motion[KnownAs(batch)].now, batch.coverage);
    }
}

const SettledFrame::Gathered& SettledFrame::GatherRun(const DrawList& frame, std::size_t first, bool reachOver) {
    const auto batches = frame.Batches();
    Gathered& run = m_Gathered;
    run.members.assign(1, &batches[first]);
    run.left.assign(1, {first, nullptr});
    // What the batches left between cover, and what the moving ones among them have lately covered.
    DrawList::Coverage between{};
    for (std::size_t i = first + 1; i < batches.size(); ++i) {
        const DrawList::Batch* batch = m_Shown[i];
        if (!batch) continue;
        const bool settled = IsSettled(i), clear = !Touch(batch->coverage, between);
        const bool rightAbove = settled && clear && between == DrawList::Coverage{};
        if (!reachOver && !rightAbove) break;
        // What changes without moving, as the world under a moving view, has no bounds to keep clear of.
        if (!settled && !batch->moving) break;
        // What is animated only rests between its motions: it joins a run only right above it.
        if (batch->moving && !rightAbove) {
            AddTo(between, batch->coverage);
            if (const auto motion = m_Motion.find(KnownAs(*batch)); motion != m_Motion.end()) {
                AddTo(between, motion->second.now);
                AddTo(between, motion->second.before);
            }
            continue;
        }
        if (clear) {
            run.members.push_back(batch);
            run.left.emplace_back(i, nullptr);
            continue;
        }
        // Quads that lie clear of what stays between, and of those of the batch that stay before them.
        DrawList::Coverage stays = between;
        m_Taken.assign(batch->vertices.size() / 4, false);
        for (std::size_t quad = 0; quad < m_Taken.size(); ++quad) {
            const DrawList::Coverage cells = frame.CellsUnder(frame.PlaceOf(*batch, quad));
            m_Taken[quad] = !Touch(cells, stays);
            if (!m_Taken[quad]) AddTo(stays, cells);
        }
        const auto taken = std::ranges::count(m_Taken, true);
        if (taken == std::ssize(m_Taken)) {
            run.members.push_back(batch);
            run.left.emplace_back(i, nullptr);
        } else if (taken > 0) {
            run.members.push_back(Part(frame, *batch, [this](std::size_t quad) { return m_Taken[quad]; }));
            run.left.emplace_back(i, Part(frame, *batch, [this](std::size_t quad) { return !m_Taken[quad]; }));
        }
        between = stays;
    }
    return run;
}

bool SettledFrame::HeldAlike(const Members& run) {
    std::size_t print = run.size();
    for (const DrawList::Batch* member : run) {
        print = Mix(print, std::hash<const Texture*>()(member->texture));
        print = Mix(print, member->vertices.size());
        for (const auto& vertex : {member->vertices.front(), member->vertices.back()}) {
            for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y})
                print = Mix(print, std::hash<float>()(value));
        }
    }
    const auto before = std::ranges::find(m_RunsBefore, print, &std::pair<std::size_t, int>::first);
    const int frames = before == m_RunsBefore.end() ? 1 : before->second + 1;
    m_RunsNow.emplace_back(print, frames);
    return frames >= kFramesOfTheSameRun;
}

const DrawList::Batch* SettledFrame::Part(const DrawList& frame, const DrawList::Batch& batch,
                                          const std::function<bool(std::size_t quad)>& keep) {
    if (m_PartsUsed == m_Parts.size()) m_Parts.emplace_back();
    DrawList::Batch& part = m_Parts[m_PartsUsed++];
    frame.PartOf(batch, keep, part);
    return &part;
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

std::optional<std::size_t> SettledFrame::BakeFor(const DrawList& frame, const Members& run, bool opaque) {
    auto found = std::ranges::find_if(m_Bakes, [&](const Bake& bake) { return SameRun(bake.run, run); });
    if (found == m_Bakes.end()) {
        // One a frame, so that a screen that settles all at once spreads the drawing over its first frames.
        const auto kept = static_cast<std::size_t>(std::ranges::count_if(m_Bakes, &Bake::used));
        if (!HeldAlike(run) || m_MadeOne || kept >= kMostBakes || !MakeBake(frame, run, opaque)) return std::nullopt;
        m_MadeOne = true;
        found = std::prev(m_Bakes.end());
    }
    Bake& bake = *found;
    bake.used = true;
    return static_cast<std::size_t>(&bake - m_Bakes.data());
}

bool SettledFrame::MakeBake(const DrawList& frame, const Members& run, bool opaque) {
    const Vec2 size = frame.Size();
    DrawList::Coverage cells{};
    for (const DrawList::Batch* member : run) AddTo(cells, member->coverage);
    std::vector<Rect> tiles = opaque ? std::vector{Rect{Vec2(0), size}} : TilesOf(cells, size);
    if (tiles.empty()) return false;
    const float cost = std::accumulate(run.begin(), run.end(), 0.f, [&](float sum, const DrawList::Batch* member) {
        return sum + member->area + kCostOfADrawCall * size.x * size.y;
    });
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
    for (const DrawList::Batch* member : run) bake.run.Append(frame, *member, Vec2(0));
    DrawList picture;
    picture.Clear(bounds.Size());
    for (const DrawList::Batch* member : run) picture.Append(frame, *member, bounds.min);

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
