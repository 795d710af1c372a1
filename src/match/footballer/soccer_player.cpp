/*
 * Runs one footballer through a frame. OnFrame lets his driver fill the inputs, moves him, lets
 * him act with or without the ball, updates his looks and clears the inputs. A footballer driven
 * over the network skips the inputs and glides to his last reported place instead. OnLateFrame
 * then settles his place and depth. The m_Can flags and m_ControlEnabled are shared with the
 * action routines, which Freeze stops before it blocks him.
 */
#include "match/footballer/soccer_player.h"

#include "data/helper.h"
#include "engine/scene/templates.h"
#include "match/ai/ai_control.h"
#include "match/ball/ball.h"
#include "match/controls/player_control.h"
#include "match/match_peer.h"
#include "match/pitch/field.h"
#include "match/pitch/pitch_math.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kPowerPerLevel = 0.05f, kComputerPowerShare = 0.6f;
constexpr float kRunSpeed = 200, kRunSpeedPerPower = 100, kSprintSpeed = 400, kSprintSpeedPerPower = 150;
// A full charge lasts (1 - 0.1) / 0.8 = 1.125 seconds of sprint, and an empty one needs 5 seconds
// without the input to fill.
constexpr float kSprintDrain = 0.8f, kSprintRefill = 0.2f, kLeastSprintCharge = 0.1f;

constexpr float kRunBlendRate = 6, kRunBlendPerSpeed = 0.003f, kRunBlendPerLag = 0.1f;
constexpr float kFollowPeerRate = 20, kLagThatTurnsHim = 5;
constexpr float kTurnRate = 40;
constexpr float kRingAlpha = 0.5f, kArrowGrowth = 2;

constexpr float kGoalMouthRadius = 150, kKeeperLeash = 100;

constexpr Vec3 kIceBreakOffset{0, 50, -5};
constexpr float kIceBreakLife = 3;

}  // namespace

// m_PlayerData and m_Team must be set before the first frame. The facing is put on at once here,
// so he does not start with a visible turn.
void SoccerPlayer::OnFirstFrame() {
    m_TargetUpdatePos = Position();
    m_ShotDirection = Vec3(m_AttackDir, 0, 0);
    m_DirectionBase->scale.x = static_cast<float>(m_Direction);

    m_Powers = m_PlayerData->m_PowerBase;
    for (float& power : m_Powers) {
        // A base of 0.5 at item level 4 becomes 0.7 on the local side; on a computer side that is
        // not local it becomes 0.5 * 0.6 = 0.3.
        if (m_Team->IsLocal()) power += kPowerPerLevel * static_cast<float>(m_PlayerData->m_ItemLevel);
        if (m_Team->m_ControlType == ControlType::Computer) power *= kComputerPowerShare;
    }
    m_Physics.m_Speed = RunSpeed();
    AnimReset();
}

void SoccerPlayer::OnFrame() {
    // What is pressed during a pause is not meant for him.
    if (DeltaTime() == 0) return;

    if (m_ControlType == ControlType::Network) {
        FollowPeer();
    } else {
        ReadDriver();
        UpdateMovement();
        m_OwnBall ? PlayWithBall() : PlayWithoutBall();
        KeepOutOfGoalMouth();
    }
    UpdateLooks();
    ResetInputs();
    if (IsGoalKeeper()) KeepOnLeash();
}

void SoccerPlayer::OnLateFrame() {
    // A slide into a corner or a dive beside a post can end beyond a border, which would then shut him out.
    const Vec2 place = Field::m_Main->InsidePlayRectangle(Field::InsideBorder(Position()));
    // Depth follows y, so a footballer lower on the pitch stands nearer the viewer and covers
    // those above him.
    Position() = Vec3(place, place.y);
    if (m_FreezeIce) m_FreezeIce->position = Position();
}

void SoccerPlayer::ReadDriver() {
    if (m_ControlEnabled && m_ControlType == ControlType::Computer) {
        m_AIControl->UpdateControl();
    } else if (m_ControlEnabled) {
        FindPassTarget();
        m_PlayerControl->UpdateControl();
        // The aim is taken before the movement is cleared, so a goalkeeper can aim without
        // walking. A released stick keeps the last aim.
        if (glm::length(m_Input_Movement) > kShortestAim) m_ShotDirection = m_Input_Movement;
        if (IsGoalKeeper()) m_Input_Movement = Vec3(0);
    }
    if (!m_ControlEnabled || !m_CanMove) m_Input_Movement = Vec3(0);
}

void SoccerPlayer::FollowPeer() {
    m_AnimRunSpeed = Approach(m_AnimRunSpeed, kRunBlendPerLag * DistanceTo(m_TargetUpdatePos), kRunBlendRate);
    const float lag = m_TargetUpdatePos.x - Position().x;
    // Small differences do not turn him, or he would flicker between both facings on arrival.
    if (std::abs(lag) > kLagThatTurnsHim) m_Direction = Sign(lag);
    Position() = Approach(Position(), m_TargetUpdatePos, kFollowPeerRate);
    Position().z = Position().y;
    if (m_OwnBall) CarryBall(std::abs(lag));
}

