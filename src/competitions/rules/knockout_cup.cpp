/*
 * Plays the eight-side cups: draws the first round, pairs the player with his opponent, and fills
 * the next round after a match. The three cups differ in how they draw teams and which they
 * accept. m_Level counts the rounds the player has come through, so it is also the index of the
 * round to play, until it reaches 3 and the cup is won. Loading rebuilds the player's path
 * backwards, because his mark on the entries is not saved.
 */
#include "competitions/rules/knockout_cup.h"

#include <algorithm>

#include "engine/core/random.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kFirstAsianKit = 19, kAsianSides = 9, kAsianFootballers = 10;
constexpr int kFirstEuropeanKit = 33;

// Gives the size of the round if no entry is marked as the player's, so callers that index with it
// need a round he is in.
int PlayerEntryOf(const LeagueTeams& round) {
    return static_cast<int>(std::ranges::find(round, true, &LeagueTeamData::m_PlayerTeam) - round.begin());
}

}  // namespace

KnockoutCup::KnockoutCup(MatchModes type, std::string title, std::string logo, bool GameplayData::*returnFlag)
    : LeagueControl(type, std::move(title), std::move(logo)), m_ReturnFlag(returnFlag) {
    m_InitTeamCount = kTeamCount;
}

void KnockoutCup::CreateLeague() {
    LeagueControl::CreateLeague();
    DrawTeams();
    // Looked up after the draw, since a draw may shuffle the entries.
    m_PlayerTeamInList = PlayerEntryOf(m_Teams1);
}

void KnockoutCup::DrawLowestTeams(int playerTeam) {
    // Collects eight numbers, skipping the worn kit, and then gives the first place to the player.
    // With kit 3 the list is 0, 1, 2, 4, 5, 6, 7, 8, and the player takes the place of 0.
    for (int team = 0; std::ssize(m_Teams1) < kTeamCount; ++team) {
        if (team != m_DataStorage.m_KitNumber) m_Teams1.push_back({.m_TeamNum = team});
    }
    m_Teams1.front() = {.m_TeamNum = playerTeam, .m_PlayerTeam = true};
    for (LeagueTeamData& team : m_Teams1) std::swap(team, m_Teams1[RandomInt(0, kTeamCount)]);
}

void KnockoutCup::CalculateNextMatch() {
    if (IsWon()) return;
    const LeagueTeams& round = Round(m_Level);
    const int entry = PlayerEntryOf(round);
    m_TeamData1 = round.at(entry);
    // Ties are neighbouring pairs: entry 4 meets 5, and entry 5 meets 4.
    m_TeamData2 = round.at(entry % 2 == 0 ? entry + 1 : entry - 1);
}

void KnockoutCup::CalculateNextLevel() {
    // There is no round before level 0 and none to fill after the final, where Round(3) would be
    // out of range.
    if (m_Level == 0 || IsWon()) return;
    const LeagueTeams& played = Round(m_Level - 1);
    const int player = PlayerEntryOf(played);
    LeagueTeams& next = Round(m_Level);
    // LoadData leaves blank entries in rounds not yet reached; without this the winners would be
    // added behind them.
    next.clear();
    for (int tie = 0; tie < std::ssize(played) / 2; ++tie) {
        // With the player at entry 5, tie 2 passes on entry 5 and he becomes entry 2 of the next
        // round. Tie 0 tosses between entries 0 and 1.
        next.push_back(played[tie == player / 2 ? player : 2 * tie + RandomInt(0, 2)]);
    }
    m_PlayerTeamInList = player / 2;
}

void KnockoutCup::HandleMatchEnd(MatchScores scores) {
    m_PlayerEliminated = scores[0] < scores[1];
    if (m_PlayerEliminated) {
        UISystem::ShowUI("AsianCupEliminateUI");
        UISystem::RemoveUI("MatchEndMenuUI");
        m_GameplayData.*m_ReturnFlag = true;
        SaveData();
    } else {
        ++m_Level;
        // Needs the raised m_Level: it reads the round before that level and fills the round at
        // it.
        CalculateNextLevel();
    }
    m_DataStorage.SaveData();
}

