/*
 * Drives the display during play and the buttons on it. OnCreate makes the choices that OnFrame
 * leaves alone, such as pause or exit; OnFrame then reads footballer, sides, clock and power slots
 * afresh from the match and the stored choices. Power banners run apart from this as a coroutine,
 * and confirming the exit forfeits the match and leaves.
 */
#include "match/screens/soccer_in_game_ui.h"

#include "data/scene_names.h"
#include "data/sound_gallery.h"
#include "engine/scene/scene.h"
#include "match/match_peer.h"
#include "match/powers/powers_control.h"
#include "match/screens/leaving.h"
#include "match/soccer_game_control.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr float kLastSeconds = 10, kPulseDepth = 0.1f, kPulseRate = 10;
constexpr Color kAlarm{1, 0, 0, 1}, kSpentPower{0.6f, 0.6f, 0.6f, 0.4f};
constexpr std::array<float, power::kCount> kPowerBannerSeconds{2, 4, 8};

SoccerGameControl& Match() {
    return *SoccerGameControl::m_Main;
}

}  // namespace

void SoccerInGameUI::OnCreate() {
    Current = this;
    const GameModes mode = m_GameplayData.m_GameMode;
    // Outside the tutorial, a mode such as Multiplayer gets the exit button, which asks before
    // forfeiting, instead of a pause.
    const bool canPause = mode == GameModes::Singleplayer || mode == GameModes::None || m_GameplayData.m_TutorialMod;
    m_BtnPause->SetActive(canPause);
    m_BtnExit->SetActive(!canPause);
    for (const auto& panel : {m_ExitMessage, m_CurrentPowerPanel, m_ExtraTimePanel}) panel->SetActive(false);
    for (const int half : {0, 1}) {
        m_HalfTimeTexts[half]->SetActive(mode == GameModes::Singleplayer && Match().m_MatchHalfTimeNum == half);
    }
}

void SoccerInGameUI::OnFrame() {
    ShowFootballer();
    ShowSides();
    ShowClock();
    ShowPowerSlots();
}

void SoccerInGameUI::ShowFootballer() const {
    const SoccerPlayer& footballer = Match().OwnTeam().ControlledPlayer();
    // While the controlled footballer is not under touch control, the last one shown stays.
    if (footballer.m_ControlType != ControlType::Touch) return;
    m_TeamPlayerImages[0]->picture = footballer.m_PlayerData->m_Icon;
    m_TeamPlayerNames[0]->SetText(TitleOf(*footballer.m_PlayerData));
}

void SoccerInGameUI::ShowSides() const {
    const bool showsCrests = m_GameplayData.m_MatchMode == MatchModes::EuroCup;
    for (const int place : {0, 1}) {
        // In half 0 place and side agree; afterwards place 0 shows side 1 and place 1 shows side
        // 0. Picture, plate colour and score are all looked up by side, so they move together.
        const int side = Match().m_MatchHalfTimeNum == 0 ? place : 1 - place;
        m_PlayerImages[place]->picture = showsCrests ? Match().m_Teams[side]->m_KitData->m_Icon : AvatarOf(side);
        m_SideTiles[place]->picture = m_SidePlates[side];
        m_ScoreTexts[place]->SetNumber(ScoreOf(side));
    }
}

void SoccerInGameUI::ShowClock() const {
    const float remaining = Match().m_MatchMaxTime - Match().m_MatchTime;
    // The cast cuts off the fraction: 9.7 s left reads 9.
    m_GameTime->SetNumber(static_cast<int>(remaining));
    if (remaining > kLastSeconds) return;
    m_GameTime->color = kAlarm;
    // Swings between 0.9 and 1.1 of full size.
    m_GameTime->Owner().scale = Vec3(1 + kPulseDepth * std::sin(kPulseRate * GameTime()));
}

void SoccerInGameUI::ShowPowerSlots() const {
    const auto& chosen = m_DataStorage.PowerNums;
    m_PowerPanelBackImg->SetActive(chosen[0] != power::kNone || chosen[1] != power::kNone);
    // The power widgets come in arrays of two, so PowerNums must not have more slots.
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        m_PowerButtons[slot]->SetActive(chosen[slot] != power::kNone);
        if (chosen[slot] == power::kNone) continue;
        m_PowerImages[slot]->picture = m_Contents.m_Powers.at(chosen[slot]).m_Icon;
        const bool spent = !PowersControl::m_Main->CanUseSlot(static_cast<int>(slot));
        m_PowerImages[slot]->color = m_PowerButtonBacks[slot]->color = spent ? kSpentPower : kWhite;
    }
}

Routine SoccerInGameUI::Co_ShowPower(int num) {
    if (InList(num, m_Contents.m_Powers)) {
        m_CurrentPowerImage->picture = m_Contents.m_Powers[num].m_Icon;
        m_CurrentPowerTitle->SetText(TitleOf(m_Contents.m_Powers[num]));
        m_CurrentPowerPanel->SetActive(true);
        if (num == power::kClockBack) m_ExtraTimePanel->SetActive(true);
        // num also indexes this array, so m_Powers must not list more than power::kCount powers.
        co_await Seconds(kPowerBannerSeconds[num]);
    }
    // Reached at once when num is not in the list, which then just hides both panels.
    m_ExtraTimePanel->SetActive(false);
    m_CurrentPowerPanel->SetActive(false);
}

void SoccerInGameUI::BtnPause() {
    Match().PauseGame();
    SoundGallery::PlaySound("button32");
}

void SoccerInGameUI::BtnExit() {
    m_ExitMessage->SetActive(true);
    SoundGallery::PlaySound("button32");
}

void SoccerInGameUI::Btn_ExitGameNo() {
    if (m_GameplayData.m_GameEnded) return;
    m_ExitMessage->SetActive(false);
    SoundGallery::PlaySound("pop4");
}

void SoccerInGameUI::Btn_ExitGameYes() {
    // Latches m_GameEnded, so neither a second tap nor a match already over leads to another
    // forfeit.
    if (std::exchange(m_GameplayData.m_GameEnded, true)) return;
    // The player who leaves loses: with m_MyTeam 0 the winner is 1, and the peer is sent "eg%1".
    // Through m_GameEndResult, OutcomeOf also counts an online match as lost whatever the score.
    const int winner = 1 - m_GameplayData.m_MyTeam;
    m_GameplayData.m_GameEndResult = winner;
    // An online clan match goes through HandleGameEnd; any other sends the peer a message, if
    // there is a peer.
    if (m_GameplayData.IsOnline() && m_GameplayData.m_IsClanMatch) {
        Match().HandleGameEnd();
    } else if (auto* peer = MatchPeer::Online()) {
        peer->SendGameMessage(fmt::format("eg%{}", winner));
    }
    Match().Abandon();
    Match().m_OnHangUp.Raise();
    LeaveMatch(InterstitialIsDue(), LoadMainMenuScene);
    ChargeLeavingFee();
    SoundGallery::PlaySound("pop4");
}

void SoccerInGameUI::BtnPower(int slot) {
    PowersControl::m_Main->UseSlotPower(slot);
}

void SoccerInGameUI::BtnTestWin() {
    Match().EndPeriodWith(2, 0);
}

void SoccerInGameUI::BtnTestLose() {
    Match().EndPeriodWith(0, 2);
}

void SoccerInGameUI::LoadMainMenuScene() {
    LoadScene(kMenuScene);
}

}  // namespace pelmora
