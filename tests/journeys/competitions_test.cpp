/*
 * Plays the cups and leagues through their buttons and checks levels, tables, kits, coins,
 * trophies and saved numbers, with restarts in between. CompetitionTest starts the game offline
 * and holds the shared steps: Tap waits for a button, KickOff leads into a match, and Play fixes
 * its score and returns. Both KickOff and Play begin with BtnNext, so the competition's own screen
 * must be open. Tests that depend on exact timing or scores work on the driver or on LeagueControl
 * directly.
 */
#include <set>

#include "competitions/rules/league_collection.h"
#include "data/opponent_data.h"
#include "engine/storage/preferences.h"
#include "match/soccer_game_control.h"
#include "support/journey_test.h"

namespace pelmora::test {
namespace {

LeagueCollection& Competitions() {
    return Shared<LeagueCollection>();
}

int Trophies() {
    return Shared<Contents>().m_Achievements[achievement::kTrophies].Counter;
}

std::vector<int> NumbersOf(const LeagueTeams& teams) {
    std::vector<int> numbers;
    for (const LeagueTeamData& team : teams) numbers.push_back(team.m_TeamNum);
    return numbers;
}

class CompetitionTest : public JourneyTest {
protected:
    void SetUp() override {
        m_Options.device.m_Internet = false;
        m_Options.framesPerSecond = 20;
        StartAsRegular();
    }

    // Waits for the button and then 0.6 seconds more before the tap. A fatal failure in here ends
    // this helper alone, so a caller that must not go on wraps the step in
    // ASSERT_NO_FATAL_FAILURE.
    void Tap(const std::string& button) {
        ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap(button); })) << button;
        m_Driver->Wait(0.6f);
        m_Driver->Tap(button);
    }

    void RestartAndOpen(const std::string& button) {
        Start();
        Tap("BtnLeagues");
        Tap(button);
    }

    void KickOff() {
        Tap("BtnNext");
        Tap("BtnStartMatch");
        Tap("BtnClick:no");
        ASSERT_TRUE(m_Driver->WaitFor(
            [] { return SoccerGameControl::m_Main && SoccerGameControl::m_Main->m_GameState == GameStates::Match; }));
    }

    /// From the competition's screen, through a match with that score, and back.
    void Play(const LeagueControl& competition, int own, int other) {
        ASSERT_NO_FATAL_FAILURE(KickOff());
        SoccerGameControl& match = *SoccerGameControl::m_Main;
        // Addresses are compared, so each side must use the competition's own kit entry and not an
        // equal copy.
        EXPECT_EQ(match.m_Teams[0]->m_KitData, &competition.KitOf(competition.m_TeamData1));
        EXPECT_EQ(match.m_Teams[1]->m_KitData, &competition.KitOf(competition.m_TeamData2));
        // With the half counter at 1, the period ended on the next line is the last, and
        // ContinueCupBtn comes without a second half.
        match.m_MatchHalfTimeNum = 1;
        match.EndPeriodWith(own, other);
        Tap("ContinueCupBtn");
        m_Driver->Until(competition.ScreenName());
    }
};

// One row of the campaign run: entry lists the buttons that lead from the competition's choice to
// its screen, and the first of them must be offered again once the prize is taken.
struct Campaign {
    MatchModes mode;
    const char* button;
    std::vector<const char*> entry;
};

class CampaignTest : public CompetitionTest, public testing::WithParamInterface<Campaign> {};

