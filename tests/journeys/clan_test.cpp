/*
 * One simulated phone plays the clan screens against a local server and database, while the tests
 * change the tables directly to stand for other players. Each journey starts from a settled game,
 * taps its way through founding, joining, renaming, ranking or fighting, and checks the messages,
 * the shared clan data and the rows. Locks, open transactions and a killed server bring about the
 * races and failures. A small reader of the save's write-ahead log shows how many commits a reward
 * takes.
 */
#include <algorithm>
#include <cstdint>

#include "clans/clan_look.h"
#include "clans/fight/rozede_fight_menu_ui.h"
#include "clans/hub/rozede_create_group.h"
#include "clans/web/db_clan_php.h"
#include "data/data_storage.h"
#include "engine/canvas/input_field.h"
#include "engine/storage/files.h"
#include "menus/ranking/ranking_board.h"
#include "online/client_control.h"
#include "online/lobby/rozede_lobby.h"
#include "online/protocol/player_data_message.h"
#include "support/clan_rows.h"
#include "support/served_journey_test.h"
#include "ui/localization/texts.h"
#include "ui/ui_data.h"
#include "ui/ui_system.h"

namespace pelmora::test {
namespace {

/// The transactions that the save's write-ahead log holds, which is each commit since the store last emptied it.
class CommitCount {
public:
    // Takes the path alone; the file is read anew at each count, so one object can compare before
    // and after.
    explicit CommitCount(std::string path) : m_Path(std::move(path)) {}

    int Now() const {
        const std::string log = engine::ReadFile(m_Path).value_or("");
        // In SQLite's format the log has a 32-byte header, followed by frames of a 24-byte header
        // and one page each. With pages of 4096 bytes the frames start at 32, 4152 and 8272.
        constexpr std::size_t kHeader = 32, kFrameHeader = 24;
        // A missing or unfinished log counts as no commits.
        if (log.size() < kHeader) return 0;
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            // The log's numbers are big-endian: the bytes 00 00 10 00 give 4096. Without the cast
            // a byte above 0x7f would be sign-extended and spoil the higher bits.
            for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(log[at + i]);
            return value;
        };
        const std::size_t page = word(8);
        int commits = 0;
        // The condition asks for a whole frame, so one that is cut off at the end is not counted.
        for (std::size_t frame = kHeader; frame + kFrameHeader + page <= log.size(); frame += kFrameHeader + page) {
            // A log that starts over is overwritten from the front, and older frames may remain
            // behind the new ones. Their two salt values no longer match those in the header,
            // which tells them apart.
            const bool current = word(frame + 8) == word(16) && word(frame + 12) == word(20);
            // This word is non-zero in the last frame of a transaction and zero in the others, so
            // a commit that wrote three pages counts once.
            if (current && word(frame + 4) != 0) ++commits;
        }
        return commits;
    }

private:
    std::string m_Path;
};

class ClanJourney : public ServedJourneyTest {
protected:
    // Each test thus begins in a settled game with an account, at the level that founding a clan
    // requires.
    ClanJourney() : ServedJourneyTest(R"({"messages": [], "dailyMatches": []})") {
        StartSettled();
        Shared<PlayerData>().m_PlayerLevel = 3;
    }

    void Tap(const std::string& button) {
        // Windows open and replies arrive over several frames, so the button is given time to
        // become tappable.
        m_Driver->WaitFor([&] { return m_Driver->CanTap(button); });
        m_Driver->Tap(button);
    }

    void Retype(const std::string& input, const std::string& text) {
        Tap(input);
        // The tap has to come first, since it gives the field the focus that m_Focused refers to.
        // Emptying it keeps an earlier entry from staying in front of the new one.
        InputField::m_Focused->SetText("");
        m_Driver->Type(text);
    }

    bool Shows(const std::string& text) {
        return m_Driver->WaitFor([&] { return m_Driver->Shows(text); });
    }

    /// Whether that numbered message comes; closes it.
    bool Told(int message) {
        // When the message does not come nothing is closed, and the false result fails the
        // caller's check.
        if (!Shows(MessageText(message))) return false;
        Tap("BtnClick:ok");
        return true;
    }

