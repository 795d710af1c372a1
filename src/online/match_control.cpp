/*
 * Turns events of the local match into compact text frames for the other phone, and applies the
 * frames that come back. The Send methods go through SendGameMessage, which adds the channel and
 * drops what cannot be sent. The Respond methods that take text read all their fields through
 * Payload first and touch the match only once IsSound agrees. They take a match that is set up as
 * given, and CanReceive is the test for that. A lost connection of this phone abandons the match,
 * while a disconnected opponent ends it through HandleGameEnd as a draw.
 */
#include "online/match_control.h"

#include "data/scene_names.h"
#include "engine/scene/scene.h"
#include "match/ball/ball.h"
#include "match/powers/powers_control.h"
#include "match/soccer_game_control.h"
#include "online/client_control.h"
#include "online/protocol/frame_refusals.h"
#include "online/protocol/payload.h"
#include "online/screens/multi_game_ui.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kLastSide = 1, kLastFootballer = kSquadSize - 1;
constexpr float kLostConnectionNotice = 3;

// Needs a live match controller: CanReceive tests m_Main before it comes here, and other callers
// must know that it exists.
SoccerGameControl& Match() {
    return *SoccerGameControl::m_Main;
}

}  // namespace

void MatchControl::OnCreate() {
    m_Main = this;
    m_Current = this;
}

// Before the match controller's first frame, so that the HUD and its windows lie over the overlay.
void MatchControl::OnFirstFrame() {
    if (m_GameplayData.IsOnline() || m_GameplayData.m_GameMode == GameModes::MultiplayerAI) {
        UISystem::ShowUI(MultiGameUI::kName);
    }
}

void MatchControl::SendGameMessage(std::string_view data) {
    ClientControl* client = ClientControl::Current.Get();
    if (!client || !client->m_IsConnected || !m_GameplayData.IsOnline()) return;
    // A goal of team 1 leaves as "g*sc%1": channel, code, payload.
    client->SendMessage1(fmt::format("{}*{}", MSG_Game, data));
}

void MatchControl::SendPlayerPositions(std::string_view pos) {
    SendGameMessage(fmt::format("{}%{}", GM_PlayersPosition, pos));
}

void MatchControl::SendBallPosition(Vec3 position) {
    // RespondBallPos reads these fields with Payload::Int, so what RoundForPeer gives has to print
    // as whole numbers.
    SendGameMessage(fmt::format("{}%{}x{}x{}", GM_BallPosition, RoundForPeer(position.x), RoundForPeer(position.y),
                                RoundForPeer(position.z)));
}

void MatchControl::SendGiveBall(int team, int player) {
    SendGameMessage(fmt::format("{}%{}x{}", GM_GiveBall, team, player));
}

// Nine digits bring every float back as it was.
void MatchControl::SendShootBall(Vec3 direction, int shotType) {
    // A component as small as 0.00001 goes out as 9.99999975E-06, which Payload::Float reads back.
    // An infinite or NaN one is refused there, and the whole shot with it.
    SendGameMessage(
        fmt::format("{}%{:.9G}x{:.9G}x{:.9G}x{}", GM_ShootBall, direction.x, direction.y, direction.z, shotType));
}

void MatchControl::SendPlayerAction(int team, int player, std::string_view action) {
    // Team and player stand together without a separator, so team 1 and player 4 give "14x" and
    // then the action. RespondPlayerAction takes one character for each, so both must stay below
    // 10. The action must not hold an "x", or it arrives cut off there.
    SendGameMessage(fmt::format("{}%{}{}x{}", GM_PlayerAction, team, player, action));
}

void MatchControl::SendScoreMessage(int team) {
    SendGameMessage(fmt::format("{}%{}", GM_Score, team));
}

void MatchControl::SendPower(int powerNum) {
    SendGameMessage(fmt::format("{}%{}", GM_Power, powerNum));
}

bool MatchControl::CanReceive(Code code) const {
    // The last place in m_Players stands for the whole list: while it is empty, the match does not
    // count as set up.
    const bool setUp = SoccerGameControl::m_Main && Match().m_Players.back();
    if (!setUp || !m_GameplayData.IsOnline()) return false;
    return !m_GameplayData.m_GameEnded || code == GM_Score || (code == GM_EndGame && Match().AwaitsWordOfSideZero());
}