TEST_P(CampaignTest, IsPlayedToItsPrizeWithARestartAfterEveryRound) {
    // Looked up at every use, so no reference is carried over the restarts in the loop.
    const auto competition = []() -> LeagueControl& { return *Competitions().Find(GetParam().mode); };
    Tap("BtnLeagues");
    Tap(GetParam().button);
    for (const char* button : GetParam().entry) Tap(button);
    m_Driver->Until(competition().ScreenName());
    EXPECT_FALSE(m_Driver->IsShown("LeaguesUI"));
    if (competition().m_TableOnly) {
        const SquadNumbers& squad = Shared<DataStorage>().m_PlayersNumber;
        EXPECT_EQ(std::vector(squad.begin(), squad.end()),
                  competition().KitOf(competition().m_Teams1[0]).m_DefaultPlayers);
    }

    // A set drops repeats, so its size equals RoundCount only if every round brought a different
    // rival.
    std::set<int> opponents;
    for (int round = 0; round < competition().RoundCount(); ++round) {
        Play(competition(), 2, 0);
        opponents.insert(Shared<OpponentData>().m_KitNum);
        const std::vector<int> table = NumbersOf(competition().m_TeamsSorted);
        RestartAndOpen(GetParam().button);
        // Fatal, as the later rounds mean nothing on a wrong level; the win of round 0 gives level
        // 1.
        ASSERT_EQ(competition().m_Level, round + 1);
        EXPECT_EQ(NumbersOf(competition().m_TeamsSorted), table);
    }
    EXPECT_EQ(opponents.size(), competition().RoundCount());

    // Read after the last match and before the prize, so the 200 is the prize alone, whatever the
    // matches paid.
    const int coins = Shared<DataStorage>().Coin;
    Tap("BtnReward");
    Start();
    EXPECT_EQ(Shared<DataStorage>().Coin, coins + 200);
    EXPECT_EQ(Trophies(), 1);
    EXPECT_FALSE(competition().m_HaveSavedData);
    Tap("BtnLeagues");
    Tap(GetParam().button);
    EXPECT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap(GetParam().entry.front()); }));
}

INSTANTIATE_TEST_SUITE_P(
    Competitions, CampaignTest,
    testing::Values(Campaign{MatchModes::IranCup, "BtnIranCup", {"BtnIranTeam:4"}},
                    Campaign{MatchModes::EnglishCup, "BtnEnglishCup", {"BtnEnglishTeam:2"}},
                    Campaign{MatchModes::EuroCup, "BtnEuroCup", {"BtnEuroCupTeam:23"}},
                    Campaign{MatchModes::AsiaCup, "BtnAsiaCup", {"BtnWatchVideo1", "BtnWatchVideo2"}},
                    Campaign{MatchModes::OfflineCup, "BtnOfflineCup", {"BtnWatchVideo1", "BtnWatchVideo2"}}),
    [](const auto& test) { return std::string(test.param.button); });

TEST_F(CompetitionTest, ADrawGoesThroughAndALostTieIsOfferedAgainAfterARestart) {
    for (const char* button : {"BtnOfflineCup", "BtnWatchVideo1", "BtnWatchVideo2"}) Tap(button);
    // The 1:1 draw lifts the level from 0 to 1 and the 0:1 defeat leaves it there, so the same tie
    // waits after the restart.
    Play(Competitions().m_League_OfflineCup, 1, 1);
    Play(Competitions().m_League_OfflineCup, 0, 1);

    RestartAndOpen("BtnOfflineCup");
    const LeagueControl& cup = Competitions().m_League_OfflineCup;
    // Gives the screen time to settle, as a button that is merely late would also pass the check
    // that BtnReward can't be tapped.
    m_Driver->Wait(1);
    EXPECT_EQ(cup.m_Level, 1);
    EXPECT_TRUE(m_Driver->CanTap("BtnNext"));
    EXPECT_FALSE(m_Driver->CanTap("BtnReward"));
    for (const LeagueTeamData& team : cup.m_Teams1) EXPECT_EQ(team.m_PlayerTeam, team.m_TeamNum == 0);

    Tap("BtnResetCup");
    EXPECT_FALSE(cup.IsUnlocked());
    EXPECT_EQ(Trophies(), 0);
}