    void Find(int clanId) {
        Retype("m_IDInput", std::to_string(clanId));
        Tap("BtnFindGroup");
        Settle();
    }

    /// A fight of the player's clan of two against another, as it stands after those changes to its row.
    void StartFight(const std::string& changes) {
        // Removes earlier clans so that the player belongs to the new one alone, which lets a test
        // start a second fight.
        Sql().Execute("DELETE FROM rozedetable");
        Clan().m_GroupID = std::to_string(AddClan(Sql(), "own", {Me(), Member("mate")}));
        Clan().m_OppGroupID = std::to_string(AddClan(Sql(), "rival", {Member("rival")}));
        DBClanPHP::m_Main->CreateFight();
        // The fight's row has to exist before the UPDATE, which would otherwise change nothing.
        // The player's clan is the first side of the fight, so m_FirstPoints are its points.
        Settle();
        Sql().Execute("UPDATE fights SET " + changes);
    }

    Connection& Sql() { return m_Services.Sql(); }
    int Member(const std::string& name) { return AddAccount(Sql(), name); }
    static int Me() { return Shared<PlayerData>().m_UserID; }
    static RozedePlayerData& Clan() { return Shared<RozedePlayerData>(); }
};

TEST_F(ClanJourney, ALeaderFoundsRenamesAndDeletesAClan) {
    // The highest id is gone, so the new clan's is not the highest plus one.
    AddClan(Sql(), "Taken", {Member("other")});
    // "Taken" has id 1 and "gone" had 2, so the new clan gets 3, although the highest id left in
    // the table is 1.
    Sql().Execute("DELETE FROM rozedetable WHERE m_RozedeID = @id", {{"@id", AddClan(Sql(), "gone", {})}});

    Tap("BtnRozede");
    Shared<PlayerData>().m_PlayerLevel = 2;
    Tap("BtnShowCreateGroup");
    EXPECT_TRUE(Told(68));
    Shared<PlayerData>().m_PlayerLevel = 3;
    Tap("BtnShowCreateGroup");
    const Picture& preview = UISystem::FindOpenUIByName("RozedeMainUI")->Find<RozedeCreateGroup>()->m_Banner->picture;
    // The form has to foretell the id, because the banner is derived from it. After the founding
    // the same banner must still belong to the clan.
    EXPECT_TRUE(m_Driver->WaitFor([&] { return preview == BannerOf("3"); }));
    Tap("BtnNextLevelLimit");
    // The form stays open after a refusal, so one visit covers a blank name, a taken one and a
    // good one.
    for (const auto& [name, message] : {std::pair("   ", 23), {"Taken", 69}, {"شیرهای البرز", 66}}) {
        Retype("m_NameInput", name);
        Tap("BtnCreateGroup");
        EXPECT_TRUE(Told(message)) << name;
    }
    EXPECT_EQ(Clan().m_GroupID, "3");
    EXPECT_EQ(BannerOf(Clan().m_GroupID), preview);
    EXPECT_EQ(Sql().Scalar("SELECT m_LevelNumLimit FROM rozedetable WHERE m_RozedeID = 3"), 3);

    // Seats 1 and 3 are filled and 2 is left empty, so the list of members has to go on past a gap
    // to reach Cyrus.
    Seat(Sql(), 3, 1, Member("Bita"));
    Seat(Sql(), 3, 3, Member("Cyrus"));
    Tap("BtnCheckMembers");
    EXPECT_TRUE(Shows("Cyrus"));

    Tap("BtnShowEditGroup");
    Retype("m_NameInput", "F.C. Alborz");
    Tap("BtnEditGroup");
    EXPECT_TRUE(Told(22));
    EXPECT_EQ(Sql().Scalar("SELECT m_RozedeID FROM rozedetable WHERE m_Name = 'F.C. Alborz'"), 3);

    Tap("BtnShowEditGroup");
    Tap("BtnDeleteGroup");
    Tap("BtnClick:yes");
    EXPECT_TRUE(Told(75));
    Settle();
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(*) FROM rozedetable WHERE m_RozedeID = 3"), 0);
    // Deleting the clan must also clear its id from the accounts of its members, or they would
    // point to a clan that is gone.
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(*) FROM base WHERE m_RozedeID = 3"), 0);
    EXPECT_TRUE(m_Driver->CanTap("BtnShowJoinGroup"));
}

TEST_F(ClanJourney, AClanChangedElsewhereIsKnownByItsNameAtTheNextLook) {
    // Written straight to the table, so the phone learns of its clan when the next screen asks for
    // it.
    AddClan(Sql(), "Alborz", {Me()});
    Tap("BtnRozedeFight");
    EXPECT_TRUE(Told(79));
    EXPECT_EQ(Clan().m_GroupName, "Alborz");

    // The player is now the second member behind another founder, so the new name must come with
    // the loss of the founder's rights.
    AddClan(Sql(), "Zagros", {Member("founder"), Me()});
    Tap("BtnRozedeFight");
    EXPECT_TRUE(m_Driver->WaitFor([&] { return Clan().m_GroupName == "Zagros"; }));
    EXPECT_FALSE(Clan().m_CreatedGroup);
    // The message that tells other players about this one must carry the new name too.
    EXPECT_EQ(PlayerDataMessage::OfPlayer().CN, "Zagros");
}

TEST_F(ClanJourney, AFounderWhoLosesTheRaceForANameIsToldItIsTaken) {
    Tap("BtnRozede");
    Tap("BtnShowCreateGroup");
    Retype("m_NameInput", "Alborz");
    // The other founder's row is not yet visible to the check, but is by the time of the insert.
    m_Driver->SetRealtime(true);
    Sql().Transaction([&] {
        AddClan(Sql(), "Alborz", {Member("quicker")});
        Tap("BtnCreateGroup");
        // The insert waits for the open transaction. Once it is seen in the process list the
        // function returns, the transaction commits, and the waiting insert meets the name.
        EXPECT_TRUE(m_Driver->WaitFor([&] {
            return Sql().Scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE 'INSERT%'") > 0;
        }));
    });
    EXPECT_TRUE(Told(69));
    EXPECT_FALSE(Clan().m_HasGroup);
}

TEST_F(ClanJourney, APlayerJoinsTheClanThatWasFoundAndLeavesIt) {
    const int atWar = AddClan(Sql(), "At war", {Member("a")}), open = AddClan(Sql(), "Open", {Member("Leyla")});
    // The comparison yields 1 for the clan at war and 0 for the other, so one statement sets both
    // rows.
    Sql().Execute("UPDATE rozedetable SET m_LevelNumLimit = 30, m_InWar = (m_RozedeID = @id)", {{"@id", atWar}});

    Tap("BtnRozede");
    Tap("BtnShowJoinGroup");
    Find(atWar);
    // The field now names the open clan, but joining acts on the clan that was found, so the
    // refusal for a clan at war still comes. Below it is the other way round.
    Retype("m_IDInput", std::to_string(open));
    Tap("BtnJoinGroup");
    EXPECT_TRUE(Told(81));

    Find(open);
    Retype("m_IDInput", std::to_string(atWar));
    Tap("BtnJoinGroup");
    EXPECT_TRUE(Told(70));
    EXPECT_TRUE(Shows("Leyla"));
    EXPECT_EQ(Sql().Scalar("SELECT m_RozedeID FROM base WHERE m_ID = @id", {{"@id", Me()}}), open);

    Tap("BtnShowLeaveGroup");
    Tap("BtnRemoveMember");
    EXPECT_TRUE(Told(72));
    // COUNT of a column skips NULL, so 0 means that the name and id of the second seat are NULL
    // again and not empty text or 0.
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(m_GroupMember_2) + COUNT(m_GroupMember_2_ID) FROM rozedetable"), 0);
    Tap("BtnBack");
    Tap("BtnRozedeFight");
    EXPECT_TRUE(Told(80));
}

TEST_F(ClanJourney, TheDatabaseStoppedDuringARenameLeavesTheClanAsItWas) {
    AddClan(Sql(), "Alborz", {Me()});
    Tap("BtnRozede");
    Tap("BtnShowEditGroup");
    Retype("m_NameInput", "Zagros");

    m_Driver->SetRealtime(true);
    Connection locker(m_Services.DatabaseSettings());
    locker.Execute("BEGIN");
    // The open transaction holds the rows, so the rename waits in its UPDATE and the server can be
    // killed at just that point.
    locker.Query("SELECT * FROM rozedetable FOR UPDATE");
    Tap("BtnEditGroup");
    EXPECT_TRUE(m_Driver->WaitFor([&] {
        return Sql().Scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE 'UPDATE%'") > 0;
    }));
    m_Services.Database().Kill();
    EXPECT_TRUE(Shows(Localize("account.failed")));
    Tap("BtnStopDBConnection");

    m_Services.Database().Start();
    // The new name must appear neither on the phone nor in the table, since the rename was never
    // confirmed.
    EXPECT_EQ(Clan().m_GroupName, "Alborz");
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(*) FROM rozedetable WHERE m_Name = 'Alborz'"), 1);
    // The form still holds "Zagros", so the same rename can be sent again after the failure.
    Tap("BtnEditGroup");
    EXPECT_TRUE(Told(22));
}

TEST_F(ClanJourney, APlayerWithoutAnAccountHasNoClanAndCannotFoundOne) {
    // An id of 0 stands for no account. The clan flag left over from before must give way, or the
    // button for founding a clan would not be offered.
    Shared<PlayerData>().m_UserID = 0;
    Clan().m_HasGroup = true;
    Tap("BtnRozede");
    Tap("BtnShowCreateGroup");
    Retype("m_NameInput", "Alborz");
    Tap("BtnCreateGroup");
    EXPECT_TRUE(Shows(Localize("clans.no-account")));
}

TEST_F(ClanJourney, TheRankingAddsTheRowOfAClanOutsideTheTen) {
    // The sum is an int, so {:c} is needed to print a letter: 1 gives "clan b" and 12 gives "clan
    // m". The ten shown run from b to k, l is the first left out, and the player's clan is 13th.
    for (int place = 1; place <= 12; ++place) AddClan(Sql(), fmt::format("clan {:c}", 'a' + place), {});
    AddClan(Sql(), "Alborz", {Me()});
    Tap("BtnRozede");
    Tap("Btn_LeaderBoardRozede");
    EXPECT_TRUE(Shows("clan k"));
    EXPECT_TRUE(m_Driver->WaitFor(
        [&] { return std::ranges::count(m_Driver->Elements(), "13", &Driver::VisibleElement::text) == 1; }));
    EXPECT_FALSE(m_Driver->Shows("clan l"));
    const Podium& podium = *UISystem::FindOpenUIByName("RozedeRankingUI")->Find<Podium>();
    EXPECT_EQ(podium.m_Steps[0].picture->picture, BannerOf("1"));
}

TEST_F(ClanJourney, AFightCountsDownAndPaysOnceAndSoDoesTheNext) {
    // A fight lasts a day, 1440 minutes, so 20 are left, which the screen gives as 30.
    StartFight("m_StartedAt = UTC_TIMESTAMP - INTERVAL 1420 MINUTE");
    Tap("BtnRozedeFight");
    EXPECT_TRUE(Shows(Localize("clans.minutes-left", 30)));
    Tap("BtnNextMatch");
    EXPECT_TRUE(Told(78));
    Tap("BtnExit");

    const int coins = Shared<DataStorage>().Coin;
    Sql().Execute("UPDATE fights SET m_StartedAt = UTC_TIMESTAMP - INTERVAL 1 DAY");
    Tap("BtnRozedeFight");
    Tap("BtnGetReward");
    // Starting again shows that the reward was saved as taken: the fight is over and the button is
    // not offered a second time.
    StartAsRegular();
    Tap("BtnRozedeFight");
    EXPECT_TRUE(Shows(Localize("clans.hint-over")));
    EXPECT_FALSE(m_Driver->CanTap("BtnGetReward"));
    Tap("BtnExit");
    // With no points on either side the fight is a draw, which pays 50.
    EXPECT_EQ(Shared<DataStorage>().Coin, coins + 50);

    // The reward already taken must not block the one for a new fight. The rival has 3 points to
    // 0, so this one pays the loser's 25.
    StartFight("m_StartedAt = UTC_TIMESTAMP - INTERVAL 1 DAY, m_SecondPoints = 3");
    Tap("BtnRozedeFight");
    Tap("BtnGetReward");
    EXPECT_EQ(Shared<DataStorage>().Coin, coins + 50 + 25);
}

TEST_F(ClanJourney, AFightRewardIsSavedWithItsCoinsInOneCommit) {
    StartFight("m_StartedAt = UTC_TIMESTAMP - INTERVAL 1 DAY, m_FirstPoints = 3");
    Tap("BtnRozedeFight");
    // Waits until the reward is on offer, because the method is called below without the driver's
    // own wait.
    ASSERT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("BtnGetReward"); }));

    const CommitCount commits(m_Options.game.dataFolder + "/preferences.db-wal");
    const int before = commits.Now(), coins = Shared<DataStorage>().Coin;
    // Called directly instead of tapped, so just the work of the reward lies between the two
    // counts. Two commits would leave a moment in which the coins are saved and the mark is not,
    // or the reverse.
    UISystem::FindOpenUIByName(kClanFightScreen)->Get<RozedeFightMenuUI>()->BtnGetReward();
    EXPECT_EQ(commits.Now(), before + 1);
    EXPECT_EQ(Shared<DataStorage>().Coin, coins + 100);

    // Starting again reads both from the save, so the one commit must hold the coins as well as
    // the mark.
    StartAsRegular();
    EXPECT_EQ(Shared<DataStorage>().Coin, coins + 100);
    EXPECT_TRUE(Clan().m_GotReward);
}

