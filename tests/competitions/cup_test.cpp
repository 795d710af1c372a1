/*
 * Plays the cups and the league through their rules and looks at the saved state and the screens
 * that follow from it. Start draws the teams, TakeResult moves a knockout cup on or ends the run,
 * and LoadData rebuilds the rounds from the preferences. The rules live in the shared
 * LeagueCollection, so a test can change a cup directly and then open its screen to see the
 * result. Screens are opened anew for each case, since they have to show the current state.
 */
#include <set>

#include <gmock/gmock.h>

#include "competitions/rules/league_collection.h"
#include "competitions/screens/cup_graph_ui.h"
#include "competitions/screens/league_table_ui.h"
#include "engine/storage/preferences.h"
#include "support/journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

using testing::UnorderedElementsAreArray;

constexpr Color kPastRound{0.4f, 0.4f, 0.4f, 1};

std::vector<int> NumbersOf(const LeagueTeams& teams) {
    std::vector<int> numbers;
    for (const LeagueTeamData& team : teams) numbers.push_back(team.m_TeamNum);
    return numbers;
}

// Gives the index of the first flagged entry, or the size of the list if none is flagged.
int PlayerEntryOf(const LeagueTeams& teams) {
    return static_cast<int>(std::ranges::find(teams, true, &LeagueTeamData::m_PlayerTeam) - teams.begin());
}

class CupTest : public JourneyTest {
protected:
    // The device options are set before the game starts, and the shared storage is changed after
    // it.
    void SetUp() override {
        m_Options.device.m_Internet = false;
        m_Options.framesPerSecond = 20;
        StartAsRegular();
        Shared<DataStorage>().m_UnlockCupByVideo = true;
    }

    static LeagueCollection& All() { return Shared<LeagueCollection>(); }
    static KnockoutCup& OfflineCup() { return All().m_League_OfflineCup; }

    template <class Screen>
    Screen& Show(const std::string& name) {
        // An open screen of that name is removed first, so the one returned is built from the
        // present state of the cup. The reference lasts until the screen is removed again.
        UISystem::RemoveUI(name);
        m_Driver->Open(name);
        m_Driver->Wait(0.2f);
        return *UISystem::FindOpenUIByName(name)->Get<Screen>();
    }
};

