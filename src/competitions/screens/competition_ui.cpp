/*
 * Drives the page that a league and a cup have in common. On the first frame it makes sure that a
 * run exists, works out the next pairing and then draws; the derived screens supply the standings,
 * the sides and the words for a loss. The buttons lead into a match, cash the run in, give it up
 * or just leave.
 */
#include "competitions/screens/competition_ui.h"

#include "data/sound_gallery.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {

void OpenCompetition(LeagueControl& competition) {
    if (!competition.m_HaveSavedData) competition.Start();
    UISystem::ShowOnly(competition.ScreenName());
}

std::string RoundName(const LeagueControl& competition) {
    // m_Level counts from zero, so a new league of five rounds reads as week 1 of 5.
    if (competition.m_TableOnly) return Localize("league.week", competition.m_Level + 1, competition.RoundCount());
    return Localize(fmt::format("cup.round-{}", competition.m_Level));
}

void CompetitionUI::OnFirstFrame() {
    LeagueControl& competition = Competition();
    if (!competition.m_HaveSavedData) competition.Start();
    // Fills m_TeamData1 and m_TeamData2, which UpdateGraph and NextOpponent read.
    competition.CalculateNextMatch();
    UpdateGraph();
}

void CompetitionUI::UpdateGraph() {
    const LeagueControl& competition = Competition();
    const bool running = !competition.IsOver(), won = competition.IsWon(), lost = !running && !won;
    m_PairingPanel->SetActive(running);
    NextMatchBtn->SetActive(running);
    GetRewardPanel->SetActive(won);
    GetRewardBtn->SetActive(won);
    LostPanel->SetActive(lost);
    // Hidden after a win, since starting over ends the run with 0 coins and would forfeit the
    // prize.
    NewLeagueButton->SetActive(!won);
    ShowStandings();

    if (lost) m_LostText->SetText(DescribeLoss());
    // Once the run is over there is no next match to describe, and its panel is hidden.
    if (!running) return;
    m_RoundText->SetText(RoundName(competition));
    for (const int side : {0, 1}) {
        const item::Kit& kit = competition.KitOf(side == 0 ? competition.m_TeamData1 : competition.m_TeamData2);
        TeamLogos[side]->picture = kit.m_Icon;
        TeamNames[side]->SetText(TitleOf(kit));
    }
}

void CompetitionUI::BtnNext() {
    FieldOwnSide();
    SetUpComputerMatch(Competition().m_LeagueType, NextOpponent());
    auto& match = Shared<GameplayData>();
    match.m_FieldNum = m_DataStorage.m_FieldNumber;
    match.m_BallNum = m_DataStorage.m_BallNumber;
    LeaveFor("OfflineMatchUI");
    SoundGallery::PlaySound("pop1");
}

void CompetitionUI::BtnReward() {
    // End closes the run, so a second tap while the page is still up pays nothing.
    if (!Competition().m_HaveSavedData || !Competition().IsWon()) return;
    Competition().End(LeagueControl::kPrizeCoins);
    UISystem::ShowCoinReward(LeagueControl::kPrizeCoins);
    LeaveFor("MainMenuUI");
}

void CompetitionUI::BtnResetCup() {
    Competition().End(0);
    BtnBack();
}

void CompetitionUI::BtnBack() {
    SoundGallery::PlaySound("Click");
    LeaveFor("MainMenuUI");
}

void CompetitionUI::LeaveFor(std::string_view screen) {
    UISystem::ShowUI(screen);
    UISystem::RemoveUI(Owner());
}

}  // namespace pelmora
