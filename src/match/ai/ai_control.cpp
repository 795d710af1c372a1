/*
 * Plays a footballer by giving him one job at a time and turning it into the inputs that a person
 * would give. Each UpdateControl() first lets the job end or change, then picks the place to go
 * to, then sets the inputs, so a new job steers in the same update. A job that is over usually
 * falls back to None, from which ChooseJob() picks the next one by who has the ball. The two field
 * players of a side compare distances, so that one goes for the ball and the other defends.
 */
#include "match/ai/ai_control.h"

#include <algorithm>

#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/pitch/pitch_math.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kShootDelay = 0.5f, kPassDelay = 0.4f;
constexpr float kWaitForBallTime = 1.5f, kCarryTime = 1.5f, kTackleTime = 0.6f, kTackleRest = 3;
constexpr float kShootingRange = 400, kTackleRange = 200;
constexpr float kReachBall = 40, kReachBallOwner = 100;

constexpr Vec2 kSupportOffset{100, 200};
constexpr float kSupportLimit = 500;

/// For footballers 1 and 2 of a side that attacks towards +x.
using Places = std::array<Vec2, 2>;
// Added to the goal's place: footballer 1 heads for a point 150 in front of the goal and 200 to
// one side, footballer 2 for its mirror image.
constexpr Places kFromAttackedGoal{{{-150, 200}, {-150, -200}}};
constexpr Places kFromOwnGoal{{{300, 170}, {340, -160}}};
// Used without a goal's place, so these count from the pitch's origin, and a negative x is the
// side's own half.
constexpr Places kDefending{{{-200, 150}, {-180, -160}}};

}  // namespace

void AIControl::UpdateStateTransition() {
    const SoccerPlayer& player = *m_TargetPlayer;
    const TeamControl& team = *player.m_Team;
    const float jobTime = GameTime() - JobStartTime;
    switch (m_Job) {
        case AIJobs::None: ChooseJob(); break;
        case AIJobs::WaitForBall:
            if (jobTime > kWaitForBallTime) StartJob(AIJobs::None);
            break;
        case AIJobs::Attack:
            // Only the distance along the pitch counts, and it is tested before the carry time, so
            // a footballer in range shoots even when a pass is due.
            if (std::abs(player.Position().x - team.AttackedGoal().x) < kShootingRange) {
                StopAndStart(AIJobs::Shoot);
            } else if (jobTime > kCarryTime) {
                StopAndStart(AIJobs::Pass);
            }
            break;
        case AIJobs::DefendPosition:
            if (team.HoldsBall() || !IsNearerThanPartner()) break;
            // Both drop their jobs, so that the two can swap: the nearer one goes for the ball and
            // the partner falls back.
            player.Partner().m_AIControl->StartJob(AIJobs::None);
            StartJob(AIJobs::None);
            break;
        case AIJobs::ChaseBallOwner:
            if (team.m_ControlType != ControlType::Computer || m_DisableAI) break;
            // The rest is counted from the start of the last tackle, not from its end.
            if (GameTime() - m_LastTackleTime <= kTackleRest) break;
            if (player.DistanceTo(Ball::m_Main->Position()) >= kTackleRange) break;
            m_LastTackleTime = GameTime();
            StopAndStart(AIJobs::Tackle);
            break;
        case AIJobs::Tackle:
            // With the wait that follows, at least 0.6 + 1.5 = 2.1 seconds pass from the start of
            // a tackle to the next choice, unless another call changes the job.
            if (jobTime > kTackleTime) StartJob(AIJobs::WaitForBall);
            break;
        // The other jobs have no end of their own here and last until some call starts a new one.
        default: break;
    }
}

// Outside a match nothing is chosen and the job stays None. m_DisableAI holds back the jobs with
// the ball and against the other side, but not the support of a team-mate who has it.
void AIControl::ChooseJob() {
    if (SoccerGameControl::m_Main->m_GameState != GameStates::Match) return;
    const SoccerPlayer& player = *m_TargetPlayer;
    if (!player.m_Team->HoldsBall()) {
        if (!m_DisableAI) StartJob(JobWithoutBall());
    } else if (player.m_OwnBall) {
        if (!m_DisableAI) StartJob(AIJobs::Attack);
    } else {
        // Relies on HoldsBall() being true only while the ball has a player.
        StartJob(Ball::m_Main->m_Player->IsGoalKeeper() ? AIJobs::WaitForGoalKeeper : AIJobs::PushForward);
    }
}

