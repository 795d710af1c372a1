#pragma once

#include "competitions/rules/league_collection.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// The five competitions, each with how it stands, and the team picks that start three of them.
class LeaguesUI final : public Component {
public:
    struct Card {
        const LeagueControl* competition;
        Handle<Label> state;
        Handle<Object> lock;
    };

    std::vector<Card> m_Cards;
    Handle<Object> m_UnlockCupPanel, m_IranLeagueTeamPanel, m_EnglishLeagueTeamPanel, m_EuroCupTeamPanel;
    LeagueCollection& m_Competitions = Shared<LeagueCollection>();

    void BtnOfflineCup();
    void BtnAsiaCup();
    void BtnIranCup() { ResumeOrPick(m_Competitions.m_IranCup, *m_IranLeagueTeamPanel); }
    void BtnEnglishCup() { ResumeOrPick(m_Competitions.m_EnglishCup, *m_EnglishLeagueTeamPanel); }
    void BtnEuroCup() { ResumeOrPick(m_Competitions.m_EuroCup, *m_EuroCupTeamPanel); }
    void BtnBack();

    void StartIranCup() { m_IranLeagueTeamPanel->SetActive(true); }
    void StartEnglishCup() { m_EnglishLeagueTeamPanel->SetActive(true); }
    void BtnIranTeam(int team) { StartLeague(m_Competitions.m_IranCup, team); }
    void BtnEnglishTeam(int team) { StartLeague(m_Competitions.m_EnglishCup, team); }
    void BtnEuroCupTeam(int pick);
    void BtnCloseTeamPanel();

private:
    void OnFirstFrame() override { ShowStates(); }
    /// A cup can be unlocked while the cards are on show.
    void OnLateFrame() override { ShowStates(); }

    void ShowStates();
    static void ResumeOrPick(LeagueControl& competition, Object& teamPanel);
    static void StartLeague(RoundRobinLeague& league, int team);
};

void BuildLeaguesUI(Object& root);

}  // namespace pelmora
