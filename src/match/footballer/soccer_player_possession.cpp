/*
 * Runs a footballer's play with and without the ball, and places the ball while he has it. With
 * the ball he carries it, builds up his charges and answers shoot, pass and technique; without it,
 * a tackle under way ends in HandleGetBall once the ball is within reach. Carrying and
 * SetBallPosition share MoveBallToFoot, the one eased over frames and the other at once.
 */
#include "match/ai/ai_control.h"
#include "match/ball/ball.h"
#include "match/footballer/soccer_player.h"
#include "match/match_peer.h"
#include "match/pitch/field.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kTechniqueChargeRate = 0.2f, kShotChargeRate = 1.5f;
constexpr float kTackleReach = 40;
constexpr float kCarryRate = 50, kCarryMargin = 2;
/// Degrees that a carried ball turns for each unit it is carried.
constexpr float kCarrySpin = -4;

}  // namespace

void SoccerPlayer::PlayWithBall() {
    Ball::m_Main->m_ClientTargetPosition = m_BallPoint->WorldPosition();
    CarryBall(glm::length(PhysicsBody().Velocity()));
    // Five seconds on the ball fill this charge at 0.2 a second. It grows even while m_CanShoot is
    // false, which holds back shot, pass and technique alike.
    m_PowerCharge = IsGoalKeeper() ? 0 : Clamp01(m_PowerCharge + kTechniqueChargeRate * DeltaTime());
    if (!m_CanShoot) return;

    if (!IsGoalKeeper()) {
        if (m_Input_HoldShoot) m_ShotCharge = Clamp01(m_ShotCharge + kShotChargeRate * DeltaTime());
        // A held shot goes off by itself when full, after about 0.67 seconds; a released one goes
        // off with whatever has been charged. The exact comparison works because Clamp01 stops at
        // 1.
        const bool fires = m_Input_HoldShoot ? m_ShotCharge == 1 : m_ShotCharge > 0;
        if (fires || m_Input_Shoot) Shoot();
    }
    if (m_Input_Pass) {
        Pass();
    } else if (m_Input_Technique && m_PowerCharge == 1 && HasTechnique()) {
        UseTechnique();
    }
}

void SoccerPlayer::PlayWithoutBall() {
    m_ShotCharge = 0;
    if (!m_IsTackling) {
        // Starting a tackle ends this call; the ball is tested for in later calls, while
        // m_IsTackling is set.
        if (m_CanTackle && m_Input_Tackle) IsGoalKeeper() ? GKSave() : Tackle();
        return;
    }

    const Ball& ball = *Ball::m_Main;
    // A slide that outlasts the whistle must not take the ball, which the next kick-off needs free.
    if (SoccerGameControl::m_Main->IsInSequence()) return;
    if (!ball.m_CanGetFromOther || DistanceTo(ball.Position()) >= kTackleReach) return;
    // The holder's AI is told the time before HandTo changes who has the ball. This happens even
    // when a goalkeeper may not take it.
    if (ball.m_Player) ball.m_Player->m_AIControl->m_LastTackleTime = GameTime();
    if (!IsGoalKeeper() || ball.m_CanGetByGoalKeeper) HandleGetBall();
}

void SoccerPlayer::HandleGetBall() {
    if (auto* peer = MatchPeer::Online()) peer->SendGiveBall(m_Team->m_TeamNum, m_PlayerNumber);
    Ball::m_Main->HandTo(*this);
    m_GetBallTime = GameTime();
}

void SoccerPlayer::LimitCanGetBall(float time) {
    Run(Co_LimitCanGetBall(time));
}

Routine SoccerPlayer::Co_LimitCanGetBall(float time) {
    m_CanGetBall = false;
    co_await Seconds(time);
    // A footballer who is frozen when the wait ends stays unable to get the ball.
    m_CanGetBall = !IsFrozen();
}

void SoccerPlayer::CarryBall(float speed) {
    UpdateBallPosition();
    Ball::m_Main->Spin(speed * kCarrySpin * DeltaTime() * static_cast<float>(m_Direction));
}

void SoccerPlayer::UpdateBallPosition() {
    MoveBallToFoot(kCarryRate * DeltaTime());
}

void SoccerPlayer::SetBallPosition() {
    MoveBallToFoot(1);
}

void SoccerPlayer::MoveBallToFoot(float share) {
    Ball& ball = *Ball::m_Main;
    const Vec3 point = m_BallPoint->WorldPosition();
    // The ball's ground point goes level with the footballer's own y, and the foot's rise above
    // that becomes height. With him at y 100 and the foot at y 105, the ball heads for ground y
    // 100 and has height 5 at once, since the height is not eased.
    const Vec3 place = Lerp(ball.Position(), Vec3(point.x, Position().y, point.z), share);
    // He cannot push it over a line that he cannot cross himself.
    ball.Position() = Vec3(Field::InsideBorder(place, kCarryMargin), place.z);
    ball.Height() = point.y - Position().y;
}

void SoccerPlayer::FindPassTarget() {
    // A goalkeeper has no use for Partner here: he passes to the field player nearest to him.
    m_PassTarget = IsGoalKeeper() ? m_Team->NearestFieldPlayer(Position()) : Partner();
}

void SoccerPlayer::UpdatePassLine() {
    const bool shown = m_ControlType == ControlType::Touch && m_OwnBall && m_PassTarget;
    m_TargetLine->SetActive(shown);
    if (!shown) return;
    m_TargetLine->from = Position();
    m_TargetLine->to = m_PassTarget->Position();
}

}  // namespace pelmora
