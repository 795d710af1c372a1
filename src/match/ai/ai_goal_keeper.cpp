/*
 * Steers a goalkeeper by choosing his job first in every update and then filling his inputs to
 * suit it. The guarding jobs drop back to None when the ball crosses the alert range, and the next
 * update picks anew from there. Guard then either dives or sets the place that MoveToTarget makes
 * for.
 */
#include "match/ai/ai_goal_keeper.h"

#include "data/helper.h"
#include "match/ball/ball.h"
#include "match/team/team_control.h"

namespace pelmora {
namespace {

constexpr float kKeeperShootDelay = 1, kKeeperPassDelay = 2, kSaveRest = 2;
constexpr float kReach = 10;
/// How near the goal the ball has to be for him to watch it, and to act.
constexpr float kAlertRange = 300, kActionRange = 250;

}  // namespace

void AI_GoalKeeper::OnFirstFrame() {
    m_MoveTargetPos = m_TargetPlayer->Position();
    m_ReachRadius = kReach;
}

void AI_GoalKeeper::UpdateStateTransition() {
    const float distance = BallDistanceFromGoal();
    switch (m_Job) {
        case AIJobs::None:
            if (m_TargetPlayer->m_Team->HoldsBall()) {
                StartJob(m_TargetPlayer->m_OwnBall ? AIJobs::Pass : AIJobs::GoalKeepDefence);
            } else {
                StartJob(distance < kAlertRange ? AIJobs::GoalKeepClose : AIJobs::GoalKeepDefence);
            }
            break;
        // Both guarding jobs compare strictly, so at exactly 300 neither one leaves.
        case AIJobs::GoalKeepDefence:
            if (distance < kAlertRange) StartJob(AIJobs::None);
            break;
        case AIJobs::GoalKeepClose:
            if (distance > kAlertRange) StartJob(AIJobs::None);
            break;
        default: break;
    }
}

void AI_GoalKeeper::UpdateControl() {
    UpdateStateTransition();
    if (m_Job == AIJobs::GoalKeepClose || m_Job == AIJobs::GoalKeepDefence) Guard();
    if (m_Job == AIJobs::ChaseBall) m_MoveTargetPos = Ball::m_Main->Position();
    if (m_TargetPlayer->m_ControlEnabled) MoveToTarget();
}

void AI_GoalKeeper::Guard() {
    SoccerPlayer& keeper = *m_TargetPlayer;
    // Between 250 and 300 he is on GoalKeepClose but still keeps his place: at 270 the target is
    // KeeperPlace and no save is tried.
    const bool ballIsNear = m_Job == AIJobs::GoalKeepClose && BallDistanceFromGoal() < kActionRange;
    if (ballIsNear && ShouldSave()) {
        keeper.m_Input_Tackle = true;
        m_LastSaveTime = GameTime();
        return;
    }
    m_MoveTargetPos = ballIsNear ? Ball::m_Main->Position() : keeper.m_Team->KeeperPlace();
    keeper.m_ControlDirection = false;
    keeper.m_Direction = keeper.m_AttackDir;
}

bool AI_GoalKeeper::ShouldSave() const {
    // The centre spot is x = 0, so equal signs mean that the ball moves towards his half: at x =
    // -400 a ball at -200 gives 80000 and passes, while one at rest gives 0 and fails.
    const bool comesHisWay = m_TargetPlayer->Position().x * Ball::m_Main->m_Body->Velocity().x > 0;
    return comesHisWay && GameTime() - m_LastSaveTime > kSaveRest;
}

float AI_GoalKeeper::BallDistanceFromGoal() const {
    return Helper::HorizentalDistance(Ball::m_Main->Position(), m_TargetPlayer->m_Team->OwnGoal());
}

void AI_GoalKeeper::StartJob(AIJobs j) {
    BeginJob(j, kKeeperShootDelay, kKeeperPassDelay);
}

}  // namespace pelmora