TEST_F(CupTest, DrawsTheLowestNumbersButThePlayersKitAndFlagsOnlyHisEntry) {
    struct Draw {
        MatchModes cup;
        int kit, playerTeam;
        std::vector<int> teams;
    };
    // In the offline cup the player's entry carries his kit number; in the Asia cup it is 0
    // whatever the kit, but the kit's number is still left out. Kit 3 there gives 0, 1, 2 and 4 to
    // 8, while kit 10 is beyond the numbers drawn and gives 0 to 7.
    const Draw draws[] = {
        {MatchModes::OfflineCup, 0, 0, {0, 2, 3, 4, 5, 6, 7, 8}},
        {MatchModes::OfflineCup, 3, 3, {3, 1, 2, 4, 5, 6, 7, 8}},
        {MatchModes::OfflineCup, 10, 10, {10, 1, 2, 3, 4, 5, 6, 7}},
        {MatchModes::AsiaCup, 3, 0, {0, 1, 2, 4, 5, 6, 7, 8}},
        {MatchModes::AsiaCup, 10, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Draw& draw : draws) {
        // The draw depends on the kit, so it has to be set before Start.
        Shared<DataStorage>().m_KitNumber = draw.kit;
        LeagueControl& cup = *All().Find(draw.cup);
        cup.Start();
        const std::string name = cup.m_LeagueTitle + " with kit " + std::to_string(draw.kit);
        EXPECT_THAT(NumbersOf(cup.m_Teams1), UnorderedElementsAreArray(draw.teams)) << name;
        EXPECT_EQ(std::ranges::count(cup.m_Teams1, true, &LeagueTeamData::m_PlayerTeam), 1) << name;
        // The order of the draw is left open, so the player's entry is found through its stored
        // index, which must agree with the flag.
        EXPECT_EQ(cup.m_Teams1.at(cup.m_PlayerTeamInList).m_TeamNum, draw.playerTeam) << name;
        EXPECT_TRUE(cup.m_Teams1.at(cup.m_PlayerTeamInList).m_PlayerTeam) << name;
        EXPECT_TRUE(cup.m_Teams2.empty() && cup.m_Teams3.empty()) << name;
        if (draw.cup != MatchModes::AsiaCup) continue;
        EXPECT_EQ(cup.m_PlayerTeamID, 19);
        for (const LeagueTeamData& team : cup.m_Teams1) {
            // The opponents bring their own squad; the player's entry has none.
            ASSERT_EQ(team.m_Players.has_value(), !team.m_PlayerTeam);
            for (const int footballer : team.m_Players.value_or(SquadNumbers{})) EXPECT_LT(footballer, 10);
        }
    }
}

TEST_F(CupTest, TheEuroCupHoldsThePlayerFirstAndSevenOtherNations) {
    KnockoutCup& cup = All().m_EuroCup;
    const auto& nations = LeagueControl_EuroCup::kNations;
    for (const int player : {33, 40, 56}) {
        // Repeated because one lucky draw could hide a duplicate nation or a second entry of the
        // player's own.
        for (int run = 0; run < 20; ++run) {
            cup.m_PlayerTeamID = player;
            cup.Start();
            ASSERT_EQ(cup.m_Teams1.size(), 8);
            EXPECT_EQ(cup.m_Teams1[0].m_TeamNum, player);
            EXPECT_TRUE(cup.m_Teams1[0].m_PlayerTeam);
            EXPECT_EQ(cup.m_PlayerTeamInList, 0);
            const std::vector<int> teams = NumbersOf(cup.m_Teams1);
            EXPECT_EQ(std::set(teams.begin(), teams.end()).size(), 8);
            for (const int team : teams) EXPECT_EQ(std::ranges::count(nations, team), 1) << team;
        }
    }
}

TEST_F(CupTest, ThePlayerMeetsTheOtherSideOfHisTie) {
    KnockoutCup& cup = OfflineCup();
    cup.Start();
    // Entries 0 and 1, 2 and 3, 4 and 5, 6 and 7 form the ties. The last two pairs put the player
    // on the odd side, so his opponent is the entry before him.
    const std::pair<int, int> ties[] = {{0, 1}, {2, 3}, {5, 4}, {7, 6}};
    for (const auto& [player, opponent] : ties) {
        // Moves the flag alone, so CalculateNextMatch has to find the player by it. He comes first
        // in the match whichever side of the tie he is on.
        for (int entry = 0; entry < 8; ++entry) cup.m_Teams1[entry].m_PlayerTeam = entry == player;
        cup.CalculateNextMatch();
        EXPECT_EQ(cup.m_TeamData1.m_TeamNum, cup.m_Teams1[player].m_TeamNum) << player;
        EXPECT_EQ(cup.m_TeamData2.m_TeamNum, cup.m_Teams1[opponent].m_TeamNum) << player;
    }
}

TEST_F(CupTest, LosingTheFinalKeepsTheRoundForTheRunAndARestartOffersItAgain) {
    KnockoutCup& cup = OfflineCup();
    cup.Start();
    cup.TakeResult({1, 0});
    // A level score must take the player on as well, otherwise the level would not be 2 after two
    // matches.
    cup.TakeResult({2, 2});
    ASSERT_EQ(cup.m_Level, 2);
    const int finalist = cup.m_PlayerTeamInList;
    cup.TakeResult({0, 1});
    m_Driver->Wait(0.2f);
    EXPECT_TRUE(m_Driver->IsShown("AsianCupEliminateUI"));
    EXPECT_TRUE(Shared<GameplayData>().m_PlayerOfflineCupMatch);
    // After the defeat a further win in the same run must be ignored.
    cup.TakeResult({3, 0});
    EXPECT_EQ(cup.m_Level, 2);

    // As an earlier version saved it.
    Shared<Preferences>().SetInt("OfflineCup_PlayerEliminated", 1);
    // The stored mark says eliminated, yet the restarted game must offer the final again. The cup
    // is fetched anew after Start, as the restart replaces the shared state.
    Shared<Preferences>().Commit();
    Start();
    KnockoutCup& again = OfflineCup();
    EXPECT_TRUE(again.m_HaveSavedData);
    EXPECT_FALSE(again.m_PlayerEliminated);
    EXPECT_EQ(again.m_Level, 2);
    // The third list holds the finalists, and the player has to be in the same place as before the
    // restart.
    EXPECT_EQ(PlayerEntryOf(again.m_Teams3), finalist);
    UISystem::ShowOnly(again.ScreenName());
    EXPECT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("BtnNext"); }, 2));
    again.TakeResult({3, 0});
    EXPECT_TRUE(again.IsWon());
    EXPECT_EQ(Shared<Contents>().m_Achievements[achievement::kTrophies].Counter, 1);
}

TEST_F(CupTest, ASavedRoundThatDoesNotFollowFromTheOneBeforeReadsAsNotStarted) {
    KnockoutCup& cup = OfflineCup();
    cup.Start();
    cup.TakeResult({1, 0});
    // Addresses the player's own place in the second round, where 50 cannot have come from the tie
    // he won.
    const std::string key = "OfflineCup_Teams2-" + std::to_string(cup.m_PlayerTeamInList);
    Shared<Preferences>().SetInt(key, 50);
    // Cleared so that the message found below comes from this load.
    m_Log.Clear();
    All().LoadData();
    EXPECT_TRUE(m_Log.Has("reads as not started"));
    EXPECT_FALSE(cup.m_HaveSavedData);
    // The refused value stays in the preferences: loading does not erase or repair what it cannot
    // use.
    EXPECT_EQ(Shared<Preferences>().GetInt(key), 50);
}

