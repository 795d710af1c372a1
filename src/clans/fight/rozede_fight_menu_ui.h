#pragma once

#include <array>

#include "clans/fight/clan_memeber_panel.h"
#include "data/rozede_player_data.h"

namespace pelmora {

inline constexpr const char* kClanFightScreen = "RozedeFightMainUI";

/// The clan fight: the search for a rival clan, the two clans with their points, the next match, and the reward.
class RozedeFightMenuUI final : public Component {
public:
    static inline Handle<RozedeFightMenuUI> m_Main;

    enum Outcome { kWin, kDraw, kLoss };

    Handle<Object> m_WaitingPanel, m_PairingPanel, m_InvitedPanel, m_FightEndPanel, m_FightTimePanel;
    Handle<Object> m_SearchButton, m_NextMatchButton, m_NextMatchLoading;
    Handle<Label> m_InvitingClanNmae, m_FightTimeText, m_HintText, m_RewardText;
    // The own clan first, then the opponent.
    std::array<Handle<ClanMemeberPanel>, 2> m_ClanPanels;
    std::array<Handle<Label>, 2> m_ResultScores;
    std::array<Handle<Image>, 2> m_ResultBanners;
    /// By Outcome.
    std::array<Handle<Object>, 3> m_FightEndTexts;

    void BtnFindGroup();
    void BtnStopSearch();
    void InviteClan();
    void BtnAcceptInvite();
    void BtnDeclineInvite() { m_InvitedPanel->SetActive(false); }
    void BtnNextMatch();
    void BtnExit();
    void BtnGetReward();

    // For the lobby.
    void HandleRecieveInvite() { m_InvitedPanel->SetActive(true); }
    void HandleSearchEnded();
    /// Draws the fight as the clan cache has it.
    void ShowFight();

    void HandleSetOpponent();
    void UpdateMyClan() { m_ClanPanels[0]->UpdateMembers(); }
    void UpdateRemainingTime();

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Co_FindGroup();
    void ShowOpponent(bool shown);
    void ShowResult();
    void Leave();

    bool IsOver() const { return m_RozedePlayerData.m_InFight && m_RozedePlayerData.m_FightEnded; }
    bool HasMatchLeft() const;
    Outcome Result() const;
    const char* HintId() const;

    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
    /// A search made from this screen has found a clan.
    bool m_HasCandidate = false;
};

void BuildRozedeFightMenuUI(Object& root);

}  // namespace pelmora