void SoccerPlayer::UpdateMovement() {
    // The charge drains while sprint is held, even if he stands still, and goes on to 0 after the
    // sprint has ended at 0.1.
    m_SprintCharge = Clamp01(m_SprintCharge + (m_Input_Sprint ? -kSprintDrain : kSprintRefill) * DeltaTime());
    const Vec2 velocity = PhysicsBody().Velocity();
    m_AnimRunSpeed = Approach(m_AnimRunSpeed, glm::length(velocity) * kRunBlendPerSpeed, kRunBlendRate);
    if (!m_CanMove) return;

    const bool sprints = m_Input_Sprint && m_SprintCharge > kLeastSprintCharge;
    m_Physics.m_Speed = sprints ? m_Powers[kSpeedPower] * kSprintSpeedPerPower + kSprintSpeed : RunSpeed();
    m_Physics.Move(m_Input_Movement);
    // A run straight up or down the pitch has no x velocity and keeps the old facing.
    if (m_ControlDirection && PhysicsBody().IsSimulated() && m_AnimRunSpeed > 0 && velocity.x != 0) {
        m_Direction = Sign(velocity.x);
    }
}

float SoccerPlayer::RunSpeed() const {
    return m_Powers[kSpeedPower] * kRunSpeedPerPower + kRunSpeed;
}

void SoccerPlayer::KeepOutOfGoalMouth() {
    const Vec3 goal = m_Team->AttackedGoal();
    // He is pushed out along the line from the goal: at 100 from it he is set down at 150.
    if (DistanceTo(goal) < kGoalMouthRadius) Position() = goal + PitchDirection(goal, Position()) * kGoalMouthRadius;
}

void SoccerPlayer::KeepOnLeash() {
    // With his goal at x = -900 and an attack towards +x, he gets no further than x = -800.
    const float limit = m_Team->OwnGoal().x + kKeeperLeash * static_cast<float>(m_AttackDir);
    float& x = Position().x;
    x = m_AttackDir > 0 ? std::min(x, limit) : std::max(x, limit);
}

void SoccerPlayer::UpdateLooks() {
    UpdatePassLine();
    m_Animator->SetFloat("run-blend", m_AnimRunSpeed);
    m_Animator->SetBool("hold-ball", m_OwnBall);
    // The scale passes through 0 on its way between 1 and -1, which makes the turn look like a
    // flip.
    m_DirectionBase->scale = Approach(m_DirectionBase->scale, Vec3(m_Direction, 1, 1), kTurnRate);
    m_DirectionArrowBase->rotation.z = SignedAngle({1, 0}, m_ShotDirection);
    m_PowerArrowBase->scale.x = m_ShotCharge * kArrowGrowth + 1;
}

void SoccerPlayer::ResetInputs() {
    m_Input_Movement = Vec3(0);
    m_Input_Shoot = m_Input_HoldShoot = m_Input_Pass = m_Input_Tackle = m_Input_Sprint = m_Input_Technique = false;
}

void SoccerPlayer::AnimReset() {
    m_Animator->Reset();
    // The other two animator values need no repeat here, as UpdateLooks sends them again.
    m_Animator->SetBool("is-goalkeeper", IsGoalKeeper());
}

void SoccerPlayer::SetControl(ControlType type) {
    m_ControlType = m_Team->IsLocal() ? type : m_Team->m_ControlType;
    const bool touchDriven = m_ControlType == ControlType::Touch;
    m_ColorRing->SetActive(m_Team->IsLocal());
    // A local footballer who is not under touch keeps his ring active but invisible.
    m_ColorRing->color.a = touchDriven ? kRingAlpha : 0;
    m_Marker->SetActive(touchDriven);
}

void SoccerPlayer::RegainControl() {
    // A kick that ends during a sequence must not hand control back, and neither must one on ice.
    if (!IsFrozen() && !SoccerGameControl::m_Main->IsInSequence()) m_ControlEnabled = true;
}

void SoccerPlayer::Freeze() {
    // Stopping the routines comes first, so that none of them can wake up later and lift the
    // blocks set below.
    WindUpAction();
    m_CanMove = m_ControlEnabled = m_CanGetBall = false;
    if (!m_FreezeIce) m_FreezeIce = Spawn(m_Contents.m_IcePrefab1, Position());
    m_Animator->m_Speed = 0;
    if (!m_OwnBall) return;
    if (auto* peer = MatchPeer::Online()) peer->SendGiveBall(kNobody, kNobody);
    Ball::m_Main->Release();
}

void SoccerPlayer::UnFreeze() {
    if (!IsFrozen()) return;
    Spawn(m_Contents.m_IceBreakPrefab1, Position() + kIceBreakOffset).DestroyAfter(kIceBreakLife);
    // The handle is emptied before RegainControl, which would refuse while IsFrozen still holds.
    std::exchange(m_FreezeIce, nullptr)->Destroy();
    m_Animator->m_Speed = 1;
    // The stopped routines can no longer give these back, so they are restored here.
    m_CanMove = m_CanGetBall = true;
    RegainControl();
    // He does not go on with the kick or the slide that the ice caught him in.
    if (m_ControlEnabled) AnimReset();
}

float SoccerPlayer::DistanceTo(Vec3 point) const {
    return Helper::HorizentalDistance(Position(), point);
}

SoccerPlayer& SoccerPlayer::Partner() const {
    // Made for numbers 1 and 2, which name each other; the goalkeeper would get 1.
    return *m_Team->m_Players[m_PlayerNumber == 1 ? 2 : 1];
}

}  // namespace pelmora
