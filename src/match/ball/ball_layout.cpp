#include "match/ball/ball.h"
#include "match/pitch/field.h"
#include "match/scenery/draw_order.h"
#include "match/scenery/scenery_templates.h"

namespace pelmora {
namespace {

/// Smaller than the picture, which leans over a line or a post before the ball touches it.
constexpr float kColliderRadius = 14;
/// A pass covers 400 units in about a second. The computer's long shots have slowed enough for the goalkeeper to hold
/// them, while a full shot is still too fast for him from the halfway line.
constexpr float kDrag = 1.35f;
constexpr Vec3 kCentreAboveGround{0, 18, 0};

}  // namespace

void BuildBall(Object& root, Picture picture) {
    root.tag = Ball::kTag;
    auto& ball = root.Add<Ball>();
    const Surface surface{.layer = layer::kBall, .ignores = {layer::kFootballer}};
    ball.m_Body = root.Add<Body>(BodySettings{.radius = kColliderRadius, .drag = kDrag, .surface = surface});

    ball.m_Shadow = AddSprite(root, "balls/shadow", draw_order::kShadows).Owner();
    ball.m_YBaseTransform = root.AddChild("height");
    Object& centre = ball.m_YBaseTransform->AddChild("centre", kCentreAboveGround);
    ball.m_TrailParticle = AddBallTrail(centre);
    ball.m_BaseTransform = centre.AddChild("picture");
    ball.m_BaseTransform->Add<SpriteRenderer>(std::move(picture), draw_order::kFigures);
    AddSprite(centre, "balls/shine", draw_order::kFigures);

    ball.m_Particle_Hit_1 = {"Effect/pass", "Effect/shot"};
    ball.m_Particle_Catch_1 = "Effect/catch";
    ball.m_Particle_Goal_1 = "Effect/goal";
}

}  // namespace pelmora
