/*
 * Plays matches to their end and checks what the end screen pays, offers and passes on. A test
 * sets the mode in the shared data, kicks off, finishes with a chosen score and then reads
 * storage, buttons or the reported result. Storage keeps its values from one match to the next
 * within a test, so payments are checked as differences or as sums.
 */
#include "match/screens/soccer_end_ui.h"
#include "support/match_journey_test.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

class EndScreenTest : public MatchJourneyTest {
protected:
    static SoccerEndUI& Screen() { return *UISystem::FindOpenUIByName("SoccerEndUI")->Get<SoccerEndUI>(); }
};

TEST_F(EndScreenTest, PaysByModeAndResultOnceHoweverOftenTheEndIsCalled) {
    struct Case {
        GameModes mode;
        int own, other, coins, experience;
    };
    using enum GameModes;
    for (const Case& c :
         {Case{Singleplayer, 2, 1, 50, 8}, Case{Singleplayer, 2, 2, 20, 5}, Case{Singleplayer, 0, 1, 10, 3},
          Case{MultiplayerAI, 1, 0, 100, 10}, Case{MultiplayerAI, 0, 0, 40, 5}, Case{MultiplayerAI, 1, 3, 5, 3}}) {
        SCOPED_TRACE(c.coins);
        KickOff(c.mode);
        const int coins = Storage().Coin, experience = Storage().m_PlayerXP;
        FinishWith(c.own, c.other);
        // FinishWith has already ended the match; this second call must not pay again.
        Match().HandleGameEnd();
        m_Driver->Wait(1.2f);
        EXPECT_EQ(Storage().Coin - coins, c.coins);
        EXPECT_EQ(Storage().m_PlayerXP - experience, c.experience);
        EXPECT_TRUE(m_Driver->Shows(fmt::format("{} - {}", c.own, c.other)));
        EXPECT_TRUE(m_Driver->CanTap("RestartBtn"));
    }
    StartAsRegular();
    // The six payments add up: 50 + 20 + 10 + 100 + 40 + 5 = 225. Two of the cases are wins, and
    // one of those was played in the online mode.
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins + 225);
    EXPECT_EQ(Storage().m_WinCount, 2);
    EXPECT_EQ(Shared<Contents>().m_Achievements[achievement::kOnlineWins].Counter, 1);

    // A win on top of the highest count must leave it there instead of running past it.
    Storage().m_WinCount = DataStorage::kHighestCount;
    KickOff();
    FinishWith(1, 0);
    Match().HandleGameEnd();
    m_Driver->Wait(1.2f);
    EXPECT_EQ(Storage().m_WinCount, DataStorage::kHighestCount);
}

TEST_F(EndScreenTest, OnlineTheNamedWinnerIsPaidAWinThoughBehindAndHasNoRematch) {
    Gameplay().m_MyTeam = 1;
    KickOff(GameModes::Multiplayer);
    Match().m_Teams[0]->m_Score = 3;
    // Side 1 is the player's own and trails 0 to 3, but the named result outranks the score, so
    // the full 100 coins are due.
    Gameplay().m_GameEndResult = 1;
    Match().HandleGameEnd();
    m_Driver->Until("SoccerEndUI");
    m_Driver->Wait(0.5f);
    EXPECT_EQ(Storage().Coin, DataStorage::kStartingCoins + 100);
    EXPECT_FALSE(m_Driver->CanTap("RestartBtn"));
    EXPECT_TRUE(m_Driver->CanTap("ExtiBtn"));
}

TEST_F(EndScreenTest, FreeCoinsNeedAConnectionAndArePaidOnceOnEitherPlatform) {
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        m_Driver->TheDevice().m_Internet = false;
        Gameplay().m_CheckReward = true;
        KickOff();
        FinishWith(0, 1);
        const int coins = Storage().Coin;
        m_Driver->Tap("BtnFreeCoin");
        m_Driver->Wait(1.2f);
        EXPECT_EQ(Storage().Coin, coins);

        GoOnline(platform);
        // On the desktop the coins come without an advert, so the button is called twice to show
        // that it pays once. On Android the payment has to wait for the whole advert sequence.
        Screen().BtnFreeCoin();
        if (platform == Platform::Desktop) {
            Screen().BtnFreeCoin();
            EXPECT_TRUE(Ads().m_Requests.empty());
        } else {
            Ads().Respond();
            Hear();
            Ads().Open();
            Ads().Reward();
            Ads().Close();
        }
        Hear();
        EXPECT_EQ(Storage().Coin, coins + 50);
        EXPECT_FALSE(Screen().m_FreeCoinBtn->IsRunning());
    }
    // One for each platform: neither the taps made offline nor the second desktop call are
    // counted.
    EXPECT_EQ(Storage().VideoCountSeen, 2);
}

TEST_F(EndScreenTest, ACompetitionMatchOffersOnlyContinueWhichHandsTheScoreOverOnce) {
    Gameplay().m_MatchMode = MatchModes::IranCup;
    KickOff();
    std::vector<std::array<int, 2>> results;
    // Drops the existing subscribers, so that the score reaches this list alone.
    Match().m_OnCompetitionResult = {};
    Match().m_OnCompetitionResult.Subscribe({Match(), [&](std::array<int, 2> score) { results.push_back(score); }});
    FinishWith(3, 1);
    EXPECT_FALSE(m_Driver->CanTap("RestartBtn") || m_Driver->CanTap("ExtiBtn"));

    ASSERT_TRUE(m_Driver->CanTap("ContinueCupBtn"));
    Screen().ContinueCupBtn();
    Screen().ContinueCupBtn();
    EXPECT_TRUE(Gameplay().m_PlayerIranCupMatch);
    EXPECT_EQ(results, (decltype(results){{3, 1}}));
}

TEST_F(EndScreenTest, AsksForARatingUntilOneIsGiven) {
    GoOnline(Platform::Desktop);
    Storage().m_PlayerCommented = false;
    KickOff();
    FinishWith(1, 0);
    m_Driver->Wait(2.2f);
    m_Driver->Tap("BtnClick:yes");
    EXPECT_EQ(m_Driver->TheDevice().m_OpenedLinks.size(), 1u);

    m_Driver->Tap("RestartBtn");
    m_Driver->Until("SoccerInGameUI");
    FinishWith(1, 0);
    m_Driver->Wait(2.2f);
    // The first match's answer must be remembered, so the question stays away after the second.
    EXPECT_FALSE(m_Driver->IsShown("UIMessage_A"));
}

}  // namespace
}  // namespace pelmora::test
