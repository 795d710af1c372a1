/*
 * Assembles the visible stadium under one root and returns handles to the crowd and the nets.
 * Ground and CornerFlag both draw through DrawGrid() with a function for its points: the first
 * keeps the positions and takes colours from Lighting, the second keeps the colour and shifts
 * positions with the scenery clock.
 */
#include "match/scenery/stadium.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/lighting.h"
#include "match/scenery/picture_grid.h"
#include "match/scenery/pitch_geometry.h"

namespace pelmora {
namespace {

class Ground final : public Drawable {
public:
    explicit Ground(Picture picture) : m_Picture(std::move(picture)) { order = draw_order::kGround; }

    void Draw(const DrawContext& context) override {
        constexpr glm::ivec2 kLitCells{10, 8};
        if (!m_Picture) return;
        // Light is sampled just at the grid's corners, so uneven light needs many cells, while one
        // is enough for a constant colour.
        DrawGrid(context, *m_Picture, Lighting::IsEven() ? glm::ivec2(1) : kLitCells, [](Vec2 point) {
            return GridPoint{point, Lighting::At(point)};
        });
    }

private:
    Picture m_Picture;
};

class CornerFlag final : public Drawable {
public:
    CornerFlag() { order = draw_order::kFigures; }

    void Draw(const DrawContext& context) override {
        constexpr glm::ivec2 kCells{6, 1};
        constexpr float kPoleRadius = 4, kFlap = 0.16f, kFlapSpeed = 7, kFlapLag = 0.14f;
        if (!m_Picture) return;
        // The x position shifts the phase, so flags at different x do not flap in step.
        const float phase = SceneryTime() * kFlapSpeed + Owner().position.x;
        DrawGrid(context, *m_Picture, kCells, [&](Vec2 point) {
            // Zero up to the pole's radius, which keeps the pole still. At x = 54 it is 50, a
            // swing of at most 0.16 * 50 = 8 units.
            const float loose = std::max(0.f, point.x - kPoleRadius);
            return GridPoint{point + Vec2(0, kFlap * loose * std::sin(phase - loose * kFlapLag)), color};
        });
    }

private:
    Picture m_Picture = FindPicture("goals/corner-flag");
};

}  // namespace

StadiumScenery BuildStadium(Object& root, std::string_view id) {
    root.AddChild("Ground").Add<Ground>(FindPicture(fmt::format("stadiums/{}", id)));
    for (const Vec2 corner : Shared<PitchGeometry>().corners) {
        root.AddChild("CornerFlag", {corner, corner.y}).Add<CornerFlag>();
    }
    return {root.AddChild("Crowd").Add<Crowd>(id), {GoalNet::Build(root, 0), GoalNet::Build(root, 1)}};
}

}  // namespace pelmora
