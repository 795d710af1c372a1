#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/prelude.h"
#include "engine/canvas/element.h"
#include "engine/render/draw_list.h"

namespace pelmora {

/// The light behind a prize: twelve rays that widen from the middle of its square and fade out before its edge,
/// drawn as shaded geometry with soft edges. Drawn from a picture, it would cost a texture lookup at every pixel of
/// its turning square, which is twice the rays' own area.
class TurningRays final : public engine::Element {
public:
    /// How soft the rays' edges are, in units of which the square is 400 across: as soft as a picture of them 400
    /// pixels across shows them when it is drawn that size or larger.
    static constexpr float kSoftest = 1;

private:
    struct Point {
        Vec2 at;
        float strength;
    };

    void Paint(const engine::DrawContext& context, float pixelsPerUnit) override;
    /// Lays out the points and quads for edges that soft.
    void Shape(float softness);

    float m_Softness = 0;
    std::vector<Point> m_Points;
    std::vector<std::array<std::uint32_t, 4>> m_Quads;
    std::vector<engine::DrawList::Corner> m_Corners;
    std::vector<std::array<engine::DrawList::Corner, 4>> m_Drawn;
};

}  // namespace pelmora
