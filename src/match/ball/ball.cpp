/*
 * Moves the match ball and settles who holds it. In each frame a free ball is either simulated on
 * this phone, reported and offered to the footballers, or drawn towards the other phone's last
 * report. HandTo and Release change possession and keep m_LastTeamNum current, which decides who
 * simulates the ball once it is free. Carrying switches the body's simulation off, so a kick goes
 * through Release before it sets a velocity.
 */
#include "match/ball/ball.h"

#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "match/match_peer.h"
#include "match/pitch/field.h"
#include "match/pitch/pitch_math.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kFullGravity = -600, kKickLift = 200;
/// Degrees that it turns for each unit it rolls.
constexpr float kRollSpin = -2;
/// Drag alone would leave it creeping for ever.
constexpr float kStandstill = 8;
constexpr float kFollowPeerRate = 50;

constexpr Vec2 kPickUpReach{50, 30};
constexpr float kPickUpHeight = 80;
constexpr float kTooFastForKeeper = 500;
constexpr int kKickOutcomes = 6, kOutcomesThatBeatKeeper = 4;
constexpr float kLoserBlock = 2;

constexpr float kEffectLife = 2, kGoalEffectLife = 5, kScrambleTime = 0.1f;
constexpr Vec3 kInFront{0, 0, -2}, kBehindHolder{0, 0, 5};

void ResetAllJobs() {
    for (const auto& team : SoccerGameControl::m_Main->m_Teams) team->ResetPlayersJobs();
}

}  // namespace

void Ball::OnPhysicsStep() {
    if (glm::length(m_Body->Velocity()) < kStandstill) m_Body->SetVelocity(Vec2(0));
}

void Ball::OnFrame() {
    LogFrame("ball speed : {}", m_Body->Velocity().x);
    Vec3& position = Position();
    if (!m_Player) {
        if (IsSimulatedHere()) {
            UpdatePhysics();
            ReportPosition();
            CheckGetBall();
        } else {
            FollowPeer();
        }
        position = Vec3(Field::InsideBorder(position), position.z);
    }
    position = Vec3(Field::m_Main->InsidePlayRectangle(position), position.z);
    LogFrame("goalkeeper can get the ball : {}", m_CanGetByGoalKeeper);
}

bool Ball::IsSimulatedHere() const {
    return !m_GameplayData.IsOnline() || m_GameplayData.m_MyTeam == m_LastTeamNum;
}

void Ball::UpdatePhysics() {
    const Vec2 velocity = m_Body->Velocity();
    Spin(glm::length(velocity) * static_cast<float>(Sign(velocity.x)) * kRollSpin * DeltaTime());

    // With m_Gravity at 0.5 the pull is 300 per second squared, so a kick's lift of 200 peaks near
    // 67 after two thirds of a second, and m_Bounce at 0.6 sends it up again at about 120.
    m_VerticalSpeed += m_Gravity * kFullGravity * DeltaTime();
    Height() += m_VerticalSpeed * DeltaTime();
    if (Height() < 0) {
        Height() = 0;
        if (m_VerticalSpeed < 0) m_VerticalSpeed *= -m_Bounce;
    }
    // z only repeats the ground y. The height lives apart in m_YBaseTransform, which is why
    // reports to the other phone can carry it as their z.
    Position().z = Position().y;
}

void Ball::Spin(float degrees) const {
    constexpr float kFullTurn = 360;
    // fmod keeps the sign, so the angle stays within one turn either way: 350 + 20 becomes 10, and
    // -350 - 20 becomes -10.
    m_BaseTransform->rotation.z = std::fmod(m_BaseTransform->rotation.z + degrees, kFullTurn);
}

void Ball::ReportPosition() {
    auto* peer = MatchPeer::Online();
    if (!peer || SoccerGameControl::m_Main->m_GameState == GameStates::MatchEnd) return;
    m_ClientTargetPosition = Vec3(RoundForPeer(Position().x), RoundForPeer(Position().y), RoundForPeer(Height()));
    peer->SendBallPosition(m_ClientTargetPosition);
}

void Ball::FollowPeer() {
    const Vec2 from = Position(), to = Approach(from, Vec2(m_ClientTargetPosition), kFollowPeerRate);
    // DeltaTime has no place here, because the step is already this frame's distance: moving 10 to
    // the right turns it by -20 degrees.
    Spin(glm::distance(from, to) * static_cast<float>(Sign(to.x - from.x)) * kRollSpin);
    Position() = Vec3(to, to.y);
    Height() = Approach(Height(), m_ClientTargetPosition.z, kFollowPeerRate);
}

void Ball::CheckGetBall() {
    const SoccerGameControl& match = *SoccerGameControl::m_Main;
    if (match.m_GameState != GameStates::Match) return;
    for (const auto& player : match.m_Players) {
        if (CanBeTakenBy(*player)) return player->HandleGetBall();
    }
}

