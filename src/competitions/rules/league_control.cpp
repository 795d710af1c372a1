/*
 * Carries what leagues and cups share: starting, saving, loading, taking a result and ending.
 * Start has the derived class set up a run and saves it; TakeResult passes the score to
 * HandleMatchEnd, counts a trophy if that won the title, and saves. One field list serves both
 * writing and reading, so the two use the same keys.
 */
#include "competitions/rules/league_control.h"

#include <algorithm>

#include "data/saved_fields.h"

namespace pelmora {

LeagueControl::LeagueControl(MatchModes type, std::string title, std::string logo)
    : m_LeagueType(type), m_LeagueLogo(std::move(logo)), m_LeagueTitle(std::move(title)) {}

// Visits the fields with a writer or a reader. The title goes before each name, as in
// OfflineCup_Level, which keeps the competitions apart; changing a title or a name would lose
// touch with saved runs.
template <class Fields>
void LeagueControl::ListFields(Fields fields) {
    const auto field = [&](std::string_view name, auto& value) {
        fields.Field(fmt::format("{}_{}", m_LeagueTitle, name), value);
    };
    const auto column = [&](std::string_view prefix, LeagueTeams& teams, int LeagueTeamData::*member) {
        // Runs over the entries the list has now, so a reader needs lists that have been sized
        // beforehand.
        for (int i = 0; i < std::ssize(teams); ++i) field(EntryKey(prefix, i), teams[i].*member);
    };
    field("HaveSavedData", m_HaveSavedData);
    field("Level", m_Level);
    field("PlayerTeamID", m_PlayerTeamID);
    field("PlayerTeamScore", m_PlayerTeamScore);
    field("PlayerTeamInList", m_PlayerTeamInList);
    field("Winner", m_Winner);
    column("Teams1-", m_Teams1, &LeagueTeamData::m_TeamNum);
    column("Scores-", m_Teams1, &LeagueTeamData::m_Score);
    column("Wins-", m_Teams1, &LeagueTeamData::m_Wins);
    column("Goals-", m_Teams1, &LeagueTeamData::m_Goals);
    if (m_TableOnly) return;
    column("Teams2-", m_Teams2, &LeagueTeamData::m_TeamNum);
    column("Teams3-", m_Teams3, &LeagueTeamData::m_TeamNum);
    column("Teams4-", m_Teams4, &LeagueTeamData::m_TeamNum);
    column("Teams5-", m_Teams5, &LeagueTeamData::m_TeamNum);
}

void LeagueControl::SaveData() {
    ListFields(FieldWriter());
    Shared<Preferences>().Commit();
}

void LeagueControl::SaveWithProgress() {
    ListFields(FieldWriter());
    m_DataStorage.SaveData();
}

void LeagueControl::LoadData() {
    // Sizes the lists before the fields are read into them: a cup of 8 gets 8, 4 and 2 entries,
    // while a table league gets its first list alone.
    m_Teams1.assign(m_InitTeamCount, {});
    m_Teams2.assign(m_TableOnly ? 0 : m_Teams1.size() / 2, {});
    m_Teams3.assign(m_Teams2.size() / 2, {});
    m_Teams4.clear();
    ListFields(FieldReader());
    m_Teams4.resize(m_Teams3.size() / 2);

    // The level is checked before RestoreRun(), which uses it to choose a round. A save that fails
    // is reset below to a run not started.
    if (m_HaveSavedData && m_Level >= 0 && m_Level <= RoundCount() && RestoreRun()) return;
    if (m_HaveSavedData) Log("The saved {} has a number that is out of range; it reads as not started", m_LeagueTitle);
    m_HaveSavedData = m_PlayerEliminated = false;
    m_Level = m_PlayerTeamID = m_PlayerTeamInList = 0;
}

void LeagueControl::CreateLeague() {
    // m_PlayerTeamID is left alone, as callers may set it before Start().
    m_Week = m_Level = m_Winner = m_PlayerTeamScore = m_PlayerTeamInList = 0;
    m_HaveSavedData = true;
    m_PlayerEliminated = false;
    for (LeagueTeams* teams : {&m_Teams1, &m_Teams2, &m_Teams3, &m_Teams4, &m_Teams5}) teams->clear();
}

// These very exchanges decide the order of sides that are level on points, and with it the title.
void LeagueControl::SortTeams() {
    m_TeamsSorted = m_Teams1;
    // Leaves the highest score first, but sides level on points can change places. With A 1, B 1,
    // C 2, C swaps with A and the order becomes C, B, A, where a stable sort would give C, A, B.
    for (LeagueTeamData& team : m_TeamsSorted) {
        for (LeagueTeamData& other : m_TeamsSorted) {
            if (team.m_Score > other.m_Score) std::swap(team, other);
        }
    }
}

void LeagueControl::Start() {
    CreateLeague();
    SaveData();
}

void LeagueControl::TakeResult(MatchScores scores) {
    if (!m_HaveSavedData || IsOver()) return Log("{} has no match to play; the result is dropped", m_LeagueTitle);
    HandleMatchEnd(scores);
    // Asked after HandleMatchEnd, which may have just won the title, and before the save, so that
    // the trophy is saved too.
    if (IsWon()) m_Contents.m_Achievements[achievement::kTrophies].AddCount();
    SaveWithProgress();
}

void LeagueControl::End(int prizeCoins) {
    m_DataStorage.Coin += prizeCoins;
    m_HaveSavedData = false;
    // An unlock by video lasts for one run, so it is taken back here; m_UnlockForEver is not
    // touched.
    if (m_UnlockByVideo) m_DataStorage.*m_UnlockByVideo = false;
    SaveWithProgress();
}

bool LeagueControl::IsUnlocked() const {
    // A competition without a permanent unlock has no lock at all. This test comes first because
    // the member pointers after it may be null.
    return !m_UnlockForEver || m_DataStorage.*m_UnlockForEver || m_DataStorage.*m_UnlockByVideo;
}

const item::Kit& LeagueControl::KitOf(const LeagueTeamData& team) const {
    return m_Contents.m_Kits.at(KitNumberOf(team.m_TeamNum));
}

bool LeagueControl::IsValidTeam(const LeagueTeamData& team) const {
    // With a list of main teams the number is a place in that list; otherwise it is a kit number.
    return m_MainTeams.empty() ? InList(team.m_TeamNum, m_Contents.m_Kits) : InList(team.m_TeamNum, m_MainTeams);
}

bool LeagueControl::AreValidTeams(const LeagueTeams& teams) const {
    return std::ranges::all_of(teams, [this](const LeagueTeamData& team) { return IsValidTeam(team); });
}

}  // namespace pelmora
