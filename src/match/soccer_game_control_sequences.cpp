/*
 * Plays what happens between spells of play: kick-off, goals, half-time and the end. The routines
 * follow one pattern: StopPlay takes control away and locks the goals, screens and waits follow,
 * then LineUp and StartPlay hand the match back. They pass m_GameState on to each other and to
 * OnFrame, whose clock stands still until StartPlay sets Match. A routine can be stopped at any
 * wait, so the end sequence clears the screens that others may have left open.
 */
#include <algorithm>

#include "data/sound_gallery.h"
#include "match/ball/ball.h"
#include "match/controls/joystick.h"
#include "match/pitch/camera_control.h"
#include "match/pitch/field.h"
#include "match/powers/powers_control.h"
#include "match/screens/banners.h"
#include "match/soccer_game_control.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr const char* kHud = "SoccerInGameUI";
constexpr const char* kKickOffBanner = "MatchStartUI";
constexpr const char* kGoalBanner = "SoccerGoalUI";

constexpr float kBannerTime = 2, kAfterKickOffBanner = 0.5f, kBeforeGoalBanner = 0.6f;
/// Between a whistle and its screen, and between lining up and playing on.
constexpr float kBreather = 1;

constexpr float kGoalShakeTime = 0.6f, kGoalShakeRadius = 2, kGoalZoom = 270, kZoomTime = 1;
constexpr float kDeadBallSpeedShare = 0.2f;

constexpr int kClanWinPoints = 3, kClanDrawPoints = 2, kClanLossPoints = 1;

void ShowHud(bool shown) {
    // The HUD is closed altogether at half-time, so it may not be found; then there is nothing to
    // switch.
    if (Object* hud = UISystem::FindOpenUIByName(kHud)) hud->SetActive(shown);
}

void ShowJoystick(bool shown) {
    Joystick::GeneralJoystick->SetActive(shown);
}

void Celebrate(TeamControl& winners) {
    winners.SetPlayersCelebrate();
    winners.m_OtherTeam->SetPlayersSad();
}

}  // namespace

Routine SoccerGameControl::Co_StartMatch() {
    ShowHud(false);
    ShowJoystick(false);
    UISystem::ShowUI(kKickOffBanner);
    co_await Seconds(kBannerTime);

    UISystem::RemoveUI(kKickOffBanner);
    co_await Seconds(kAfterKickOffBanner);

    ShowHud(true);
    StartPlay();
}

Routine SoccerGameControl::Co_HandleHalfTime() {
    StopPlay();
    m_GameState = GameStates::HalfTime;
    // Makes the next CheckMatchEnd go on to the end of the match and not to another half-time.
    m_MatchHalfTimeNum = 1;
    for (const auto& team : m_Teams) team->SetPlayersSad();
    UISystem::RemoveUI(kHud);
    SoundGallery::PlaySound("whistle-end");
    co_await Seconds(kBreather);

    UISystem::ShowUI("HalfTimeUI");
}

Routine SoccerGameControl::Co_ContinueHalfTime() {
    for (const auto& team : m_Teams) {
        // Set from the team number and not flipped, so a second request for the second half leaves
        // the same ends: team 0 attacks towards -1 and defends goal 1.
        team->m_AttackDirection = team->m_TeamNum == 0 ? -1 : 1;
        team->m_TeamGoal = m_Goals[1 - team->m_TeamNum];
    }
    LineUp();
    m_MatchTime = 0;
    m_MatchMaxTime = kHalfLength;
    co_await Seconds(kBreather);

    // The ad service and the half-time screen may both ask for the second half.
    if (m_GameState != GameStates::HalfTime) co_return;
    UISystem::ShowUI(kHud);
    StartPlay();
}

void SoccerGameControl::CountGoal(int team) {
    // Reads the power at the moment of counting, for goals on this phone and late ones from the
    // other alike.
    m_Teams.at(team)->m_Score += PowersControl::m_Main->DoublesGoalsOf(team) ? 2 : 1;
}

Routine SoccerGameControl::Co_HandleScore(int team) {
    TeamControl& scorers = *m_Teams.at(team);
    Ball& ball = *Ball::m_Main;
    CameraControl& camera = *CameraControl::m_Current;

    camera.m_ChaseBall = false;
    camera.StartShake(kGoalShakeTime, kGoalShakeRadius);
    camera.ZoomCamera(kGoalZoom, kZoomTime);
    ball.CreateGoalParticle();
    ball.m_TrailParticle->Stop();

    // Stops the clock and makes HandleGoalTrigger and TakePeerGoal turn down further goals until
    // play resumes. With the waits of 0.6, 2 and 1 seconds that takes 3.6 seconds.
    m_GameState = GameStates::Goal;
    // Read together with the count, since the banner opens only after a wait and must show what
    // was added.
    const bool countsDouble = PowersControl::m_Main->DoublesGoalsOf(team);
    CountGoal(team);

    StopPlay();
    m_GoalSound->Play();
    Field::m_Main->m_Crowd->Cheer();
    Celebrate(scorers);
    co_await Seconds(kBeforeGoalBanner);

    const Handle<Object> banner = UISystem::ShowUI(kGoalBanner);
    banner->Get<GoalUI>()->m_Multiply->SetActive(countsDouble);
    co_await Seconds(kBannerTime);

    // The screen may have been removed during the wait, so the handle is tested before it is
    // dereferenced.
    if (banner) UISystem::RemoveUI(*banner);
    // Out of the simulation the ball stays on the centre spot until the players have lined up.
    ball.m_Body->SetSimulated(false);
    camera.m_ChaseBall = true;
    camera.ZoomCamera(camera.m_DefaultSize, kZoomTime);
    LineUp();
    LockGoals(false);
    co_await Seconds(kBreather);

    ball.Release();
    ball.m_Body->SetSimulated(true);
    StartPlay();
    for (const auto& side : m_Teams) side->ResetPlayers();
}

