/*
 * Carries out what a footballer does: kicks, dribbles, slides and dives. Shoot, Pass, Tackle,
 * GKSave and UseTechnique go through StartAction, which plays the action here and reports its word
 * to the other phone, where HandleAction replays it. Each word selects a routine that waits out
 * the animation by game time and calls the kick moments itself. The routines block flags such as
 * m_CanShoot and m_CanMove and give them back at set points, so an early end has to go through
 * WindUpAction.
 */
#include <algorithm>

#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "match/ai/ai_control.h"
#include "match/ball/ball.h"
#include "match/footballer/soccer_player.h"
#include "match/match_peer.h"
#include "match/pitch/field.h"
#include "match/pitch/pitch_math.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

// Seconds of game time.
constexpr float kShotWindUp = 0.5f, kPassWindUp = 0.2f, kFlipWindUp = 0.9f, kPowerWindUp = 0.5f;
constexpr float kBeforeSlowMotion = 0.2f, kFollowThrough = 0.5f, kKickerBlock = 1;
constexpr float kDribbleTime = 1, kGettingUp = 0.2f, kTackleRest = 1;
constexpr float kSlowMotion = 0.6f;

// At power 0.5 a pass leaves at 0.5 * 200 + 600 = 700, a computer's shot at 1000 and a fully
// charged touch shot at 1350.
struct KickSpeed {
    float base, perPower;

    constexpr float For(float power) const { return power * perPower + base; }
};
constexpr KickSpeed kPassSpeed{600, 200}, kComputerShotSpeed{800, 400}, kTouchShotSpeed{1200, 300};
constexpr float kWeakestShot = 0.5f;
/// How far from the middle of the goal a shot is aimed at most.
constexpr float kComputerSpread = 80, kTouchSpread = 70;

constexpr float kDribbleSpeed = 150;
/// Lengths, and the shares of them covered in a second.
constexpr float kSlideLength = 200, kSlideRate = 2, kDiveLength = 80, kDiveRate = 3;

struct Technique {
    std::string_view action;
    int achievement;
    bool kicksBall;
};
// m_TechniqueNum is the index into this list, so its order is fixed by the catalogue's numbers.
// The words must match those in HandleAction.
constexpr std::array<Technique, item::Player::kTechniqueCount> kTechniques{{
    {"flip-shoot", achievement::kFlipShots, true},
    {"power-shoot", achievement::kPowerShots, true},
    {"drible-1", achievement::kFirstDribbles, false},
    {"drible-2", achievement::kSecondDribbles, false},
}};
constexpr Vec3 kTechniqueEffectOffset{0, 50, -10};
constexpr float kTechniqueEffectLife = 3, kDustLife = 2;

}  // namespace

void SoccerPlayer::Shoot() {
    m_Team->m_Attack = false;
    StartAction("shoot");
}

void SoccerPlayer::Pass() {
    m_Team->m_Attack = false;
    StartAction("pass");
}

void SoccerPlayer::Tackle() {
    StartAction("tackle");
}

void SoccerPlayer::GKSave() {
    StartAction("gk-save");
}

void SoccerPlayer::UseTechnique() {
    m_Contents.m_Achievements[achievement::kTechniques].AddCount();
    CreateTechniqueParticle();
    SoundGallery::PlaySound("technique");
    // A number outside the list still shows the effect and spends the charge, but starts no
    // action.
    if (InList(m_PlayerData->m_TechniqueNum, kTechniques)) {
        const Technique& technique = kTechniques[m_PlayerData->m_TechniqueNum];
        if (technique.kicksBall) m_Team->m_Attack = false;
        m_Contents.m_Achievements[technique.achievement].AddCount();
        StartAction(technique.action);
    }
    m_PowerCharge = 0;
}

void SoccerPlayer::CreateTechniqueParticle() const {
    Spawn(m_TechniqueParticle, Position() + kTechniqueEffectOffset).DestroyAfter(kTechniqueEffectLife);
}

// Reporting is kept out of HandleAction, or a replay would be sent back to the phone that it came
// from.
void SoccerPlayer::StartAction(std::string_view action) {
    HandleAction(action);
    if (auto* peer = MatchPeer::Online()) peer->SendPlayerAction(m_Team->m_TeamNum, m_PlayerNumber, action);
}

