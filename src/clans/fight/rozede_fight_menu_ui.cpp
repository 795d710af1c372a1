/*
 * Runs the clan fight screen from the search for a rival through the matches to the reward.
 * ShowFight redraws panels and buttons from the clan cache and m_HasCandidate, so it has to follow
 * a change to either, while OnFrame keeps the points, the spinner and the hint current. Searching,
 * inviting and matching are passed on to the lobby. Both the exit button and a collected reward
 * end in Leave.
 */
#include "clans/fight/rozede_fight_menu_ui.h"

#include <algorithm>

#include "clans/clan_look.h"
#include "clans/web/db_clan_php.h"
#include "data/data_storage.h"
#include "data/sound_gallery.h"
#include "engine/storage/preferences.h"
#include "engine/text/unicode.h"
#include "online/client_control.h"
#include "online/lobby/rozede_lobby.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kFightHalfHours = 48, kHalfHourMinutes = 30;
constexpr Color kLastHour{1, 0, 0, 1};
/// By Outcome.
constexpr std::array kRewardCoins{100, 50, 25};

RozedeLobby& Lobby() {
    return *RozedeLobby::m_Main;
}

}  // namespace

void RozedeFightMenuUI::OnFirstFrame() {
    // A panel takes itself for the player's clan by default, so this must come before ShowFight
    // draws the members.
    m_ClanPanels[1]->m_PlayerClan = false;
    Lobby().StartConnection();
    ShowFight();
}

void RozedeFightMenuUI::OnFrame() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    m_ClanPanels[0]->m_ScoreText->SetNumber(clan.m_InFight ? clan.m_TeamScore : 0);
    m_ClanPanels[1]->m_ScoreText->SetNumber(clan.m_InFight ? clan.m_OpponentScore : 0);
    m_NextMatchLoading->SetActive(Lobby().m_State == RozedeLobby::kFindingMatch);
    m_HintText->SetText(Localize(HintId()));
}

void RozedeFightMenuUI::ShowFight() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    UpdateMyClan();
    // In a fight the rival stays until the fight is over; outside one it appears only after a
    // search has found a candidate.
    ShowOpponent(clan.m_InFight ? !IsOver() : m_HasCandidate);
    m_FightTimePanel->SetActive(clan.m_InFight && !IsOver());
    UpdateRemainingTime();
    // Reads the waiting panel's state, so that panel must be switched before ShowFight is called.
    m_SearchButton->SetActive(clan.m_CreatedGroup && !clan.m_InFight && !m_WaitingPanel->IsActive());
    m_NextMatchButton->SetActive(clan.m_InFight && !IsOver() && !clan.m_GotReward && HasMatchLeft());
    m_FightEndPanel->SetActive(IsOver() && !clan.m_GotReward);
    ShowResult();
}

void RozedeFightMenuUI::ShowOpponent(bool shown) {
    ClanMemeberPanel& opponent = *m_ClanPanels[1];
    opponent.SetActive(shown);
    opponent.m_BtnInvite->SetActive(!m_RozedePlayerData.m_InFight);
    opponent.UpdateMembers();
}

void RozedeFightMenuUI::ShowResult() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    m_ResultScores[0]->SetNumber(clan.m_TeamScore);
    m_ResultScores[1]->SetNumber(clan.m_OpponentScore);
    m_ResultBanners[0]->picture = BannerOf(clan.m_GroupID);
    m_ResultBanners[1]->picture = BannerOf(clan.m_OppGroupID);
    for (const Outcome outcome : {kWin, kDraw, kLoss}) m_FightEndTexts[outcome]->SetActive(outcome == Result());
    m_RewardText->SetNumber(kRewardCoins[Result()]);
}

void RozedeFightMenuUI::UpdateRemainingTime() {
    // m_FightTimeCount counts the half hours gone out of 48, which is one day. At 45, three are
    // left and the text says 1 hour; at 47 it says 30 minutes in red. Past 48 it stays at 0
    // minutes.
    const int halfHours = std::max(kFightHalfHours - m_RozedePlayerData.m_FightTimeCount, 0);
    const int hours = halfHours / 2;
    const std::string text =
        hours > 0 ? Localize("clans.hours-left", hours) : Localize("clans.minutes-left", halfHours * kHalfHourMinutes);
    m_FightTimeText->SetText(ShapeRightToLeft(text));
    m_FightTimeText->color = hours > 0 ? kWhite : kLastHour;
}

