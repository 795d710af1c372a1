#include "match/scenery/goal_net.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clock.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/picture_grid.h"
#include "match/scenery/pitch_geometry.h"

namespace pelmora {
namespace {

constexpr float kRippleSeconds = 1.6f, kBulge = 34, kDamping = 2.8f;
/// Radians a second, and radians to a unit away from the goal's middle.
constexpr float kRippleSpeed = 15, kRippleLag = 0.012f;
constexpr glm::ivec2 kRippleCells{6, 12};

class NetSheet final : public Drawable {
public:
    NetSheet(const GoalNet& net, std::string_view picture) : m_Net(net), m_Picture(FindPicture(picture)) {
        order = draw_order::kFigures;
    }

    void Draw(const DrawContext& context) override {
        if (!m_Picture) return;
        DrawGrid(context, *m_Picture, m_Net.IsRippling() ? kRippleCells : glm::ivec2(1), [this](Vec2 point) {
            return GridPoint{m_Net.Displace(point), color};
        });
    }

private:
    /// On the parent object, which outlives this one.
    const GoalNet& m_Net;
    Picture m_Picture;
};

}  // namespace

GoalNet& GoalNet::Build(Object& stadium, int goal) {
    const auto& pitch = Shared<PitchGeometry>();
    const Vec2 position = pitch.goalPositions.at(goal);
    Object& object = stadium.AddChild("GoalNet", {position, position.y});
    object.scale.x = goal == 0 ? -1 : 1;
    auto& net = object.Add<GoalNet>();

    const Vec3 farDepth(0, 0, pitch.goalLine[0].y), nearDepth(0, 0, pitch.goalLine[1].y);
    object.AddChild("FarNet", farDepth).Add<NetSheet>(net, "goals/far-net");
    AddSprite(object, "goals/far-post", draw_order::kFigures, farDepth);
    object.AddChild("NearNet", nearDepth).Add<NetSheet>(net, "goals/near-net");
    AddSprite(object, "goals/near-frame", draw_order::kFigures, nearDepth);
    return net;
}

void GoalNet::Ripple(float strength) {
    // The ball that has just scored goes on to knock the back of the net, which must not calm it.
    if (IsRippling() && strength < m_Strength) return;
    m_RippleStart = GameTime();
    m_Strength = strength;
}

bool GoalNet::IsRippling() const {
    return m_Strength > 0 && GameTime() - m_RippleStart < kRippleSeconds;
}

Vec2 GoalNet::Displace(Vec2 point) const {
    if (!IsRippling()) return point;
    const auto& pitch = Shared<PitchGeometry>();
    const Vec2 nearPost = pitch.goalLine[1];
    // The net is tied to the frame and pegged to the ground.
    const float slack =
        glm::smoothstep(nearPost.x, pitch.netDepth, point.x) * glm::smoothstep(nearPost.y, nearPost.y / 4, point.y);
    const float age = GameTime() - m_RippleStart;
    const float wave = std::sin(std::max(0.f, age * kRippleSpeed - std::abs(point.y) * kRippleLag));
    return point + Vec2(m_Strength * kBulge * slack * wave * std::exp(-kDamping * age), 0);
}

}  // namespace pelmora