void MatchControl::RespondPlayersPos(std::string_view data) {
    Payload fields(data);
    std::array<Vec3, kSquadSize> positions;
    // Braces evaluate their parts from left to right, so the fields are taken as x, y, z for one
    // footballer after another. Arguments in parentheses would not promise that order. One bad
    // field anywhere discards the whole squad's positions.
    for (Vec3& position : positions) position = Vec3{fields.Int(), fields.Int(), fields.Int(-1, 1)};
    if (fields.IsSound()) Match().OwnTeam().m_OtherTeam->UpdatePlayersPos(positions);
}

void MatchControl::RespondBallPos(std::string_view data) {
    Payload fields(data);
    const Vec3 position{fields.Int(), fields.Int(), fields.Int()};
    // Sets only the target; the position of the ball itself is not changed here.
    if (fields.IsSound()) Ball::m_Main->m_ClientTargetPosition = position;
}

void MatchControl::RespondGiveBall(std::string_view data) {
    Payload fields(data);
    // The ranges begin at kNobody, so a frame may also say that no one has the ball. The team is
    // read before the player, as SendGiveBall writes them.
    const int team = fields.Int(kNobody, kLastSide), player = fields.Int(kNobody, kLastFootballer);
    if (fields.IsSound()) Ball::m_Main->GiveToPlayer(team, player);
}

void MatchControl::RespondShootBall(std::string_view data) {
    Payload fields(data);
    const Vec3 direction{fields.Float(), fields.Float(), fields.Float()};
    const int shotType = fields.Int();
    if (fields.IsSound()) Ball::m_Main->Shoot(direction, shotType);
}

void MatchControl::RespondPlayerAction(std::string_view data) {
    Payload fields(data);
    const std::string_view digits = fields.Word(), action = fields.Word();
    if (!fields.IsSound()) return;

    const auto& teams = Match().m_Teams;
    // "14" becomes team 1, player 4. Any other length gives kNobody, and then digits[1] is not
    // read. A character that is no digit gives a number such as 'a' - '0' = 49, which the list
    // checks below have to catch. They test the team first, because teams[team] is used to test
    // the player.
    const int team = digits.size() == 2 ? digits[0] - '0' : kNobody, player = team == kNobody ? 0 : digits[1] - '0';
    if (!InList(team, teams) || !InList(player, teams[team]->m_Players)) {
        return RefuseFrame("an action of a footballer who is not on the pitch");
    }
    teams[team]->m_Players[player]->HandleAction(action);
}

void MatchControl::RespondScore(std::string_view data) {
    Payload fields(data);
    const int team = fields.Int(0, kLastSide);
    // An unsound payload stops at the first test, where IsSound has already told of it. Only a
    // readable goal that TakePeerGoal turns down is refused with this reason.
    if (fields.IsSound() && !Match().TakePeerGoal(team)) {
        RefuseFrame("a goal of the other phone's side while play stands still or after the end, or one of this side's");
    }
}

void MatchControl::RespondPower(std::string_view data) {
    Payload fields(data);
    const int powerNum = fields.Int(0, power::kCount - 1);
    if (fields.IsSound()) PowersControl::m_Main->ApplyPower(powerNum, false);
}

void MatchControl::RespondEndGame(int state) {
    Match().TakePeerResult(state);
}

void MatchControl::RespondGameChat(int num) {
    if (MultiGameUI::Current && InList(num, Shared<Contents>().m_ChatMessages)) {
        MultiGameUI::Current->ShowMessage(false, num);
    }
}

void MatchControl::RespondGameChatEmoji(int num) {
    if (MultiGameUI::Current && InList(num, Shared<Contents>().m_ChatEmojis))
        MultiGameUI::Current->ShowEmoji(false, num);
}

void MatchControl::HandleConnectionLost() {
    if (!m_GameplayData.m_GameEnded) Run(Co_HandleConnectionLost());
}

Routine MatchControl::Co_HandleConnectionLost() {
    // Or the clock could run out behind the notice and pay for a void match, or its player be fined for leaving it.
    m_GameplayData.m_GameEnded = true;
    // The flag set above also makes HandleOtherDisconnected return at once, so a later word that
    // the opponent left cannot turn the abandoned match into a draw.
    Match().Abandon();
    ShowConnectionLost();
    co_await Seconds(kLostConnectionNotice);
    LoadScene(kMenuScene);
}

void MatchControl::HandleOtherDisconnected() {
    if (m_GameplayData.m_GameEnded) return;
    // Both fields are written before HandleGameEnd, so that they are in place while it runs.
    m_GameplayData.m_LostConnection = true;
    m_GameplayData.m_GameEndResult = GameplayData::kDraw;
    Match().HandleGameEnd();
}

}  // namespace pelmora