TEST_F(CompetitionTest, ContinueTappedAgainWhileTheAdHasItsSecondBooksTheMatchOnce) {
    for (const char* button : {"BtnLeagues", "BtnIranCup", "BtnIranTeam:0"}) Tap(button);
    const LeagueControl& league = Competitions().m_IranCup;
    m_Driver->Until(league.ScreenName());
    ASSERT_NO_FATAL_FAILURE(KickOff());
    SoccerGameControl::m_Main->m_MatchHalfTimeNum = 1;
    SoccerGameControl::m_Main->EndPeriodWith(2, 0);
    ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("ContinueCupBtn"); }));
    m_Driver->TheDevice().m_Internet = true;
    m_Driver->Tap("ContinueCupBtn");
    m_Driver->Wait(0.3f);
    // The driver's own Tap is used, because the fixture's would wait another 0.6 seconds and could
    // miss the moment.
    m_Driver->Tap("ContinueCupBtn");
    m_Driver->Until(league.ScreenName());
    // One 2:0 win gives level 1 and 2 points; booked twice it would give 2 and 4.
    EXPECT_EQ(league.m_Level, 1);
    EXPECT_EQ(league.m_Teams1[0].m_Score, 2);
}

TEST_F(CompetitionTest, ARivalWhoseKitThePlayerHasPutOnPlaysInAnother) {
    for (const char* button : {"BtnOfflineCup", "BtnWatchVideo1", "BtnWatchVideo2"}) Tap(button);
    m_Driver->Wait(1);
    Shared<DataStorage>().m_KitNumber = Competitions().m_League_OfflineCup.m_TeamData2.m_TeamNum;
    ASSERT_NO_FATAL_FAILURE(KickOff());
    EXPECT_NE(SoccerGameControl::m_Main->m_Teams[0]->m_WornKit, SoccerGameControl::m_Main->m_Teams[1]->m_WornKit);
}

TEST_F(CompetitionTest, OnAPhoneTwoWholeVideosOfItsOwnPlacementOpenACup) {
    // SetUp has already started an offline game, so it is closed and the changed options apply
    // from the next start.
    Close();
    m_Options.scriptedAds = true;
    m_Options.device.m_Platform = Platform::Android;
    m_Options.device.m_Internet = true;
    Start();
    const auto watch = [&](const char* button, bool toTheEnd) {
        WatchVideo([&] { Tap(button); }, toTheEnd);
        if (!toTheEnd) Tap("BtnClick:ok");
    };
    for (const auto& [button, mode] :
         {std::pair{"BtnAsiaCup", MatchModes::AsiaCup}, std::pair{"BtnOfflineCup", MatchModes::OfflineCup}}) {
        const LeagueControl& cup = *Competitions().Find(mode);
        Tap("BtnLeagues");
        Tap(button);
        watch("BtnWatchVideo1", false);
        watch("BtnWatchVideo1", true);
        watch("BtnWatchVideo2", false);
        EXPECT_FALSE(cup.IsUnlocked()) << button;
        watch("BtnWatchVideo2", true);
        m_Driver->Until(cup.ScreenName());
        EXPECT_TRUE(cup.IsUnlocked()) << button;
        Tap("BtnBack");
    }
}

TEST_F(CompetitionTest, UnlockingForGoodTakesThePriceOrLeadsToTheShop) {
    // One coin short of the price of 2000, so the dialog leads to the shop and nothing is
    // unlocked.
    Shared<DataStorage>().Coin = 1999;
    for (const char* button : {"BtnLeagues", "BtnAsiaCup", "BtnUnlockForEver", "BtnClick:yes"}) Tap(button);
    m_Driver->Until("CoinShopUI");
    EXPECT_FALSE(Competitions().m_Asia_OfflineCup.IsUnlocked());

    RestartAndOpen("BtnAsiaCup");
    Shared<DataStorage>().Coin = 2000;
    Tap("BtnUnlockForEver");
    EXPECT_FALSE(Competitions().m_Asia_OfflineCup.m_HaveSavedData);
    RestartAndOpen("BtnAsiaCup");
    // A bought unlock must outlast the reset, unlike one earned with videos; 2000 - 2000 leaves 0
    // coins.
    Tap("BtnResetCup");
    EXPECT_EQ(Shared<DataStorage>().Coin, 0);
    EXPECT_TRUE(Competitions().m_Asia_OfflineCup.IsUnlocked());
    EXPECT_FALSE(Competitions().m_League_OfflineCup.IsUnlocked());
}

