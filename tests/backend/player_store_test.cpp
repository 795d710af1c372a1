/*
 * Drives the account calls against a database that the tests also read and alter through Sql().
 * The calls return tasks, and Finish waits for one and hands back its result or its exception.
 * Player() and Storage() are the phone's side of the account, so most checks compare them with the
 * row after a call. A download changes the phone only if the whole row can be read, and until then
 * uploads are refused, so that a row is not overwritten by a phone that never took it in.
 */
#include <gmock/gmock.h>

#include "backend/account/account.h"
#include "support/backend_test.h"

namespace pelmora {
namespace {

class PlayerStoreTest : public test::BackendTest {
protected:
    // Has no condition or order, so it is meaningful only while base holds a single player.
    std::string Column(const std::string& name) { return Sql().Query("SELECT * FROM base").at(0).Text(name); }
};

TEST_F(PlayerStoreTest, KeepsOnlyAHashAndChecksItExactly) {
    EXPECT_EQ(Finish(DbControl::GetLastUSerID()), 0);
    Finish(DbControl::InsertDataAsync("Sara", "sara@x.ir", "Gol-2026", "device"));
    EXPECT_EQ(Player().m_UserID, Finish(DbControl::GetLastUSerID()));
    EXPECT_THAT(Column("m_Password"), testing::StartsWith("$argon2id$"));

    EXPECT_TRUE(Finish(DbControl::CheckCredentials("sara@x.ir", "Gol-2026")));
    // The stored hash is tried as a password too: a plain comparison with the column would accept
    // it.
    for (const std::string& wrong : std::vector<std::string>{"gol-2026", "", "' OR '1'='1", Column("m_Password")}) {
        EXPECT_FALSE(Finish(DbControl::CheckCredentials("sara@x.ir", wrong))) << wrong;
    }
    EXPECT_TRUE(Finish(DbControl::CheckRepeatedEmail("sara@x.ir")));
    // Addresses are compared with their case, so this one counts as unused.
    EXPECT_FALSE(Finish(DbControl::CheckRepeatedEmail("Sara@x.ir")));

    EXPECT_TRUE(Finish(DbControl::GetDataFromDatabaseAsync("sara@x.ir")));
    // The row holds just the hash, so this text cannot have come from the database.
    EXPECT_EQ(Player().m_PlayerPassword, "Gol-2026");
    EXPECT_FALSE(m_Log.Has("Gol-2026"));
}

TEST_F(PlayerStoreTest, APasswordKeptAsItIsLogsInOnceAndIsThenReplacedByItsHash) {
    // Written by SQL because InsertDataAsync stores a hash; this gives a row whose password is
    // still plain text.
    Sql().Execute("INSERT INTO base (m_Name, m_Email, m_Password) VALUES ('Sara', 'sara@x.ir', 'Gol-2026')");
    EXPECT_FALSE(Finish(DbControl::CheckCredentials("sara@x.ir", "gol-2026")));
    // A failed login must leave the column alone, or a wrong password would be hashed in place of
    // the right one.
    EXPECT_EQ(Column("m_Password"), "Gol-2026");

    EXPECT_TRUE(Finish(DbControl::CheckCredentials("sara@x.ir", "Gol-2026")));
    EXPECT_THAT(Column("m_Password"), testing::StartsWith("$argon2id$"));
    // The same password now has to pass by way of the hash that the first login wrote.
    EXPECT_TRUE(Finish(DbControl::CheckCredentials("sara@x.ir", "Gol-2026")));
    EXPECT_FALSE(Finish(DbControl::CheckCredentials("sara@x.ir", Column("m_Password"))));
    EXPECT_FALSE(m_Log.Has("Gol-2026"));
}

TEST_F(PlayerStoreTest, UpdateFailsWithoutItsRowButNotWithoutAChange) {
    Finish(account::Obtain());
    EXPECT_THROW(Finish(DbControl::UpdateNameInDatabaseAsync("nobody@x.ir", "Sara")), DatabaseError);
    EXPECT_THROW(Finish(DbControl::SaveDataToDatabaseBASEAsync("nobody@x.ir")), DatabaseError);
    EXPECT_THROW(Finish(DbControl::SaveDataToDatabasePLAYERDATAAsync(7)), DatabaseError);
    // The name given to the failed update must not reach the phone either.
    EXPECT_EQ(Player().m_PlayerName, "guest10001");
    // The row already holds this name, so nothing in it changes. Success has to depend on finding
    // the row, not on a count of changed rows.
    Finish(DbControl::UpdateNameInDatabaseAsync(Player().m_PlayerEmail, "guest10001"));
    EXPECT_FALSE(m_Log.Has(m_Device->m_DeviceId));
}

TEST_F(PlayerStoreTest, RowThatCannotBeReadChangesNothingAndHoldsUploadsBack) {
    Finish(account::Obtain());
    Shared<Contents>().m_Players[5].m_Unlocked = true;
    Storage().m_KitNumber = 3;
    Finish(account::Upload());
    // The row now holds the unlocked player and kit 3 while the phone holds neither, so anything
    // taken from the row would show.
    Shared<Contents>().m_Players[5].m_Unlocked = false;
    Storage().m_KitNumber = 0;

    // The first text is not valid JSON; the second is valid but holds a fraction where a whole
    // number belongs.
    for (const std::string damage :
         {"m_PlayerAchievements = '{'", R"(m_SoccerPlayersNum = '{"m_SoccerPlayersNum":[1.5]}')"}) {
        Sql().Execute("UPDATE playerdata SET " + damage);
        EXPECT_THROW(Finish(account::Download(Player().m_PlayerEmail, "secret")), std::runtime_error) << damage;
        EXPECT_FALSE(Shared<Contents>().m_Players[5].m_Unlocked) << damage;
        // The kit column itself is readable, so a 0 here proves that nothing is applied before the
        // whole row has been read.
        EXPECT_EQ(Storage().m_KitNumber, 0) << damage;
        // Saving now would write the phone's emptier state over the progress in the row.
        EXPECT_THROW(Finish(DbControl::SaveDataToDatabasePLAYERDATAAsync(Player().m_UserID)), DatabaseError);
    }
}

TEST_F(PlayerStoreTest, ValuesThisGameDoesNotKnowReadAsTheirDefaultsAndTheRestOfTheRowComes) {
    Finish(account::Obtain());
    // Usable values stand beside unusable ones in both tables, to show that one bad column does
    // not cost the others.
    Sql().Execute(
        "UPDATE base SET m_Coin = 9000, m_Gem = -200000000, m_PhotoNum = 9999, m_PlayerLevel = 7, "
        R"(m_WinCount = -1, m_AvatarParts = '{"m_PlayerAvatarParts":[99,0,0,0,0,0,0,0,0,0]}')");
    Sql().Execute(
        "UPDATE playerdata SET m_KitNum = 3, m_WeatherNum = 99, "
        R"(m_SoccerPlayersNum = '{"m_SoccerPlayersNum":[5,9999,7]}')");
    // Set to 2 so that the expected 0 must come from the unknown photo number and not from the
    // starting state.
    Player().m_PlayerImageNum = 2;
    Finish(account::Download(Player().m_PlayerEmail, "secret"));

    EXPECT_EQ(Storage().Coin, 9000);
    EXPECT_EQ(Storage().Gem, 0);
    EXPECT_EQ(Player().m_PlayerImageNum, 0);
    EXPECT_EQ(Player().m_PlayerLevel, 7);
    EXPECT_EQ(Storage().m_WinCount, 0);
    EXPECT_EQ(Storage().m_KitNumber, 3);
    EXPECT_EQ(Storage().m_WeatherNumber, 0);
    // Of 5, 9999 and 7, just the middle number is unknown, and its place falls back to 1.
    EXPECT_EQ(Storage().m_PlayersNumber, (SquadNumbers{5, 1, 7}));
    for (const char* value : {"m_PhotoNum is 9999", "m_WeatherNum is 99", "avatar cannot be shown"})
        EXPECT_TRUE(m_Log.Has(value)) << value;

    // The phone holds the whole account, so its progress goes up again.
    EXPECT_FALSE(Player().m_DownloadPending);
    // Falling back to defaults does not count as a failed download, so this upload goes through:
    // 9000 plus 10 gives 9010, and the weather 99 in the row is replaced by 0.
    Storage().EarnCoin(10);
    Finish(account::Upload());
    EXPECT_EQ(Column("m_Coin"), "9010");
    EXPECT_EQ(Sql().Scalar("SELECT m_WeatherNum FROM playerdata"), 0);
}

TEST_F(PlayerStoreTest, SilentDatabaseHoldsUpNeitherStopNorQuit) {
    // With the database paused neither request can be answered, so closing the connections has to
    // end both tasks with an error.
    m_Services.Database().Pause();
    const auto running = DbControl::CheckAndroidID("device");
    const auto queued = DbControl::CheckRepeatedEmail("sara@x.ir");
    DbControl::CloseDBConnections();
    for (const auto& task : {running, queued}) {
        EXPECT_THAT([&] { Finish(task); }, testing::ThrowsMessage<DatabaseError>("the connection was closed"));
    }

    m_Services.Database().Resume();
    // A call after the close has to work again; false is the plain answer of an empty table.
    EXPECT_FALSE(Finish(DbControl::CheckAndroidID("device")));

    m_Services.Database().Pause();
    // Left unfinished on purpose: Restart has to return although this request is still waiting.
    account::Obtain();
    Restart();
    EXPECT_EQ(Player().m_PlayerEmail, "");
}

TEST_F(PlayerStoreTest, FailedLookUpOrMissingDeviceIdMakesNoAccount) {
    // Renaming the column makes the query itself fail. That must not read as an unknown device,
    // which would lead to a second account for the same phone.
    Sql().Execute("ALTER TABLE base RENAME COLUMN m_AndroidID TO hidden");
    EXPECT_THROW(Finish(DbControl::CheckAndroidID("device")), DatabaseError);
    Sql().Execute("ALTER TABLE base RENAME COLUMN hidden TO m_AndroidID");

    m_Device->m_DeviceId.clear();
    EXPECT_THROW(Finish(account::Obtain()), std::runtime_error);
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(*) FROM base"), 0);
}

TEST_F(PlayerStoreTest, WritesWhoseAnswersAreLostAreFoundAgain) {
    // Waits until the write is visible in the table and then restarts, so the row has changed but
    // the game has not taken in the answer. A failed ASSERT leaves only this lambda.
    const auto loseAnswer = [&](const std::string& condition) {
        ASSERT_TRUE(test::Eventually([&] { return Sql().Scalar("SELECT COUNT(*) FROM base WHERE " + condition) > 0; }));
        Restart();
    };
    // The device id has to be stored before the sign-up, since it is what leads back to the row
    // after the restart.
    ASSERT_TRUE(account::StoreDeviceId());
    account::SignUpGuest();
    loseAnswer("m_Name = 'guest10001'");
    ASSERT_EQ(Player().m_PlayerEmail, "");
    // Earned while the phone knows no account. Obtain must find row 10001 and keep these coins:
    // 750 is this 500 and the other 250.
    Storage().EarnCoin(500);
    Finish(account::Obtain());
    EXPECT_EQ(Player().m_UserID, 10001);
    EXPECT_EQ(Storage().Coin, 750);

    DbControl::UpdateEmailPasswordInDatabaseAsync("sara@x.ir", "secret", Player().m_PlayerEmail);
    loseAnswer("m_Email = 'sara@x.ir'");
    // The phone still has the old address while the row has the new one, so the upload must first
    // find out that the change went through.
    Finish(account::Upload());
    EXPECT_EQ(Player().m_PlayerEmail, "sara@x.ir");
    EXPECT_EQ(Column("m_Coin"), "750");
}

}  // namespace
}  // namespace pelmora
