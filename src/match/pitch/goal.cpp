/*
 * Checks each frame whether the ball's ground point is behind the goal line, holds it under the
 * roof there, and reports a goal once until m_LockGoal is cleared.
 */
#include "match/pitch/goal.h"

#include "match/ball/ball.h"
#include "match/pitch/pitch_math.h"
#include "match/soccer_game_control.h"

namespace pelmora {

Vec3 Goal::Position() const {
    return Owner().WorldPosition();
}

void Goal::OnFrame() {
    Ball* ball = Ball::m_Main.Get();
    if (!ball || !IsBehindLine(ball->Position())) return;
    // This comes before the lock and the online test, so the ball stays under the bar after the
    // goal has counted, and also on the phone that does not count it.
    if (ball->Height() > m_RoofHeight) {
        ball->Height() = m_RoofHeight;
        ball->m_VerticalSpeed = 0;
    }
    if (m_LockGoal) return;
    // Online each phone watches only the goal that its side attacks, so that a goal is counted once.
    if (m_GameplayData.IsOnline() && m_GoalNumber == m_GameplayData.m_MyTeam) return;
    SoccerGameControl::m_Main->HandleGoalTrigger(m_GoalNumber);
    m_Animator->Ripple();
    m_LockGoal = true;
}

bool Goal::IsBehindLine(Vec2 ball) const {
    const Vec2 position = Position(), mirror(Owner().scale.x, 1);
    const Vec2 upper = position + Vec2(m_CrossLinePoints[0]) * mirror;
    const Vec2 lower = position + Vec2(m_CrossLinePoints[1]) * mirror;
    if (ball.y <= lower.y || ball.y >= upper.y) return false;
    // Measured from the line, pointing up, to the ball. For a line from (-400, -50) to (-400, 50),
    // a ball at (-410, 0) gives about +11 degrees, which is behind goal 0. A ball exactly on the
    // line gives 0 and is not yet in.
    const float angle = SignedAngle(upper - lower, ball - lower);
    return (m_GoalNumber == 0 && angle > 0) || (m_GoalNumber == 1 && angle < 0);
}

}  // namespace pelmora
