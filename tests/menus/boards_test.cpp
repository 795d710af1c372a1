/*
 * Opens the leaderboard and the daily cup against a local server, with accounts and wins written
 * straight into its database and the device clock set to chosen moments. Both opening helpers
 * remove the earlier screen first, so each opening loads its rows again. The tests cover who gets
 * a row, when the cup pays and what is left to see when the server is down.
 */
#include "competitions/daily/daily_cup_ui.h"
#include "engine/text/unicode.h"
#include "menus/ranking/player_ranking_ui.h"
#include "support/served_journey_test.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

// Mixes right-to-left text, both kinds of quotes, a bar and an emoji, so a mistake in quoting,
// splitting or shaping shows up.
constexpr const char* kAwkwardName = "آرش \"شیر\" | 'ایران' 🦁";

class BoardsTest : public ServedJourneyTest {
protected:
    /// Every second one has a drawn avatar.
    void AddRival(const std::string& name, int level, int winsToday = 0) {
        // The level makes the address, and Win finds its account by address, so rivals within one
        // test need different levels.
        const std::string email = fmt::format("rival{}@example.ir", level);
        m_Services.Sql().Execute(
            "INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_PhotoNum) VALUES (@name, @email, @level, @picture)",
            {{"@name", name}, {"@email", email}, {"@level", level}, {"@picture", level % 2 ? kDrawnAvatar : 3}});
        Win(email, winsToday);
    }

    void Win(const std::string& email, int wins) {
        m_Services.Sql().Execute("UPDATE base SET m_WinCount = m_WinCount + @wins WHERE m_Email = @email",
                                 {{"@wins", wins}, {"@email", email}});
    }

    // The pointers belong to the open screen. The next call removes that screen, so rows from an
    // earlier call must not be used after it.
    std::vector<PlayerRankData*> OpenLeaderboard() {
        UISystem::RemoveUI("PlayerRankingUI");
        m_Driver->Tap("Btn_LeaderBoard");
        Settle();
        m_Driver->Wait(1);
        EXPECT_TRUE(m_Driver->CanTap("BtnBack"));
        std::vector<PlayerRankData*> rows;
        for (const auto& row : PlayerRankingUI::m_Current->Player_Items_Parent->Children()) {
            rows.push_back(row->Get<PlayerRankData>());
        }
        return rows;
    }

    DailyCupUI& OpenCupAt(const char* moment) {
        UISystem::RemoveUI("DailyCupUI");
        // The clock must be set before the tap, since the screen judges the cup by it as it opens.
        m_Driver->TheDevice().m_Clock = DateTime::Parse(moment).value();
        m_Driver->Tap("BtnDailyCup");
        Settle();
        return *UISystem::FindOpenUIByName("DailyCupUI")->Get<DailyCupUI>();
    }
};

TEST_F(BoardsTest, TheLeaderboardAddsAnOwnRowOnlyForAPlayerOutsideTheTen) {
    StartSettled();
    AddRival(kAwkwardName, 99);
    auto rows = OpenLeaderboard();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_NameText->Text(), ShapeRightToLeft(kAwkwardName));
    EXPECT_EQ(rows[0]->m_PlayerLevelText->Text(), "99");

    for (int level = 1; level <= 12; ++level) AddRival("Sara", level);
    rows = OpenLeaderboard();
    // There are 14 accounts now: the player, the first rival and twelve more. Ten rows are shown,
    // and the player follows as an eleventh with number 14.
    ASSERT_EQ(rows.size(), 11u);
    for (const PlayerRankData* row : rows) EXPECT_TRUE(row->m_PlayerAvatar->picture) << row->m_Num;
    EXPECT_EQ(rows[10]->m_NumberText->Text(), "14");
    EXPECT_TRUE(rows[10]->m_BackImages[1]->IsRunning());
}

TEST_F(BoardsTest, WithoutTheServerBothBoardsEndTheirWaitAndPayNothing) {
    StartSettled();
    Win(Shared<PlayerData>().m_PlayerEmail, 5);
    EXPECT_TRUE(OpenCupAt("2026-03-21 22:05:00").getReward);

    m_Services.Server().Stop();
    // A day later with the same wins, so a missing reward comes from the stopped server.
    OpenCupAt("2026-03-22 22:05:00");
    EXPECT_TRUE(m_Driver->Shows(Localize("daily-cup.empty")));
    EXPECT_FALSE(m_Driver->CanTap("BtnGetReward"));
    m_Driver->Tap("BtnBack");

    EXPECT_EQ(OpenLeaderboard().at(0)->m_NumberText->Text(), "-");
    EXPECT_TRUE(m_Driver->Shows(Localize("ranking.empty")));
}

TEST_F(BoardsTest, TheCupCountsDownToNineAndPaysTheFirstThreeOnceADay) {
    StartSettled();
    AddRival(kAwkwardName, 1, 9);
    Win(Shared<PlayerData>().m_PlayerEmail, 5);
    const int before = Shared<DataStorage>().Coin;

    // From 20:15:30 to nine o'clock is 44:30. Some seconds pass while the screen loads, so only
    // their tens digit is compared.
    EXPECT_TRUE(OpenCupAt("2026-03-21 20:15:30").m_CupTimeText->Text().starts_with("00 : 44 : 2"));
    EXPECT_TRUE(m_Driver->Shows(ShapeRightToLeft(kAwkwardName)));
    DailyCupUI& early = OpenCupAt("2026-03-21 21:30:00");
    EXPECT_EQ(early.m_CupTimeText->Text(), "00 : 00 : 00");
    // Called directly, because the button can't be relied on to stop it: at 21:30 the countdown is
    // over, but nothing is paid yet.
    early.BtnGetReward();
    EXPECT_EQ(Shared<DataStorage>().Coin, before);

    DailyCupUI& late = OpenCupAt("2026-03-21 22:05:00");
    m_Driver->Tap("BtnGetReward");
    late.BtnGetReward();
    // After a new start the coins must show 120 once, although the reward was asked for twice.
    StartSettled();
    EXPECT_EQ(Shared<DataStorage>().Coin, before + 120);

    // Paid on the 21st, the player gets nothing later that evening or with the clock set back a
    // day, but is due again on the 22nd.
    for (const auto& [moment, due] : {std::pair{"2026-03-21 23:30:00", false}, std::pair{"2026-03-20 22:05:00", false},
                                      std::pair{"2026-03-22 22:05:00", true}}) {
        OpenCupAt(moment);
        EXPECT_EQ(m_Driver->CanTap("BtnGetReward"), due) << moment;
    }
    // With rivals at 9, 8 and 7 wins, the player's 5 are now only fourth.
    AddRival("Sara", 2, 8);
    AddRival("Nima", 3, 7);
    OpenCupAt("2026-03-22 22:05:00");
    EXPECT_FALSE(m_Driver->CanTap("BtnGetReward"));
}

}  // namespace
}  // namespace pelmora::test