Routine SoccerGameControl::Co_HandleGameEnd() {
    // Only a player who forfeits has ended the match before this.
    const bool forfeited = std::exchange(m_GameplayData.m_GameEnded, true);
    for (const auto& team : m_Teams) team->ResetPlayersJobs();
    Celebrate(*m_Teams[ResultByScore() == 0 ? 0 : 1]);
    m_GameState = GameStates::MatchEnd;
    // Has to come before the end screen opens, because a lost connection rewrites m_GameEndResult
    // in there.
    if (m_GameplayData.IsOnline() && m_GameplayData.m_IsClanMatch) SettleClanMatch(forfeited);

    ShowJoystick(false);
    // The end may have cut short a kick-off or goal sequence, whose own RemoveUI is then never
    // reached.
    for (const char* screen : {kHud, kKickOffBanner, kGoalBanner}) UISystem::RemoveUI(screen);
    SoundGallery::PlaySound("whistle-end");
    co_await Seconds(kBreather);

    // From here AwaitsWordOfSideZero returns false, so the result no longer changes under the open
    // end screen.
    m_Settled = true;
    UISystem::ShowUI("SoccerEndUI");
}

void SoccerGameControl::SettleClanMatch(bool forfeited) {
    RozedePlayerData& clan = m_RozedePlayerData;
    const auto opponent = std::ranges::find(clan.m_OpponentMemberIds, m_OpponentData.m_PlayerID);
    if (opponent != clan.m_OpponentMemberIds.end()) {
        // The two lists run in parallel: a member's index in one is his index in the other. This
        // is saved before the forfeit check, so the player who forfeits has the meeting marked
        // too.
        clan.m_PlayedWithMember[opponent - clan.m_OpponentMemberIds.begin()] = true;
        clan.SaveData();
    }
    // The phone that stayed reports a forfeit.
    if (forfeited) return;

    const auto report = [this](bool firstClanWon) {
        // The first clan's points always come first: 3 and 1 if it won, 1 and 3 if it lost.
        m_OnClanMatchScore.Raise(firstClanWon ? kClanWinPoints : kClanLossPoints,
                                 firstClanWon ? kClanLossPoints : kClanWinPoints);
    };
    const bool firstClan = clan.m_FightTeamNum == 0;
    // After a lost connection the phone that is left reports a win for its own clan, whichever
    // that is. Otherwise only the first clan's phone reports, so that the two phones don't raise
    // the same match twice.
    if (std::exchange(m_GameplayData.m_LostConnection, false)) {
        m_GameplayData.m_GameEndResult = m_GameplayData.m_MyTeam;
        report(firstClan);
    } else if (firstClan && ResultByScore() == GameplayData::kDraw) {
        m_OnClanMatchScore.Raise(kClanDrawPoints, kClanDrawPoints);
    } else if (firstClan) {
        report(ResultByScore() == m_GameplayData.m_MyTeam);
    }
}

void SoccerGameControl::PauseGame() {
    // A second call while paused stops here, so the pause screen isn't opened twice.
    if (std::exchange(Pause, true)) return;
    SetTimeScale(0);
    ShowHud(false);
    UISystem::ShowUI("PauseUI");
}

void SoccerGameControl::ResumeGame() {
    ShowHud(true);
    Pause = false;
    SetTimeScale(1);
}

void SoccerGameControl::StopPlay() {
    ShowJoystick(false);
    LockGoals(true);
    for (const auto& team : m_Teams) team->DisableControls();
    Ball& ball = *Ball::m_Main;
    // The ball rolls on at a fifth of its speed, 20 becoming 4, and doesn't stop dead.
    ball.m_Body->SetVelocity(ball.m_Body->Velocity() * kDeadBallSpeedShare);
    ball.Release();
}

void SoccerGameControl::StartPlay() {
    // This lets OnFrame count time again, so whatever the new spell needs, such as the period's
    // length, must be set before the call.
    m_GameState = GameStates::Match;
    ShowJoystick(true);
    LockGoals(false);
    for (const auto& team : m_Teams) team->EnableControls();
    SoundGallery::PlaySound("whistle");
}

void SoccerGameControl::LineUp() {
    Ball::m_Main->PlaceOnCentreSpot();
    for (const auto& team : m_Teams) team->ResetPlayers();
}

void SoccerGameControl::LockGoals(bool locked) {
    for (const auto& goal : m_Goals) goal->m_LockGoal = locked;
}

}  // namespace pelmora