bool RozedeFightMenuUI::HasMatchLeft() const {
    const RozedePlayerData& clan = m_RozedePlayerData;
    for (int slot = 0; slot < kClanSize; ++slot) {
        // An empty place has nobody to play, so it never counts as a match left.
        if (!clan.m_OpponentMemberIds[slot].empty() && !clan.m_PlayedWithMember[slot]) return true;
    }
    return false;
}

RozedeFightMenuUI::Outcome RozedeFightMenuUI::Result() const {
    const int lead = m_RozedePlayerData.m_TeamScore - m_RozedePlayerData.m_OpponentScore;
    if (lead == 0) return kDraw;
    return lead > 0 ? kWin : kLoss;
}

const char* RozedeFightMenuUI::HintId() const {
    // A finished fight still has m_InFight set, so this test must come before the next one.
    if (IsOver()) return "clans.hint-over";
    if (m_RozedePlayerData.m_InFight) return HasMatchLeft() ? "clans.hint-play" : "clans.hint-played";
    if (Lobby().m_State == RozedeLobby::kSentInvite) return "clans.hint-invited";
    if (m_HasCandidate) return "clans.hint-invite";
    return m_RozedePlayerData.m_CreatedGroup ? "clans.hint-search" : "clans.hint-wait";
}

void RozedeFightMenuUI::BtnFindGroup() {
    Run(Co_FindGroup());
}

// Waits frame by frame until the lobby has a clan and the web client has its data. It has no time
// limit of its own; HandleSearchEnded is what cuts it short.
Routine RozedeFightMenuUI::Co_FindGroup() {
    m_HasCandidate = false;
    m_WaitingPanel->SetActive(true);
    ShowFight();
    Lobby().StartClanSearch();
    while (!Lobby().m_FoundClan || !DBClanPHP::m_Main->m_GotData) co_await NextFrame();
    HandleSetOpponent();
}

void RozedeFightMenuUI::HandleSetOpponent() {
    m_HasCandidate = true;
    m_WaitingPanel->SetActive(false);
    ShowFight();
}

void RozedeFightMenuUI::BtnStopSearch() {
    Lobby().StopClanSearch();
}

void RozedeFightMenuUI::HandleSearchEnded() {
    // Ends the wait in Co_FindGroup, which could otherwise still bring up a candidate after the
    // search was over.
    StopRoutines();
    m_WaitingPanel->SetActive(false);
    ShowFight();
}

void RozedeFightMenuUI::InviteClan() {
    if (Lobby().m_FoundClan) Lobby().SendClanInvite();
}

void RozedeFightMenuUI::BtnAcceptInvite() {
    Lobby().SendAcceptInvite("");
    m_InvitedPanel->SetActive(false);
}

void RozedeFightMenuUI::BtnNextMatch() {
    Lobby().CheckForNextMatch();
}

void RozedeFightMenuUI::BtnExit() {
    Leave();
    SoundGallery::PlaySound("pop1");
}

// The server keeps the card that a connection began with, and that of a finished fight would bar the next one.
void RozedeFightMenuUI::Leave() {
    Lobby().StopClanSearch();
    ClientControl::Current->CloseConnection(true);
    UISystem::RemoveUI(Owner());
    UISystem::ShowUI("MainMenuUI");
}

void RozedeFightMenuUI::BtnGetReward() {
    RozedePlayerData& clan = m_RozedePlayerData;
    // The exchange sets the flag and returns its old value, so a second tap turns back here,
    // before another request or payment.
    if (std::exchange(clan.m_GotReward, true)) return;
    DBClanPHP::m_Main->GetReward();
    // The outcome is the index: a lead pays 100, a tie such as 7 to 7 pays 50, and a defeat pays
    // 25.
    const int coins = kRewardCoins[Result()];
    {
        // The flag and the coins land together, so no kill can take the reward or pay it twice.
        const Preferences::Together together(Shared<Preferences>());
        clan.m_PlayedWithMember = {};
        clan.SaveData();
        DataStorage& storage = Shared<DataStorage>();
        storage.Coin += coins;
        storage.SaveData();
    }
    UISystem::ShowCoinReward(coins);
    Leave();
}

}  // namespace pelmora