bool Ball::CanBeTakenBy(const SoccerPlayer& player) const {
    // The reach is a box with exclusive limits: a gap of 49 by 29 is inside, while 50 across is
    // not.
    const Vec3 gap = glm::abs(Position() - player.Position());
    if (!player.m_CanGetBall || gap.x >= kPickUpReach.x || gap.y >= kPickUpReach.y) return false;
    if (Height() >= kPickUpHeight) return false;
    // For a kick that beats him he has to wait until the speed along x is under 500; the speed
    // along y does not count.
    return !player.IsGoalKeeper() || m_CanGetByGoalKeeper || std::abs(m_Body->Velocity().x) < kTooFastForKeeper;
}

void Ball::LockToPlayer(SoccerPlayer& player) {
    m_CanGetByGoalKeeper = m_CanGetFromOther = true;
    m_Body->SetVelocity(Vec2(0));
    m_Body->SetSimulated(false);
    Height() = 0;
    m_BaseTransform->rotation.z = 0;

    m_Player = player;
    player.m_OwnBall = true;
    m_Shadow->SetActive(!player.IsGoalKeeper());

    m_TrailParticle->Stop();

    // Two sliding footballers take it from each other in every frame, which is one scramble to eye and ear.
    if (GameTime() - std::exchange(m_LastCatchTime, GameTime()) < kScrambleTime) return;
    // Reached only when the last catch is at least 0.1 seconds old. Skipped catches renew that
    // time too, so a scramble with a catch every 0.05 seconds shows and sounds once, at its start.
    Spawn(m_Particle_Catch_1, player.Owner(), kBehindHolder).DestroyAfter(kEffectLife);
    SoundGallery::PlaySound("catch");
}

void Ball::HandTo(SoccerPlayer& player) {
    // Cleared before the lock, because LockToPlayer overwrites m_Player and does not touch the
    // former holder. In this order a footballer who is handed his own ball still ends up with the
    // flag set.
    if (m_Player) m_Player->m_OwnBall = false;
    LockToPlayer(player);
    m_LastBallOwner = player;

    TeamControl& team = *player.m_Team;
    m_LastTeamNum = team.m_TeamNum;
    team.m_Attack = true;
    team.m_OtherTeam->m_Attack = false;
    if (team.IsLocal()) team.SetControlForOwner();
    ResetAllJobs();
}

void Ball::Release() {
    m_CanGetFromOther = true;
    m_Shadow->SetActive(true);
    if (const auto holder = std::exchange(m_Player, nullptr)) {
        holder->LimitCanGetBall(kLoserBlock);
        holder->m_OwnBall = false;
        m_LastTeamNum = holder->m_Team->m_TeamNum;
        // Until the other phone's first report it stays here, instead of making for where it was last free.
        m_ClientTargetPosition = Vec3(Vec2(Position()), Height());
    }
    // Has to follow the update of m_LastTeamNum above, which IsSimulatedHere reads online. On the
    // phone that follows, the body stays switched off.
    if (IsSimulatedHere()) m_Body->SetSimulated(true);
    for (const auto& team : SoccerGameControl::m_Main->m_Teams) team->m_Attack = false;
    ResetAllJobs();
}

void Ball::GiveToPlayer(int team, int player) {
    if (team == kNobody || player == kNobody) return Release();
    HandTo(*SoccerGameControl::m_Main->m_Teams.at(team)->m_Players.at(player));
}

void Ball::Shoot(Vec3 velocity, [[maybe_unused]] int shotType) {
    m_CanGetFromOther = true;
    m_TrailParticle->Play();
    // The phone that does not simulate the ball shows only the trail; the release and the flight
    // come to it as reports.
    if (!IsSimulatedHere()) return;
    if (auto* peer = MatchPeer::Online()) peer->SendGiveBall(kNobody, kNobody);

    Release();
    // The factor is a share on top: 0.25 turns a speed of 800 into 1000.
    m_Body->SetVelocity(velocity * (1 + m_ShotPowerFactor));
    m_VerticalSpeed = kKickLift;
    if (RandomInt(0, kKickOutcomes) < kOutcomesThatBeatKeeper) m_CanGetByGoalKeeper = false;
}

void Ball::PlaceOnCentreSpot() {
    m_Body->SetVelocity(Vec2(0));
    m_TrailParticle->Stop();
    // The followed point moves as well, or a phone that follows would draw the ball back to its
    // old place.
    Position() = m_ClientTargetPosition = Vec3(0);
}

void Ball::CreateHitParticle(int num) const {
    CreateEffectAtPicture(m_Particle_Hit_1.at(num));
    SoundGallery::PlaySound(num == kShotEffect ? "kick-shot" : "kick-pass");
}

void Ball::CreateCatchParticle() const {
    CreateEffectAtPicture(m_Particle_Catch_1);
}

void Ball::CreateGoalParticle() const {
    Spawn(m_Particle_Goal_1, Position()).DestroyAfter(kGoalEffectLife);
}

void Ball::CreateEffectAtPicture(const TemplateName& effect) const {
    // Starts from the picture's world position, so the effect appears at the ball's height and not
    // at its ground point.
    Spawn(effect, m_BaseTransform->WorldPosition() + kInFront).DestroyAfter(kEffectLife);
}

}  // namespace pelmora
