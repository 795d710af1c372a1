#include "match/scenery/floodlights.h"

#include "engine/scene/clock.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/picture_grid.h"

namespace pelmora {
namespace {

constexpr std::array kLamps{Vec2(-860, 590), Vec2(-510, 590), Vec2(510, 590), Vec2(860, 590)};
constexpr float kBeamLength = 450, kLampHalfWidth = 30, kBeamHalfWidth = 110;
/// Degrees: towards the middle for each unit that the lamp stands aside, and to and fro.
constexpr float kLean = 0.05f, kSweep = 7, kSweepSpeed = 0.5f;
constexpr Color kBeamColour = Color::Hex(0xfff6d0, 0.5f);

}  // namespace

Floodlights::Floodlights() {
    order = draw_order::kShadows;
}

void Floodlights::Draw(const DrawContext& context) {
    if (!m_Beam || !m_Lamp || !m_Mast) return;
    // One quad would kink the picture along its diagonal; short slices keep the beam straight.
    constexpr glm::ivec2 kCells{1, 4};
    for (const Vec2 lamp : kLamps) {
        const float turn = -lamp.x * kLean + kSweep * std::sin(SceneryTime() * kSweepSpeed + lamp.x);
        const Affine aim = Affine::Of(lamp, turn);
        context.list.Add(*m_Mast, context.toScreen * Affine::Of(lamp), context.tint);
        DrawGrid(context, *m_Beam, kCells, [&](Vec2 point) {
            const Vec2 share = (point - m_Beam->bounds.min) / m_Beam->bounds.Size();
            const float halfWidth = Lerp(kBeamHalfWidth, kLampHalfWidth, share.y);
            return GridPoint{aim({(2 * share.x - 1) * halfWidth, (share.y - 1) * kBeamLength}), kBeamColour};
        });
        context.list.Add(*m_Lamp, context.toScreen * Affine::Of(lamp), context.tint);
    }
}

}  // namespace pelmora