TEST_F(CompetitionTest, ALeagueBooksEverySideAndKeepsItsOrderOfTies) {
    LeagueControl& league = Competitions().m_IranCup;
    league.Start();
    // Three pairs of equal points. Entry 0, the player's, is expected behind entry 1 at 2 points,
    // while 4 and 5 at 1 point and 2 and 3 at 0 keep their list order.
    constexpr std::array kPoints{2, 2, 0, 0, 1, 1};
    for (int entry = 0; entry < 6; ++entry) league.m_Teams1[entry].m_Score = kPoints[entry];
    league.SortTeams();
    EXPECT_EQ(NumbersOf(league.m_TeamsSorted), (std::vector{1, 0, 4, 5, 2, 3}));

    league.Start();
    league.TakeResult({1, 1});
    // A match hands out 2 points in total, as 2 + 0 or 1 + 1, so each pair of the first round must
    // add up to 2.
    for (const int first : {0, 2, 4}) EXPECT_EQ(league.m_Teams1[first].m_Score + league.m_Teams1[first + 1].m_Score, 2);
    // Six defeats are offered after the draw, but the league has five rounds: one draw and four
    // defeats count, giving 1 point and 5 goals, and the last two calls change nothing.
    for (int round = 1; round < 7; ++round) league.TakeResult({1, 3});
    EXPECT_EQ(league.m_Level, 5);
    EXPECT_EQ(league.m_Teams1[0].m_Score, 1);
    EXPECT_EQ(league.m_Teams1[0].m_Goals, 5);
    EXPECT_TRUE(league.m_PlayerEliminated);
    EXPECT_EQ(Trophies(), 0);
}

TEST_F(CompetitionTest, ASavedNumberOutOfRangeReadsAsNotStartedAndChangesNothingElse) {
    // Each row breaks one stored number of one competition, from below with -1 or from above:
    // IranCup_Level 6 is one past the 5 that stands after all rounds.
    const std::vector<std::pair<std::string, int>> damages{
        {"IranCup_Level", 6},     {"IranCup_PlayerTeamID", 6},        {"EnglishCup_Teams1-3", -1},
        {"EnglishCup_Level", -1}, {"EnglishCup_PlayerTeamInList", 9}, {"OfflineCup_PlayerTeamInList", 4},
        {"OfflineCup_Level", 4},  {"OfflineCup_Teams1-7", 5000},      {"AsiaCup_Teams2-1", 9},
        {"EuroCup_Teams2-3", 32}};
    for (const auto& [key, value] : damages) {
        Competitions().m_EuroCup.m_PlayerTeamID = 33;
        for (LeagueControl* competition : Competitions().All()) {
            // A fresh start and a win rewrite the saves, so the damage of the previous row is gone
            // and each competition has a run to lose.
            competition->Start();
            competition->TakeResult({1, 0});
        }
        Shared<Preferences>().SetInt(key, value);
        m_Log.Clear();
        Competitions().LoadData();
        EXPECT_TRUE(m_Log.Has("reads as not started")) << key;
        for (const LeagueControl* competition : Competitions().All()) {
            // Only the competition whose title begins the key may lose its run; the others must
            // load as before.
            EXPECT_EQ(competition->m_HaveSavedData, !key.starts_with(competition->m_LeagueTitle)) << key;
        }
        EXPECT_EQ(Shared<Preferences>().GetInt(key), value);
    }
}

}  // namespace
}  // namespace pelmora::test