AIJobs AIControl::JobWithoutBall() const {
    const SoccerPlayer* holder = Ball::m_Main->m_Player.Get();
    if ((holder && holder->IsGoalKeeper()) || !IsNearerThanPartner()) return AIJobs::DefendPosition;
    return holder ? AIJobs::ChaseBallOwner : AIJobs::ChaseBall;
}

bool AIControl::IsNearerThanPartner() const {
    const Vec3 ball = Ball::m_Main->Position();
    // At equal distances neither is nearer, so both defend until one of them moves.
    return m_TargetPlayer->DistanceTo(ball) < m_TargetPlayer->Partner().DistanceTo(ball);
}

// Makes his own place the target. ChooseTarget() leaves it alone for Shoot, Pass, Tackle and None,
// so he stands still meanwhile.
void AIControl::StopAndStart(AIJobs job) {
    m_MoveTargetPos = m_TargetPlayer->Position();
    StartJob(job);
}

void AIControl::UpdateControl() {
    UpdateStateTransition();
    ChooseTarget();
    // Set anew in each update, since the footballer's own update clears his inputs.
    if (m_Job == AIJobs::Tackle) m_TargetPlayer->m_Input_Tackle = true;
    MoveToTarget();
}

void AIControl::ChooseTarget() {
    const TeamControl& team = *m_TargetPlayer->m_Team;
    const Vec3 ball = Ball::m_Main->Position();
    // The number must be 1 or 2, as it is the index plus one.
    const auto place = [&](const Places& places) { return team.Forwards(places[m_TargetPlayer->m_PlayerNumber - 1]); };
    switch (m_Job) {
        case AIJobs::PushForward:
            // Runs ahead of the ball and towards the wider side. For a side that attacks towards
            // +x, a ball at (450, -50) gives (550, 150), and the limit then brings x back to 500.
            m_MoveTargetPos = ball + team.Forwards(kSupportOffset * Vec2(1, ball.y < 0 ? 1 : -1));
            m_MoveTargetPos.x = std::clamp(m_MoveTargetPos.x, -kSupportLimit, kSupportLimit);
            break;
        case AIJobs::Attack: m_MoveTargetPos = team.AttackedGoal() + place(kFromAttackedGoal); break;
        case AIJobs::WaitForGoalKeeper: m_MoveTargetPos = team.OwnGoal() + place(kFromOwnGoal); break;
        case AIJobs::DefendPosition: m_MoveTargetPos = place(kDefending); break;
        case AIJobs::ChaseBall:
        case AIJobs::ChaseBallOwner:
            m_MoveTargetPos = ball;
            // The ball's owner is approached only to 100, which is well inside the tackle range of
            // 200.
            m_ReachRadius = m_Job == AIJobs::ChaseBall ? kReachBall : kReachBallOwner;
            break;
        default: break;
    }
}

void AIControl::MoveToTarget() {
    SoccerPlayer& player = *m_TargetPlayer;
    if (player.DistanceTo(m_MoveTargetPos) > m_ReachRadius) {
        player.m_Input_Movement = PitchDirection(player.Position(), m_MoveTargetPos);
    } else {
        // Having arrived, he stops and turns to face the attack.
        player.m_Input_Movement = Vec3(0);
        player.m_Direction = player.m_AttackDir;
    }
}

void AIControl::StartJob(AIJobs j) {
    BeginJob(j, kShootDelay, kPassDelay);
}

void AIControl::BeginJob(AIJobs job, float shootDelay, float passDelay) {
    m_Job = job;
    // The start from which UpdateStateTransition() measures the job's time.
    JobStartTime = GameTime();
    if (job == AIJobs::Shoot) After(shootDelay, &AIControl::Shoot);
    if (job == AIJobs::Pass) After(passDelay, &AIControl::Pass);
}

// Deferred calls come after the footballer's update has cleared his inputs, so these last until his next one.
void AIControl::Shoot() {
    // Drops the target of an earlier pass, so that it cannot affect the shot.
    m_TargetPlayer->m_PassTarget = nullptr;
    m_TargetPlayer->m_Input_Shoot = true;
}

void AIControl::Pass() {
    FindPassTarget();
    m_TargetPlayer->m_Input_Pass = true;
}

// A goalkeeper picks a team-mate at random, with the draw starting at 1 to leave out m_Players[0];
// a field player has just his partner.
void AIControl::FindPassTarget() {
    SoccerPlayer& player = *m_TargetPlayer;
    player.m_PassTarget =
        player.IsGoalKeeper() ? *player.m_Team->m_Players[RandomInt(1, kSquadSize)] : player.Partner();
}

void AIControl::ResetJobs() {
    StopAndStart(AIJobs::None);
}

}  // namespace pelmora