TEST_F(ClanJourney, APairingOutlastsTheEndOfASearchAndARecordThatComesLate) {
    AddClan(Sql(), "Alborz", {Me(), Member("mate")});
    const int rival = AddClan(Sql(), "Zagros", {Member("rival")});
    Tap("BtnRozedeFight");
    Tap("BtnFindGroup");
    ASSERT_TRUE(Shows(MessageText(82)));
    // Hands the phone the pairing as if the server had sent it. The search window is closed only
    // afterwards, and closing it must not undo the pairing.
    ClientControl::Current->HandleMessage(fmt::format("n*cfi%1.{}", rival));
    Tap("BtnClick:no");

    ASSERT_TRUE(m_Driver->WaitFor([] { return !Clan().m_InFight; })) << "the first look finds no record";
    // The record appears after the phone has already looked in vain, so the phone has to look
    // again by itself.
    DBClanPHP::m_Main->CreateFight();
    Settle();
    EXPECT_TRUE(m_Driver->WaitFor([&] { return m_Driver->CanTap("BtnNextMatch"); }));
    EXPECT_TRUE(m_Driver->Shows("Zagros"));
}

TEST_F(ClanJourney, ASearchSurvivesNonsenseAndEndsWhenNobodyAnswersOrTheServerGoes) {
    AddClan(Sql(), "Alborz", {Me(), Member("mate")});
    Tap("BtnRozedeFight");
    Tap("BtnFindGroup");
    // Frames with missing parts, words in place of numbers or an id of 0 must be passed over: no
    // fight may begin, and the search must run on to its own message.
    for (const char* frame : {"n*foc%x", "n*cfi%", "n*cfi%0", "n*cfi%0.x", "n*cfi%x.2", "n*ci%2"}) {
        ClientControl::Current->HandleMessage(frame);
    }
    EXPECT_FALSE(Clan().m_InFight);
    EXPECT_TRUE(Shows(MessageText(82)));
    Tap("BtnClick:no");
    Tap("BtnFindGroup");

    // Waiting for the server takes real time, while the game moves on only when a frame is run, so
    // each check runs one first.
    ASSERT_TRUE(Eventually([&] { return m_Driver->Frame(), ClientControl::Current->m_IsConnected; }));
    m_Services.Server().Kill();
    EXPECT_TRUE(Eventually([&] { return m_Driver->Frame(), m_Driver->IsShown("MainMenuUI"); }));
    EXPECT_FALSE(m_Driver->IsShown(kClanFightScreen));
    // The lobby must have left its search as well; the closed screen alone would not show that.
    EXPECT_EQ(RozedeLobby::m_Main->m_State, RozedeLobby::kIdle);
}

}  // namespace
}  // namespace pelmora::test