TEST_F(CupTest, TheBracketDimsPastRoundsAndMarksTheLastSlotThePlayerReached) {
    // dimmed and shown count slots from slot 0, in the order first round, semi-finals, final,
    // winner.
    struct Case {
        const char* name;
        std::vector<MatchScores> results;
        int dimmed, shown;
        bool lost;
    };
    // The rounds fill 8, 4 and 2 slots and the winner one more. In the final, 8 + 4 = 12 are past
    // and 14 shown; a defeat in the semi-final stops at 8 past and 12 shown; a won cup has 14 past
    // and 15 shown.
    const Case cases[] = {
        {"fresh", {}, 0, 8, false},
        {"in the final", {{1, 0}, {1, 0}}, 12, 14, false},
        {"out in the semi-final", {{1, 0}, {0, 2}}, 8, 12, true},
        {"won", {{1, 0}, {1, 0}, {1, 0}}, 14, 15, false},
    };
    for (const Case& run : cases) {
        KnockoutCup& cup = OfflineCup();
        cup.Start();
        for (const MatchScores& result : run.results) cup.TakeResult(result);
        const CupGraphUI& bracket = Show<OfflineCupGraphUI>("OfflineCupUI");

        for (int slot = 0; slot < CupGraphUI::kSlots; ++slot) {
            const Image& flag = *bracket.ChartTeamFlags[slot];
            EXPECT_EQ(flag.Owner().IsActive(), slot < run.shown) << run.name << " slot " << slot;
            if (slot < run.shown) {
                EXPECT_EQ(flag.color == kPastRound, slot < run.dimmed) << run.name << " slot " << slot;
            }
        }
        // Keeps the level within the three offsets below and within the rounds that Round can be
        // asked for.
        const int level = std::min(cup.m_Level, KnockoutCup::kRounds - 1);
        // The offsets are the first slots of the rounds: entry 2 of the second round is slot 8 + 2
        // = 10. A won cup is marked in the winner's slot instead.
        const int marked =
            cup.IsWon() ? CupGraphUI::kWinnerSlot : std::array{0, 8, 12}[level] + PlayerEntryOf(cup.Round(level));
        // The marker is placed by hanging it under a card, so its parent tells which slot is
        // marked.
        EXPECT_EQ(bracket.ChartPlayerTeam->Parent(), &bracket.m_Slots[marked].card->Owner()) << run.name;
        EXPECT_EQ(bracket.LostPanel->IsActive(), run.lost) << run.name;
        EXPECT_EQ(bracket.NextMatchBtn->IsActive(), !run.lost && !cup.IsWon()) << run.name;
        EXPECT_EQ(bracket.GetRewardBtn->IsActive(), cup.IsWon()) << run.name;
    }
    // One of the four runs ends in a win, and showing the bracket must not add to the count.
    EXPECT_EQ(Shared<Contents>().m_Achievements[achievement::kTrophies].Counter, 1);
}

// Sides level on points stay in the order that the table's exchanges leave them, and that order decides the title.
TEST_F(CupTest, AFinishedLeagueIsWonOnlyWhenTheOrderOfTiesPutsThePlayerFirst) {
    struct Case {
        std::array<int, 6> points;
        std::vector<int> order;
        bool won;
    };
    // In the second row sides 0 and 1 both have 2 points, but side 1 ends first and the player,
    // side 0, misses the title. A stable sort would keep 0 ahead and turn that row into a win, so
    // the sorting cannot be swapped freely.
    const Case cases[] = {
        {{6, 6, 6, 6, 6, 6}, {0, 1, 2, 3, 4, 5}, true},
        {{2, 2, 0, 0, 1, 1}, {1, 0, 4, 5, 2, 3}, false},
        {{3, 5, 5, 0, 0, 0}, {1, 2, 0, 3, 4, 5}, false},
    };
    RoundRobinLeague& league = All().m_IranCup;
    for (const Case& run : cases) {
        league.m_PlayerTeamID = 0;
        league.Start();
        // Six sides meet once each in five rounds, so level 5 means the league is over.
        league.m_Level = 5;
        for (int entry = 0; entry < 6; ++entry) league.m_Teams1[entry].m_Score = run.points[entry];
        league.SaveData();
        // Emptied so that the order checked below must be worked out again from the saved scores.
        league.m_TeamsSorted.clear();
        All().LoadData();

        EXPECT_EQ(NumbersOf(league.m_TeamsSorted), run.order);
        const LeagueTableUI& table = Show<IranCupUI>("IranCupUI");
        EXPECT_EQ(table.GetRewardBtn->IsActive(), run.won);
        EXPECT_EQ(table.LostPanel->IsActive(), !run.won);
        // A finished league offers no further match, won or lost.
        EXPECT_FALSE(table.NextMatchBtn->IsActive());
    }
}

}  // namespace
}  // namespace pelmora::test
