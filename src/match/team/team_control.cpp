/*
 * Runs one side of a match: it equips the three footballers, places them for a kick-off, decides
 * who drives them and, online, sends their positions to the other phone. SetPlayersInitData has to
 * come first, because it creates the AI and player controls that the later calls use; the squad,
 * colour and control type must be set before it. Changes of driver go through SetControlForAll,
 * which hands the whole squad to one driver, and a touch footballer is then picked on top.
 * Positions from the other phone come in through UpdatePlayersPos as targets, not as direct moves.
 */
#include "match/team/team_control.h"

#include "data/sound_gallery.h"
#include "engine/core/random.h"
#include "match/ai/ai_goal_keeper.h"
#include "match/ball/ball.h"
#include "match/controls/joystick.h"
#include "match/controls/player_control.h"
#include "match/match_peer.h"
#include "match/soccer_game_control.h"

namespace pelmora {
namespace {

constexpr float kFreezeTime = 4;
constexpr float kFarthestHandOver = 1000;

// Measured from the side's own goal, 80 towards the other one; KeeperPlace turns it for the side's
// direction.
constexpr Vec2 kKeeperPlace{80, 0};
/// From the centre spot; at each kick-off the two change wings at random.
constexpr std::array<Vec2, 2> kFieldPlayerPlaces{{{-180, 150}, {-200, -200}}};

}  // namespace

void TeamControl::SetPlayersInitData() {
    for (const auto& player : m_Players) {
        player->m_Team = this;
        player->m_ColorRing->color = player->m_SideMark->color = m_TeamColor;

        Object& brain = player->Owner().AddChild("AIControl");
        player->m_AIControl =
            player->IsGoalKeeper() ? brain.Add<AI_GoalKeeper>(*player) : brain.Add<AIControl>(*player);
        player->m_AIControl->m_DisableAI = m_GameplayData.m_TutorialMod;
        player->m_PlayerControl = player->Owner().AddChild("PlayerControl").Add<PlayerControl>(*player);
    }
    switch (m_ControlType) {
        case ControlType::Touch: SetControlForPlayer(1); break;
        case ControlType::Computer: SetAIControl(); break;
        case ControlType::Network: SetClientControl(); break;
    }
    // Comes last, since it resets the jobs of the AI controls created in the loop above.
    ResetPlayers();
}

void TeamControl::ResetPlayers() {
    m_Attack = false;
    // Only y changes sign: with -1, {-180, 150} becomes {-180, -150}, so the footballer changes
    // wing but not his depth.
    const Vec2 wings(1, RandomInt(0, 2) == 1 ? -1 : 1);
    // Only the other phone knows which wings its footballers take; placed here, they would flit across and back.
    const bool placedByPeer =
        m_ControlType == ControlType::Network && SoccerGameControl::m_Main->m_GameState != GameStates::MatchStart;
    for (const auto& player : m_Players) {
        if (!placedByPeer) {
            // Field players are numbered from 1, hence the minus one. For a side attacking towards
            // -x with wings at -1, footballer 1 goes from {-180, 150} to {-180, -150} and then to
            // {180, -150, 0}.
            player->Position() = player->IsGoalKeeper()
                                     ? KeeperPlace()
                                     : Forwards(kFieldPlayerPlaces[player->m_PlayerNumber - 1] * wings);
        }
        player->m_OwnBall = false;
        player->m_Direction = player->m_AttackDir = m_AttackDirection;
        // The last aim of the first half points at the side's own goal in the second.
        player->m_ShotDirection = Forwards({1, 0});
        player->AnimReset();
    }
    ResetPlayersJobs();
}

Vec3 TeamControl::KeeperPlace() const {
    return OwnGoal() + Forwards(kKeeperPlace);
}

void TeamControl::OnFrame() {
    // Only the touch side goes on, so one team per phone reads the joystick and sends; nothing is
    // switched or sent while the clock stands still.
    if (!IsLocal() || DeltaTime() == 0) return;
    Joystick& joystick = *Joystick::GeneralJoystick;
    const SoccerPlayer& player = ControlledPlayer();
    joystick.ShowTechnique(player.HasTechnique(), player.m_PowerCharge);
    joystick.ShowCaptions(HoldsBall());

    // While the side attacks, the same button does not change the footballer. From any number but
    // 1 the choice goes to 1, so the goalkeeper is never picked here.
    if (!m_Attack && (joystick.ButtonB->Pressed || joystick.WasKeyPressed(Key::Z))) {
        SetControlForPlayer(m_ControlPlayerNum == 1 ? 2 : 1);
    }

    if (m_GameplayData.IsOnline() && SoccerGameControl::m_Main->m_GameState != GameStates::MatchEnd) {
        // The counter runs 0, 1, 0, 1, so positions go out on every second frame that gets this
        // far.
        if (m_DataSendCounter == 0) SendPositions();
        m_DataSendCounter = 1 - m_DataSendCounter;
    }
}

void TeamControl::DisableControls() {
    for (const auto& player : m_Players) player->m_ControlEnabled = false;
}

void TeamControl::EnableControls() {
    // A frozen footballer stays without control, even if this is called during Co_Freeze.
    for (const auto& player : m_Players) player->m_ControlEnabled = !player->IsFrozen();
}

void TeamControl::ResetPlayersJobs() {
    for (const auto& player : m_Players) player->m_AIControl->ResetJobs();
}

void TeamControl::SetPlayersSad() {
    for (const auto& player : m_Players) player->StartAnimSad();
}

void TeamControl::SetPlayersCelebrate() {
    for (const auto& player : m_Players) player->StartAnimCelebrate();
}

void TeamControl::SetPlayersFreeze() {
    Run(Co_Freeze());
}

Routine TeamControl::Co_Freeze() {
    for (const auto& player : m_Players) player->Freeze();
    SoundGallery::PlaySound("freeze");
    co_await Seconds(kFreezeTime);
    for (const auto& player : m_Players) player->UnFreeze();
    SoundGallery::PlaySound("ice-break");
}

void TeamControl::SetControlForAll(ControlType type) {
    // No footballer is under touch control now; 0 still keeps ControlledPlayer() on a valid slot.
    m_ControlPlayerNum = 0;
    for (const auto& player : m_Players) player->SetControl(type);
}

void TeamControl::SetAIControl() {
    SetControlForAll(ControlType::Computer);
}

void TeamControl::SetClientControl() {
    SetControlForAll(ControlType::Network);
}

void TeamControl::SetControlForPlayer(int num) {
    // Takes the touch controls from the previous footballer. It also zeroes m_ControlPlayerNum, so
    // the new number has to be stored after it.
    SetControlForAll(ControlType::Computer);
    m_Players.at(num)->SetControl(ControlType::Touch);
    m_ControlPlayerNum = num;
}

void TeamControl::SetControlForOwner() {
    // HoldsBall() also ensures that the ball has a holder to read the number from; otherwise
    // control stays as it is.
    if (HoldsBall()) SetControlForPlayer(Ball::m_Main->m_Player->m_PlayerNumber);
}

void TeamControl::SetControlForClosest() {
    const Vec3 ball = Ball::m_Main->Position();
    const SoccerPlayer& nearest = NearestFieldPlayer(ball);
    // At 1000 or farther nobody is handed control and the current driver stays.
    if (nearest.DistanceTo(ball) < kFarthestHandOver) SetControlForPlayer(nearest.m_PlayerNumber);
}

bool TeamControl::HoldsBall() const {
    const SoccerPlayer* holder = Ball::m_Main->m_Player.Get();
    return holder && holder->m_Team == this;
}

SoccerPlayer& TeamControl::NearestFieldPlayer(Vec3 point) const {
    return *m_Players[m_Players[1]->DistanceTo(point) <= m_Players[2]->DistanceTo(point) ? 1 : 2];
}

void TeamControl::SendPositions() const {
    auto* peer = MatchPeer::Online();
    if (!peer) return;
    std::string text;
    for (const auto& player : m_Players) {
        const Vec3 position = player->Position();
        // Every value ends in an x, the last one too, so the squad makes nine fields in slot
        // order.
        text += fmt::format("{}x{}x{}x", RoundForPeer(position.x), RoundForPeer(position.y), player->m_Direction);
    }
    peer->SendPlayerPositions(text);
}

void TeamControl::UpdatePlayersPos(const std::array<Vec3, kSquadSize>& positions) {
    for (int i = 0; i < kSquadSize; ++i) {
        // The incoming z is a facing and not a height, so the target gets z 0.
        m_Players[i]->m_TargetUpdatePos = Vec3(Vec2(positions[i]), 0);
        m_Players[i]->m_Direction = static_cast<int>(positions[i].z);
    }
}

}  // namespace pelmora
