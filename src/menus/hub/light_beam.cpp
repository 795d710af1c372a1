#include "menus/hub/light_beam.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"

namespace pelmora {
namespace {

/// The beam's shape in shares of its width, which is 22/45 of its height.
constexpr float kAspect = 440.f / 900, kTopHalfWidth = 20.f / 440, kBottomHalfWidth = 205.f / 440;
/// How far its edges are softened, as the spread of a blur.
constexpr float kSoftness = 5.f / 440;
constexpr Color kLight = Color::Hex(0xfff6d0);

/// The light's strength down the beam, from the top.
struct Stop {
    float down, alpha;
};
constexpr std::array kStops{Stop{0, 0}, Stop{0.14f, 0.3f}, Stop{0.6f, 0.16f}, Stop{1, 0}};

/// Across an edge, from outside in: the offsets, in spreads of the blur, where a blurred edge's strength is what
/// follows. Straight between them it stays within 3 % of the blur.
constexpr std::array kEdgeOffsets{-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f};
constexpr std::array kEdgeStrengths{0.f, 0.067f, 0.309f, 0.691f, 0.933f, 1.f};
/// Rows between two stops. A quad's colours are blended over each of its two triangles alone, which creases a
/// gradient that changes both down and across it; shorter quads keep the crease within a step or two of colour.
constexpr int kRowsAStop = 4;

}  // namespace

void LightBeam::Paint(const DrawContext& context, float /*pixelsPerUnit*/) {
    const Rect box = Box();
    const float width = std::min(box.Size().x, box.Size().y * kAspect), height = width / kAspect;
    const float top = box.Centre().y + height / 2;
    const float slope = (kBottomHalfWidth - kTopHalfWidth) * width / height;
    // Across the slanted edge, the blur's spread measured along a row.
    const float spread = kSoftness * width * std::sqrt(1 + slope * slope);

    // A row of points across the beam at a share of the way down: the left edge's, then the right edge's mirrored.
    constexpr std::size_t kAcross = kEdgeOffsets.size() * 2;
    const auto row = [&](float down, float alpha) {
        const float y = top - down * height;
        const float half = Lerp(kTopHalfWidth, kBottomHalfWidth, down) * width;
        std::array<DrawList::Corner, kAcross> points;
        for (std::size_t i = 0; i < kEdgeOffsets.size(); ++i) {
            const float x = half - kEdgeOffsets[i] * spread;
            const Color shade = (kLight * context.tint).WithAlpha(context.tint.a * alpha * kEdgeStrengths[i]);
            points[i] = {context.toScreen({box.Centre().x - x, y}), Vec2(0.5f), shade};
            points[kAcross - 1 - i] = {context.toScreen({box.Centre().x + x, y}), Vec2(0.5f), shade};
        }
        return points;
    };

    std::array<std::array<DrawList::Corner, 4>, (kStops.size() - 1) * kRowsAStop*(kAcross - 1)> quads;
    auto quad = quads.begin();
    auto upper = row(0, kStops.front().alpha);
    for (std::size_t stop = 0; stop + 1 < kStops.size(); ++stop) {
        const Stop from = kStops[stop], to = kStops[stop + 1];
        for (int part = 1; part <= kRowsAStop; ++part) {
            const float share = static_cast<float>(part) / kRowsAStop;
            const auto lower = row(Lerp(from.down, to.down, share), Lerp(from.alpha, to.alpha, share));
            for (std::size_t i = 0; i + 1 < kAcross; ++i) *quad++ = {upper[i], upper[i + 1], lower[i + 1], lower[i]};
            upper = lower;
        }
    }
    context.list.AddShaded(quads);
}

}  // namespace pelmora