// Only the player's latest entry is saved; his earlier ones are those of his team in the ties that led there.
bool KnockoutCup::RestoreRun() {
    if (!InList(m_PlayerTeamID, m_Contents.m_Kits)) return false;
    int entry = m_PlayerTeamInList;
    // A won cup has level 3, but its last round is 2. From entry 1 of the final the search goes to
    // entries 2 and 3 of the semi-final, then to the pair that fed the one found. Rounds beyond
    // m_Level are still blank and are not checked.
    for (int level = std::min(m_Level, kRounds - 1); level >= 0; --level) {
        LeagueTeams& round = Round(level);
        if (!InList(entry, round)) return false;
        round[entry].m_PlayerTeam = true;
        if (!AreValidTeams(round)) return false;
        if (level == 0) break;
        // A side reaches a round only from its tie in the one before.
        const LeagueTeams& earlier = Round(level - 1);
        const int team = round[entry].m_TeamNum;
        if (earlier[2 * entry].m_TeamNum == team) {
            entry = 2 * entry;
        } else if (earlier[2 * entry + 1].m_TeamNum == team) {
            entry = 2 * entry + 1;
        } else {
            return false;
        }
    }
    return true;
}

LeagueControl_OfflineCup::LeagueControl_OfflineCup()
    : KnockoutCup(MatchModes::OfflineCup, "OfflineCup", "competitions/offline-cup",
                  &GameplayData::m_PlayerOfflineCupMatch) {
    m_UnlockByVideo = &DataStorage::m_UnlockCupByVideo;
    m_UnlockForEver = &DataStorage::m_UnlockCupForEver;
}

AsiaCupControl_OfflineCup::AsiaCupControl_OfflineCup()
    : KnockoutCup(MatchModes::AsiaCup, "AsiaCup", "competitions/asia-cup", &GameplayData::m_PlayerAsiaCupMatch) {
    m_UnlockByVideo = &DataStorage::m_UnlockAsiaCupByVideo;
    m_UnlockForEver = &DataStorage::m_UnlockAsiaCupForEver;
    // Team numbers in this cup are places in this list, so team 0 has kit 19 and team 8 has kit
    // 27.
    for (int team = 0; team < kAsianSides; ++team) m_MainTeams.push_back(kFirstAsianKit + team);
    m_LastNation.m_TitleFarsi = "تایلند";
    m_LastNation.m_TitleEnglish = "Thailand";
    m_LastNation.m_Icon = FindPicture("crests/thailand");
}

const item::Kit& AsiaCupControl_OfflineCup::KitOf(const LeagueTeamData& team) const {
    return team.m_TeamNum == kAsianSides - 1 ? m_LastNation : KnockoutCup::KitOf(team);
}

void AsiaCupControl_OfflineCup::DrawTeams() {
    // This is a kit number, whereas the 0 passed next is the team number for that same kit.
    m_PlayerTeamID = kFirstAsianKit;
    DrawLowestTeams(0);
    for (LeagueTeamData& team : m_Teams1) {
        if (team.m_PlayerTeam) continue;
        // Gives every rival its own line-up, drawn from footballers 0 to 9; one may be drawn
        // twice.
        for (int& footballer : team.m_Players.emplace()) footballer = RandomInt(0, kAsianFootballers);
    }
}

LeagueControl_EuroCup::LeagueControl_EuroCup()
    : KnockoutCup(MatchModes::EuroCup, "EuroCup", "competitions/euro-cup", &GameplayData::m_PlayerEuroCupMatch) {
    m_UnlockByVideo = &DataStorage::m_UnlockEuroCupByVideo;
}

void LeagueControl_EuroCup::DrawTeams() {
    m_Teams1.push_back({.m_TeamNum = m_PlayerTeamID, .m_PlayerTeam = true});
    while (std::ssize(m_Teams1) < kTeamCount) {
        // kNations holds kits 33 to 56 without a gap, so a random offset reaches all of them.
        // Numbers already drawn are thrown again, the player's included.
        const int nation = kFirstEuropeanKit + RandomInt(0, std::ssize(kNations));
        if (std::ranges::count(m_Teams1, nation, &LeagueTeamData::m_TeamNum) == 0) {
            m_Teams1.push_back({.m_TeamNum = nation});
        }
    }
}

bool LeagueControl_EuroCup::IsValidTeam(const LeagueTeamData& team) const {
    // The player's own side may wear any kit in the catalogue, because BtnEuroCupTeam can fall
    // back on the kit he wears.
    return team.m_PlayerTeam ? KnockoutCup::IsValidTeam(team) : std::ranges::count(kNations, team.m_TeamNum) > 0;
}

}  // namespace pelmora