// The word is compared during the call and not kept, so the view need not outlive it.
void SoccerPlayer::HandleAction(std::string_view action) {
    using Action = std::pair<std::string_view, Routine (SoccerPlayer::*)()>;
    static constexpr Action kActions[] = {
        {"shoot", &SoccerPlayer::Co_Shoot},          {"pass", &SoccerPlayer::Co_Pass},
        {"flip-shoot", &SoccerPlayer::Co_FlipShoot}, {"power-shoot", &SoccerPlayer::Co_PowerShoot},
        {"drible-1", &SoccerPlayer::Co_Drible_1},    {"drible-2", &SoccerPlayer::Co_Drible_2},
        {"tackle", &SoccerPlayer::Co_Tackle},        {"gk-save", &SoccerPlayer::Co_GKSave},
    };
    const auto* found = std::ranges::find(kActions, action, &Action::first);
    if (found != std::end(kActions)) Run((this->*found->second)());
}

// Ends whatever he is doing and undoes what it would have undone at its end.
void SoccerPlayer::WindUpAction() {
    StopRoutines();
    // Only the footballer who slowed the match carries the flag, so ending someone else's action
    // leaves the slow motion alone.
    if (std::exchange(m_SlowsMatch, false)) SoccerGameControl::m_Main->SetMatchSpeed(1);
    PhysicsBody().SetSimulated(true);
    m_IsTackling = false;
    m_CanTackle = m_CanShoot = true;
    m_ShotCharge = 0;
}

// The kicker cannot take the ball back for a second, and he loses control until the kick moment.
// Turning him to the attack side also sets the way in which a dribble goes.
void SoccerPlayer::BeginKick() {
    LimitCanGetBall(kKickerBlock);
    Ball::m_Main->m_CanGetFromOther = false;
    m_CanShoot = m_ControlEnabled = false;
    m_Direction = m_AttackDir;
}

// The ball leaves after 0.5 seconds and the kick ends after 1. Control returns at the first of
// these moments, but m_CanShoot only at the second, so he can run during the follow-through and
// not shoot again.
Routine SoccerPlayer::Co_Shoot() {
    BeginKick();
    m_Animator->SetTrigger("shoot");
    co_await Seconds(kShotWindUp);
    AnimShotMoment();
    co_await Seconds(kFollowThrough);
    AnimEndMoment();
}

Routine SoccerPlayer::Co_Pass() {
    BeginKick();
    m_Animator->SetTrigger("pass");
    co_await Seconds(kPassWindUp);
    AnimPassMoment();
    co_await Seconds(kFollowThrough);
    AnimEndMoment();
}

Routine SoccerPlayer::Co_FlipShoot() {
    return Co_SlowMotionShot("flip-shoot", kFlipWindUp);
}

Routine SoccerPlayer::Co_PowerShoot() {
    return Co_SlowMotionShot("power-shoot", kPowerWindUp);
}

// The trigger is held as a view across the first wait, so callers must pass text that outlives the
// routine, such as a literal.
Routine SoccerPlayer::Co_SlowMotionShot(std::string_view trigger, float windUp) {
    BeginKick();
    // A full charge gives a touch shot its greatest speed, whatever had been charged before.
    m_ShotCharge = 1;
    co_await Seconds(kBeforeSlowMotion);

    // A sequence may have begun during the wait. The match speed and the animation are then left
    // alone, though the rest of the routine still runs and frees the flags.
    if (!SoccerGameControl::m_Main->IsInSequence()) {
        // Set along with the speed, so that WindUpAction can restore it if he is frozen before the
        // kick.
        m_SlowsMatch = true;
        SoccerGameControl::m_Main->SetMatchSpeed(kSlowMotion);
        m_Animator->SetTrigger(trigger);
    }
    co_await Seconds(windUp);

    AnimShotMoment();
    // Normal speed returns as the ball leaves, so its flight is not slowed.
    if (std::exchange(m_SlowsMatch, false)) SoccerGameControl::m_Main->SetMatchSpeed(1);
    co_await Seconds(kFollowThrough);
    AnimEndMoment();
}

Routine SoccerPlayer::Co_Drible_1() {
    return Co_Drible("drible-1");
}

