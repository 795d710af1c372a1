/*
 * Rebuilds the ribbon from its age on every draw and stores no past positions: PositionAt is
 * sampled between two times, and the edges found there are joined into quads.
 */
#include "engine/render/trail.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSegments = 10;
/// Even a ribbon that has only just begun ends in a point.
constexpr float kPointedSegments = 5;

}  // namespace

void Trail::Draw(const DrawContext& context) {
    if (!picture || !HasPlayed()) return;
    const double age = Age(), tail = std::max(0.0, age - seconds), head = std::min(age, PlayLength());
    // With `seconds` at 0.25 and a play length of 1, the head stops at 1 while the tail runs on,
    // so nothing is left from age 1.25.
    if (tail >= head) return;

    const double step = (head - tail) / kSegments;
    const auto edgeAt = [&](int joint) {
        const double time = tail + step * joint;
        const float freshness = 1 - static_cast<float>(age - time) / seconds;
        const Vec2 centre = PositionAt(time), along = Direction(PositionAt(time + step) - PositionAt(time - step));
        // Freshness alone would leave a young ribbon blunt: at age 0.1 with `seconds` at 0.25,
        // joint 0 still has 0.6.
        const float taper = Clamp01(static_cast<float>(joint) / kPointedSegments);
        const Vec2 side = Vec2(-along.y, along.x) * (freshness * taper * width / 2);
        const float u = Lerp(picture->uv.min.x, picture->uv.max.x, freshness);
        const Color tint = color.WithAlpha(color.a * freshness) * context.tint;
        return std::pair(DrawList::Corner{context.worldToScreen(centre + side), {u, picture->uv.min.y}, tint},
                         DrawList::Corner{context.worldToScreen(centre - side), {u, picture->uv.max.y}, tint});
    };

    auto behind = edgeAt(0);
    for (int joint = 1; joint <= kSegments; ++joint) {
        const auto ahead = edgeAt(joint);
        // Neighbouring quads share an edge, so bends open no gaps.
        context.list.Add(*picture->texture, {behind.first, ahead.first, ahead.second, behind.second});
        behind = ahead;
    }
}

}  // namespace engine
