#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_storage.h"
#include "data/gameplay_data.h"

namespace pelmora {

/// One entry of a table or of a knockout round.
struct LeagueTeamData {
    int m_TeamNum = 0;
    std::optional<SquadNumbers> m_Players{};  ///< drawn for the Asia cup's sides only
    int m_Score = 0, m_Wins = 0, m_Draws = 0, m_Loses = 0, m_Goals = 0;
    bool m_PlayerTeam = false;
};

using LeagueTeams = std::vector<LeagueTeamData>;
/// The player's goals, then the opponent's.
using MatchScores = std::array<int, 2>;

/// An offline competition. It lives for the whole run and saves itself under its title.
class LeagueControl {
public:
    static constexpr int kPrizeCoins = 200;

    MatchModes m_LeagueType = MatchModes::OfflineCup;
    std::string m_LeagueLogo;
    /// Starts its saved keys, and names its screen and its text.
    std::string m_LeagueTitle = "OfflineCup";
    /// A run has begun and has been neither cashed in nor given up.
    bool m_HaveSavedData = false;
    bool m_TableOnly = false;
    int m_InitTeamCount = 6;
    int m_Week = 0;
    /// How many of the player's matches lie behind him, a lost cup tie not counted.
    int m_Level = 0;
    int m_Winner = 0, m_PlayerTeamID = 0;
    /// The player's entry in the table, or in the last round that he has reached.
    int m_PlayerTeamInList = 0;
    int m_PlayerTeamScore = 0;
    /// The player's side and the opponent's in the next match.
    LeagueTeamData m_TeamData1, m_TeamData2;
    /// The catalogue kit of each team number. Empty where the team numbers are kit numbers themselves.
    std::vector<int> m_MainTeams;
    /// The table, or the knockout rounds from the first on.
    LeagueTeams m_Teams1, m_Teams2, m_Teams3, m_Teams4, m_Teams5;
    LeagueTeams m_TeamsSorted;
    MatchScores m_LastMatchScores{};
    /// Held for the run only, so that a cup lost in one run offers its lost tie again in the next.
    bool m_PlayerEliminated = false;
    /// What opens the competition for one run, and for good. One without the second is always open.
    bool DataStorage::*m_UnlockByVideo = nullptr, DataStorage::*m_UnlockForEver = nullptr;

    virtual ~LeagueControl() = default;

    virtual void SaveData();
    virtual void CreateLeague();
    virtual void CalculateNextMatch() = 0;
    virtual void CalculateNextLevel() {}
    virtual void HandleMatchEnd(MatchScores scores) = 0;
    virtual void SortTeams();
    /// A saved run with a number out of range reads as not started.
    void LoadData();

    /// Creates a run and saves it.
    void Start();
    /// Books a match of the running competition, and the trophy if that wins it.
    void TakeResult(MatchScores scores);
    /// Ends the run, and with it an unlock that held for one run.
    void End(int prizeCoins);

    /// How many matches take the player to the end.
    virtual int RoundCount() const = 0;
    virtual bool IsWon() const = 0;
    bool IsOver() const { return m_PlayerEliminated || m_Level >= RoundCount(); }
    bool IsUnlocked() const;

    int KitNumberOf(int teamNum) const { return m_MainTeams.empty() ? teamNum : m_MainTeams.at(teamNum); }
    /// The name and the crest that the side goes by.
    virtual const item::Kit& KitOf(const LeagueTeamData& team) const;
    std::string ScreenName() const { return m_LeagueTitle + "UI"; }
    std::string TitleId() const { return "competition." + m_LeagueTitle; }

protected:
    LeagueControl(MatchModes type, std::string title, std::string logo);

    /// Completes a loaded run with what the keys do not hold. False when its numbers make no run.
    virtual bool RestoreRun() = 0;
    virtual bool IsValidTeam(const LeagueTeamData& team) const;
    bool AreValidTeams(const LeagueTeams& teams) const;
    /// Saves the competition and the player's progress in one commit, so that neither gets ahead of the other.
    void SaveWithProgress();

    Contents& m_Contents = Shared<Contents>();
    DataStorage& m_DataStorage = Shared<DataStorage>();
    GameplayData& m_GameplayData = Shared<GameplayData>();

private:
    template <class Fields>
    void ListFields(Fields fields);
};

}  // namespace pelmora
