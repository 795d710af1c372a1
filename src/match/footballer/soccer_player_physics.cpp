/*
 * Each physics step speeds the body up along the current input, or slows it to a standstill when
 * there is none.
 */
#include "match/footballer/soccer_player_physics.h"

namespace pelmora {
namespace {

constexpr float kNoInputSquared = 1e-10f;
/// The share of his velocity that a step keeps.
constexpr float kCoasting = 0.8f, kRunning = 0.9f;
constexpr float kStandstill = 0.1f;

}  // namespace

void SoccerPlayerPhysics::OnPhysicsStep() {
    Vec2 velocity = m_Body.Velocity();
    if (glm::dot(m_MoveVector, m_MoveVector) < kNoInputSquared) {
        velocity = glm::length(velocity) < kStandstill ? Vec2(0) : velocity * kCoasting;
    } else {
        // At speed 10 with a unit input, a standing body gets (0 + 10) * 0.9 = 9; the next step
        // would give 17.1 and is cut to 10.
        velocity = (velocity + m_Speed * Vec2(m_MoveVector)) * kRunning;
        if (glm::length(velocity) > m_Speed) velocity = Direction(velocity) * m_Speed;
    }
    m_Body.SetVelocity(velocity);
}

}  // namespace pelmora