Routine SoccerPlayer::Co_Drible_2() {
    return Co_Drible("drible-2");
}

Routine SoccerPlayer::Co_Drible(std::string_view trigger) {
    BeginKick();
    m_Animator->SetTrigger(trigger);
    for (float time = 0;;) {
        // He covers about 150 in the one second, by frame steps that do not depend on the frame
        // rate. The step comes before the check, so the last frame counts too.
        Position().x += kDribbleSpeed * DeltaTime() * static_cast<float>(m_Direction);
        time += DeltaTime();
        if (time >= kDribbleTime) break;
        co_await NextFrame();
    }
    // No kick moment follows a dribble, so the blocks from BeginKick are lifted here.
    Ball::m_Main->m_CanGetFromOther = m_CanShoot = true;
    RegainControl();
}

void SoccerPlayer::AnimPassMoment() {
    // Remembered before the kick, which takes the ball from him; FinishKickMoment still needs to
    // know. If he lost it during the wind-up, nothing is kicked.
    const bool hadBall = m_OwnBall;
    if (hadBall && m_ControlType != ControlType::Network) {
        Ball& ball = *Ball::m_Main;
        // The direction is taken afresh from the ball to where the receiver stands now. Without a
        // receiver the pass follows the aim he already had.
        if (m_PassTarget) m_ShotDirection = PitchDirection(ball.Position(), m_PassTarget->Position());
        const Vec3 velocity = kPassSpeed.For(m_Powers[kKickPower]) * m_ShotDirection;
        ball.Shoot(velocity, 0);

        if (m_Team->IsLocal()) {
            if (auto* peer = MatchPeer::Online()) peer->SendShootBall(velocity, 0);
            // Touch control moves on to the receiver, or to number 1 when a goalkeeper passes to
            // nobody. A field player without a receiver keeps it.
            if (m_PassTarget || IsGoalKeeper())
                m_Team->SetControlForPlayer(m_PassTarget ? m_PassTarget->m_PlayerNumber : 1);
        } else if (m_PassTarget) {
            m_PassTarget->m_AIControl->StartJob(AIJobs::WaitForBall);
        }
    }
    FinishKickMoment(hadBall, Ball::kPassEffect);
}

void SoccerPlayer::AnimShotMoment() {
    const bool hadBall = m_OwnBall;
    if (hadBall && m_ControlType == ControlType::Computer) Ball::m_Main->Shoot(ComputerShot(), 0);
    if (hadBall && m_ControlType == ControlType::Touch) {
        // Computed once, so that the ball gets the same velocity on both phones.
        const Vec3 velocity = TouchShot();
        Ball::m_Main->Shoot(velocity, 0);
        if (auto* peer = MatchPeer::Online()) peer->SendShootBall(velocity, 0);
    }
    FinishKickMoment(hadBall, Ball::kShotEffect);
}

Vec3 SoccerPlayer::ComputerShot() const {
    // The random offset is along the goal line, up to 80 to either side of its middle.
    const Vec3 aim = m_Team->AttackedGoal() + Vec3(0, RandomFloat(-kComputerSpread, kComputerSpread), 0);
    return kComputerShotSpeed.For(m_Powers[kKickPower]) * PitchDirection(Ball::m_Main->Position(), aim);
}

Vec3 SoccerPlayer::TouchShot() const {
    const Vec3 ball = Ball::m_Main->Position();
    Vec3 aim = ball + m_ShotDirection;
    if (Sign(m_ShotDirection.x) == m_AttackDir) {
        // An aim along the goal line never meets it, and goes for the post on its side.
        constexpr float kLeastAdvance = 1e-3f;
        aim.x = m_Team->AttackedGoal().x;
        const float reach = std::abs(aim.x - ball.x) / std::max(std::abs(m_ShotDirection.x), kLeastAdvance);
        aim.y = std::clamp(ball.y + m_ShotDirection.y * reach, -kTouchSpread, kTouchSpread);
    }
    // A mere tap still kicks at half speed: 675 for power 0.5, against 1350 at full charge.
    const float speed = kTouchShotSpeed.For(m_Powers[kKickPower]) * std::clamp(m_ShotCharge, kWeakestShot, 1.f);
    return speed * PitchDirection(ball, aim);
}

void SoccerPlayer::FinishKickMoment(bool hadBall, int effect) {
    if (hadBall) SetBallPosition();
    // The other phone's word that the ball has left his foot may come before this replay reaches the kick.
    const bool replayed = m_ControlType == ControlType::Network && !SoccerGameControl::m_Main->IsInSequence();
    if (hadBall || replayed) Ball::m_Main->CreateHitParticle(effect);
    // Done even when no ball was kicked, as BeginKick has taken his control in either case.
    RegainControl();
}

void SoccerPlayer::AnimEndMoment() {
    PhysicsBody().SetSimulated(true);
    m_Team->ResetPlayersJobs();
    m_Team->m_OtherTeam->ResetPlayersJobs();
    m_CanShoot = true;
    m_ShotCharge = 0;
}

// There is no wait in here, so the whole body runs at the call, while the movement input of this
// frame is still set. Without an aim he slides towards the ball.
Routine SoccerPlayer::Co_Tackle() {
    const bool aimed = glm::length(m_Input_Movement) >= kShortestAim;
    const Vec2 direction = Direction(aimed ? Vec2(m_Input_Movement) : Vec2(Ball::m_Main->Position() - Position()));
    if (direction.x != 0) m_Direction = Sign(direction.x);
    m_Animator->SetTrigger("tackle");
    Spawn("Effect/dust", Owner()).DestroyAfter(kDustLife);

    const Vec2 start = Position(), way = direction * kSlideLength;
    const auto border = Shared<Physics>().RayCast(start, direction, kSlideLength, layer::kBorder);
    // The stop lies off the border by the margin and is counted from the start. With a border 80
    // ahead, met head-on, and a margin of 10, it is 70 away: a share of 0.35, covered in 0.175
    // seconds instead of the full 0.5.
    const Vec2 stop = border ? border->point + border->normal * Field::kBorderMargin - start : way;
    return Co_Lunge(way, kSlideRate, stop, border ? glm::length(stop) / kSlideLength : 1);
}

Routine SoccerPlayer::Co_GKSave() {
    const Ball& ball = *Ball::m_Main;
    // The sign tells on which side of the ball's path he is. For a goalkeeper at (800, 0) and a
    // ball at (500, -50) flying towards +x, the angle is about +9 degrees: the ball will pass
    // below him and he dives down. At the other goal the ball flies the other way, so the sign is
    // read in reverse.
    const float angle = SignedAngle(ball.m_Body->Velocity(), Position() - ball.Position());
    const bool down = Position().x > 0 ? angle > 0 : angle < 0;
    m_Animator->SetTrigger(down ? "save-down" : "save-up");

    const Vec2 way(0, down ? -kDiveLength : kDiveLength);
    return Co_Lunge(way, kDiveRate, way, 1);
}

// He goes along `way` until `stopShare` of it is covered, and ends at `stop`; both count from where he starts.
// Moving by steps lets the goal mouth turn him aside, where a fixed path would carry him through it into the net.
Routine SoccerPlayer::Co_Lunge(Vec2 way, float rate, Vec2 stop, float stopShare) {
    m_Audio.PlayOneShot(m_Sound_Slide);
    m_CanTackle = m_CanMove = false;
    m_IsTackling = true;
    // While he is out of the simulation, these steps move him and physics does not.
    PhysicsBody().SetSimulated(false);

    Vec2 covered(0);
    const auto reach = [&](Vec2 offset) {
        // A replay cannot know which way he was steered, so the other phone's reports go on moving him.
        if (m_ControlType != ControlType::Network) Position() += Vec3(offset - std::exchange(covered, offset), 0);
    };
    for (float progress = 0; progress < stopShare; progress += rate * DeltaTime()) {
        reach(way * progress);
        co_await NextFrame();
    }
    // The last step may fall short of the stop, and beside a slanting border the stop is not on
    // the way at all; this covers the rest.
    reach(stop);
    PhysicsBody().SetSimulated(true);
    co_await Seconds(kGettingUp);

    m_IsTackling = false;
    m_CanMove = !IsFrozen();
    // He can run again 0.2 seconds after the lunge, but tackle only a second later, so a full
    // slide takes 1.7 seconds from start to next tackle.
    co_await Seconds(kTackleRest);
    m_CanTackle = true;
}

}  // namespace pelmora
