/*
 * The account tests play the game through its buttons against a real local database and compare
 * what the phone holds with what the tables hold. Most follow one pattern: play, take Progress()
 * as a string, then reinstall, change phones or kill the database, start again and expect the same
 * string. Which account a start finds depends on the device id and data folder in m_Options, which
 * Install() changes between starts. The last journey runs twenty game processes at once, and a
 * plain unit test covers the email pattern.
 */
#include <filesystem>
#include <fstream>
#include <list>

#include <gmock/gmock.h>

#include "backend/store/exchanging_jsons.h"
#include "data/gameplay_data.h"
#include "engine/core/data_file.h"
#include "engine/scene/task.h"
#include "engine/storage/preferences.h"
#include "menus/profile/account_form.h"
#include "support/journey_test.h"
#include "support/local_services.h"
#include "ui/localization/texts.h"
#include "ui/ui_data.h"

namespace pelmora {
namespace {

// The password holds an apostrophe and a double quote, so it passes through sign-up, storage and
// login with characters that would end a quoted string in SQL or JSON.
constexpr const char *kEmail = "sara@example.ir", *kPassword = "Gol'e-Tala\"2026";

/// What an account holds, as the phone has it.
std::string Progress() {
    const PlayerData& player = Shared<PlayerData>();
    const DataStorage& storage = Shared<DataStorage>();
    Contents& contents = Shared<Contents>();
    ExchangingJsons& jsons = *ExchangingJsons::m_Current;
    // Must come before the JSON members are read below, so that they reflect the present state.
    jsons.UpdateJsons();
    std::string text = player.m_PlayerName + jsons.m_PlayerAvatarPartsJson + jsons.m_SoccerPlayerNumJson +
                       jsons.m_PlayerAchievementsJson + ExchangingJsons::CreateUpgradesJson(contents.m_Players);
    // The leading space added to each number keeps neighbours apart: 1 and 23 give " 1 23", while
    // 12 and 3 give " 12 3".
    for (const int number : {player.m_UserID, player.m_PlayerLevel, player.m_PlayerImageNum, storage.Coin, storage.Gem,
                             storage.m_PlayerXP, storage.m_WinCount, storage.m_KitNumber, storage.m_BallNumber,
                             storage.m_FieldNumber, storage.m_WeatherNumber}) {
        text += fmt::format(" {}", number);
    }
    for (const CatalogueItems& items : std::initializer_list<CatalogueItems>{
             contents.m_Players, contents.m_Kits, contents.m_Balls, contents.m_Stadiums, contents.m_Weathers}) {
        text += ExchangingJsons::CreateUnlocksJson(items);
    }
    return text;
}

/// Something in every column, and more of both currencies than one save may add.
std::string PlayALongTime() {
    // Changes the shared objects directly instead of playing, saves the player and the storage
    // separately, and returns the snapshot that later starts are compared with. It uploads nothing
    // by itself; the tests do that with the upload button or another start.
    PlayerData& player = Shared<PlayerData>();
    player.m_PlayerName = "سارا";
    player.m_PlayerLevel = 7;
    player.m_PlayerImageNum = kDrawnAvatar;
    player.m_PlayerAvatarParts.fill(2);
    player.SaveData();

    Contents& contents = Shared<Contents>();
    contents.m_Players[5].m_Unlocked = contents.m_Kits[4].m_Unlocked = contents.m_Balls[3].m_Unlocked = true;
    contents.m_Stadiums[2].m_Unlocked = contents.m_Weathers[1].m_Unlocked = true;
    contents.m_Players[5].m_ItemLevel = 3;
    contents.m_Achievements[2].Counter = 4;
    contents.m_Achievements[4].m_Achieved = true;

    DataStorage& storage = Shared<DataStorage>();
    storage.Coin = 90'000;
    storage.Gem = 4000;
    storage.m_PlayerXP = 11;
    storage.m_WinCount = 31;
    storage.m_PlayersNumber = {0, 5, 2};
    storage.m_KitNumber = 4;
    storage.m_BallNumber = 3;
    storage.m_FieldNumber = 2;
    storage.m_WeatherNumber = 1;
    storage.SaveDownloadedData();
    return Progress();
}

class AccountJourney : public test::JourneyTest {
protected:
    // m_Services is a member and so is fully built before this body runs, which lets its settings
    // file be named here, before any game starts.
    AccountJourney() { m_Options.game.settingsFile = m_Services.SettingsFile(); }

    void Settle() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(m_Driver->WaitFor([] { return !Shared<Tasks>().IsWaitingForReply(); }));
    }

    /// Whether the account step ran to its end.
    bool StartAndSettle() {
        // Starts the game with the present m_Options. Calling it again in a test is a restart on
        // the same data folder, so whatever was saved is read back.
        StartAsRegular();
        Settle();
        return Shared<GameplayData>().m_CheckCompleteDataTransfer;
    }

    void Install(const std::string& folder, const std::string& device) {
        // The game is closed before its folder changes, and the new one runs from the next start
        // on. The same device id with a new folder acts as a reinstall; a new id acts as another
        // phone.
        Close();
        m_Options.game.dataFolder = m_Folder.Path() + "/" + folder;
        m_Options.device.m_DeviceId = device;
    }

    void Fill(const std::string& input, const std::string& text) {
        // Types into the field without emptying it, so text that is already there stays in front
        // of the new text.
        m_Driver->Tap(input);
        m_Driver->Type(text);
    }

    bool Says(const std::string& text) {
        // Waits for the text to appear, whereas Shows() looks at the present screen and suits
        // checks that something is absent.
        return m_Driver->WaitFor([&] { return m_Driver->Shows(text); });
    }

    void AskToRegister(const std::string& email = kEmail) {
        // Expects the main menu, since it opens the profile itself. In this panel field 0 is the
        // email and field 1 the password.
        m_Driver->Tap("XPBarClick");
        m_Driver->Tap("Btn_ShowChangeEmailPanel");
        Fill("m_SignupInput:0", email);
        Fill("m_SignupInput:1", kPassword);
        m_Driver->Tap("Btn_Register");
    }

    void AskToLogIn(const std::string& password = kPassword) {
        // Works from the main menu as well as from an open profile, so a refused login can be
        // followed by another try.
        if (!m_Driver->IsShown("PlayerInfoUI")) m_Driver->Tap("XPBarClick");
        m_Driver->Tap("Btn_ShowLoginPanel");
        Fill("m_LoginInputs:0", kEmail);
        Fill("m_LoginInputs:1", password);
        m_Driver->Tap("BtnLogin");
    }

    /// A registered account whose progress is in the database; returns that progress.
    std::string MakeVeteran() {
        // EXPECT is used because ASSERT cannot return from a function that has a result. The last
        // message is left open; the callers go on with Install(), which closes the game.
        EXPECT_TRUE(StartAndSettle());
        std::string progress = PlayALongTime();
        AskToRegister();
        EXPECT_TRUE(Says(MessageText(22)));
        m_Driver->Tap("BtnClick:ok");
        m_Driver->Tap("XPBarClick");
        m_Driver->Tap("BtnUploadData");
        EXPECT_TRUE(Says(MessageText(28)));
        return progress;
    }

    /// Lets `begin` run into a lock on the table, and kills the database while it waits there.
    void CrashDatabaseAt(const std::string& table, const char* lock, const std::function<void()>& begin) {
        // A READ lock lets other sessions read the table but stops their writes; a WRITE lock
        // stops their reads too. So "READ" crashes an upload at its first write to the table and
        // "WRITE" crashes a download at its first read. The lock has its own connection, which
        // leaves Sql() free to watch the process list.
        Connection locker(m_Services.DatabaseSettings());
        locker.Execute(fmt::format("LOCK TABLES {} {}", table, lock));
        begin();
        // Killing the server before the game's statement is seen waiting could strike too early,
        // before the step under test has reached the table.
        ASSERT_TRUE(m_Driver->WaitFor([&] {
            return Sql().Scalar("SELECT COUNT(*) FROM information_schema.processlist WHERE state LIKE 'Waiting%lock'") >
                   0;
        }));
        m_Services.Database().Kill();
        // The game has to notice the failure before the server is back, or its step might still
        // succeed.
        Settle();
        m_Services.Database().Start();
    }

    void CrashDatabaseDuringStart(const std::string& table, const char* lock) {
        CrashDatabaseAt(table, lock, [&] { StartAsRegular(); });
        // Proves that the crash did interrupt the account step, so the tests that follow it start
        // from a half-done state.
        EXPECT_FALSE(Shared<GameplayData>().m_CheckCompleteDataTransfer);
    }

    int Rows(const std::string& table) { return Sql().Scalar("SELECT COUNT(*) FROM " + table); }
    Connection& Sql() { return m_Services.Sql(); }
    static PlayerData& Player() { return Shared<PlayerData>(); }

    test::LocalServices m_Services{R"({"messages": [], "dailyMatches": []})"};
};

TEST_F(AccountJourney, GuestRegistersAndFindsEverythingOnOtherPhones) {
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Player().m_PlayerName, "guest10001");
    EXPECT_EQ(Player().m_PlayerEmail, "guest10001@" + Shared<Settings>().guestMailDomain);
    EXPECT_EQ(Sql().Scalar("SELECT m_ID FROM playerdata"), Player().m_UserID);
    m_Driver->Tap("XPBarClick");
    EXPECT_TRUE(Says(Localize("profile.no-account")));
    EXPECT_FALSE(m_Driver->Shows(Player().m_PlayerEmail));
    const std::string progress = MakeVeteran();

    Install("second", "another phone");
    ASSERT_TRUE(StartAndSettle());
    // The email already belongs to the first phone's account, so message 24 comes in place of the
    // success message 22.
    AskToRegister();
    EXPECT_TRUE(Says(MessageText(24)));
    for (const char* button : {"BtnClick:ok", "BtnStopDBConnection", "Btn_CloseRenamePanel"}) m_Driver->Tap(button);
    AskToLogIn("wrong");
    EXPECT_TRUE(Says(Localize("account.wrong-credentials")));
    m_Driver->Tap("BtnClick:ok");
    // A refused login leaves the phone with the guest account it got at its start.
    EXPECT_EQ(Player().m_UserID, 10002);

    AskToLogIn();
    m_Driver->Until("PlayerInfoUI");
    EXPECT_TRUE(Says(kEmail));
    m_Driver->Tap("BtnBack");
    // Looks at the menu itself, as the stored values could be right while the name and kit on the
    // screen were still the guest's.
    EXPECT_TRUE(m_Driver->Shows("سارا") && m_Driver->Shows(TitleOf(Shared<Contents>().m_Kits[4])));
    EXPECT_EQ(Progress(), progress);
    // A restart reads the downloaded account back from the save, so this compares what was written
    // and not just what was in memory.
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(Player().m_PlayerPassword, kPassword);

    // m_Options still names the second phone here, so the first phone's id is taken from a default
    // device, which is what the first start used.
    Install("reinstalled", SimulatedDevice().m_DeviceId);
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
    // This install knows the account by its device and was never given the password. What it holds
    // must be neither empty, nor the typed password, nor the stored hash.
    EXPECT_THAT(Player().m_PlayerPassword, testing::Not(testing::AnyOf("", kPassword, testing::StartsWith("$argon"))));
    // One row for the registered account and one for the second phone's guest; neither the login
    // nor the reinstall added another.
    EXPECT_EQ(Rows("base"), 2);
    EXPECT_FALSE(m_Log.Has(kPassword) || m_Log.Has(Player().m_PlayerPassword));
}

TEST_F(AccountJourney, DatabaseDiesDuringSignUpAndRegistration) {
    // The start stops at its write to base, so the phone has no email yet. The next one gets as
    // far as playerdata and stops there, which leaves an account without a progress row.
    CrashDatabaseDuringStart("base", "READ");
    EXPECT_EQ(Player().m_PlayerEmail, "");
    CrashDatabaseDuringStart("playerdata", "READ");
    EXPECT_EQ(Rows("playerdata"), 0);
    const std::string guestEmail = Player().m_PlayerEmail;
    const std::string progress = PlayALongTime();

    CrashDatabaseAt("base", "READ", [&] { AskToRegister(); });
    EXPECT_TRUE(Says(Localize("account.failed")));
    // The phone must not take on the new email when the registration did not reach the database.
    EXPECT_EQ(Player().m_PlayerEmail, guestEmail);

    // The progress made since the crash reaches the database with this start: the reinstall below
    // begins with an empty folder and still finds it.
    ASSERT_TRUE(StartAndSettle());
    Install("reinstalled", m_Options.device.m_DeviceId);
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
    // The broken starts, the repeated ones and the reinstall all ended at the same account row.
    EXPECT_EQ(Rows("base"), 1);
}

TEST_F(AccountJourney, UnfinishedDownloadIsRepeatedAndNeverUploadedOver) {
    const std::string progress = MakeVeteran();

    Install("reinstalled", m_Options.device.m_DeviceId);
    // WRITE locks stop the download at its reads, first in base and on the next start in
    // playerdata.
    CrashDatabaseDuringStart("base", "WRITE");
    CrashDatabaseDuringStart("playerdata", "WRITE");
    // Shows that the download is still incomplete; otherwise the equality below would prove
    // nothing. If the next start uploaded this unfinished state, the account's rows would be
    // overwritten and the comparison would fail.
    ASSERT_NE(Progress(), progress);
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(Rows("base"), 1);

    Install("second", "another phone");
    ASSERT_TRUE(StartAndSettle());
    // The same break, this time while a login on a phone with its own guest account fetches the
    // other account.
    CrashDatabaseAt("playerdata", "WRITE", [&] { AskToLogIn(); });
    ASSERT_NE(Progress(), progress);

    m_Services.Database().Kill();
    // Emptied so that the next check sees the messages of the offline start alone.
    m_Log.Clear();
    EXPECT_FALSE(StartAndSettle());
    EXPECT_FALSE(m_Log.Has("Error while reading")) << "which comes with the error dialog";
    m_Services.Database().Start();
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
}

TEST_F(AccountJourney, GuestWhoLostTheSaveButNotThePasswordDownloadsTheAccount) {
    ASSERT_TRUE(StartAndSettle());
    const std::string progress = PlayALongTime();
    // This second start brings the progress into the database, from which it has to come back once
    // the save is gone.
    ASSERT_TRUE(StartAndSettle());

    Close();
    for (const char* file : {"/preferences.db", "/preferences.spare.db"}) {
        // remove() returns false for a file that does not exist, so this also checks that the save
        // and its spare were both written. The rest of the folder and the device id stay as they
        // are.
        ASSERT_TRUE(std::filesystem::remove(m_Options.game.dataFolder + file));
    }
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Progress(), progress);
}

TEST_F(AccountJourney, ProfileChangesNameAndPictureAndCanBeStopped) {
    ASSERT_TRUE(StartAndSettle());
    m_Driver->Tap("XPBarClick");
    m_Driver->Tap("Btn_ShowRenamePanel");
    // A name of blanks is refused with message 23 and stays in the field, so the name typed next
    // follows the two blanks.
    Fill("m_NameInput", "  ");
    m_Driver->Tap("Btn_ApplyName");
    EXPECT_TRUE(Says(MessageText(23)));
    m_Driver->Tap("BtnClick:ok");

    Fill("m_NameInput", "آرش");
    for (const char* button : {"Btn_ApplyName", "BtnStopDBConnection"}) m_Driver->Tap(button);
    // Gives a reply to the stopped request time to arrive; the name must not change even then.
    m_Driver->Wait(2);
    Settle();
    EXPECT_EQ(Player().m_PlayerName, "guest10001");

    // The field still holds the text, so the same change can be sent again without typing.
    m_Driver->Tap("Btn_ApplyName");
    EXPECT_TRUE(Says(MessageText(22)));
    m_Driver->Tap("BtnClick:ok");
    EXPECT_FALSE(m_Driver->IsShown("PlayerInfoUI"));
    // The two blanks from the refused try are still in front: a name is stored as it was typed.
    EXPECT_EQ(Sql().Query("SELECT m_Name FROM base").at(0).Text("m_Name"), "  آرش");

    m_Driver->Tap("XPBarClick");
    for (const char* button : {"Btn_ShowIconPanel", "Btn_SelectIcon:9", "BtnClick:ok"}) m_Driver->Tap(button);
    EXPECT_TRUE(m_Driver->WaitFor([&] { return !m_Driver->IsShown("PlayerInfoUI"); }));
    // The row is read after another settled start, by which time the choice must have reached the
    // database.
    ASSERT_TRUE(StartAndSettle());
    EXPECT_EQ(Sql().Scalar("SELECT m_PhotoNum FROM base"), 9);
}

TEST_F(AccountJourney, SignUpFormRegistersAPhoneThatStartedOffline) {
    // Set in m_Options so that the start itself finds no network; the running device is then put
    // online through TheDevice().
    m_Options.device.m_Internet = false;
    ASSERT_FALSE(StartAndSettle());
    m_Driver->TheDevice().m_Internet = true;
    for (const char* button : {"XPBarClick", "BtnOpenSignup"}) m_Driver->Tap(button);
    // This form has its fields the other way round from the profile's panel: 1 is the email and 0
    // the password. With the password still empty the form is refused.
    Fill("m_SignupInput:1", kEmail);
    m_Driver->Tap("ConfirmSignupBtn");
    EXPECT_TRUE(Says(Localize("account.invalid-input")));
    m_Driver->Tap("BtnClick:ok");

    Fill("m_SignupInput:0", kPassword);
    for (const char* button : {"ConfirmSignupBtn", "Btn_Register"}) m_Driver->Tap(button);
    EXPECT_TRUE(Says(MessageText(22)));
    EXPECT_EQ(Player().m_PlayerEmail, kEmail);
    EXPECT_EQ(Player().m_PlayerPassword, kPassword);
}

TEST_F(AccountJourney, HubGetsAnAccountForAPhoneThatStartedOffline) {
    // Runs twice, before and after a reinstall on the same device. Both times the player must end
    // up as guest10001, and one row in base shows that the second round found the account instead
    // of making another.
    const auto goOnlineFromHub = [&] {
        m_Options.device.m_Internet = false;
        EXPECT_FALSE(StartAndSettle());
        m_Driver->TheDevice().m_Internet = true;
        Shared<DataStorage>().Coin = 0;  // so that the hub stays
        m_Driver->Tap("BtnMultiplayer");
        EXPECT_TRUE(Says(MessageText(22)));
        EXPECT_TRUE(m_Driver->Shows("guest10001"));
    };
    goOnlineFromHub();
    Install("reinstalled", m_Options.device.m_DeviceId);
    goOnlineFromHub();
    EXPECT_EQ(Rows("base"), 1);
}

TEST_F(AccountJourney, TwentyGuestsAtOnceAreAllDistinct) {
    constexpr int kGuests = 20;
    const auto folder = [&](int guest) { return fmt::format("{}/guest{}", m_Folder.Path(), guest); };
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a game reads it. Its long wait keeps each game running until the test ends it.
    std::ofstream(m_Folder.Path() + "/input") << "wait 600\n";
    // A list builds each process object in place and does not move it when more are added.
    std::list<test::ChildProcess> games;
    for (int guest = 0; guest < kGuests; ++guest) {
        const std::string command =
            fmt::format("exec '{}' --realtime --data-dir '{}' --settings '{}' <'{}/input'",
                        AssetPath("../bin/pelmora-drive"), folder(guest), m_Services.SettingsFile(), m_Folder.Path());
        games.emplace_back(std::vector<std::string>{"sh", "-c", command}, folder(guest) + ".log");
    }
    ASSERT_TRUE(test::Eventually([&] { return Rows("playerdata") == kGuests; }));
    // Destroys the process objects before the saves are opened below, so the test does not read
    // them beside running games.
    games.clear();

    for (int guest = 0; guest < kGuests; ++guest) {
        const Preferences saved(folder(guest));
        const auto row =
            Sql().Query("SELECT * FROM base WHERE m_AndroidID = @id", {{"@id", saved.GetText("m_AndroidID")}}).at(0);
        EXPECT_EQ(saved.GetInt("m_UserID"), row.Int("m_ID"));
        EXPECT_EQ(saved.GetText("m_PlayerName"), "guest" + row.Text("m_ID"));
        EXPECT_EQ(saved.GetText("m_PlayerEmail"), row.Text("m_Email"));
    }
    EXPECT_EQ(Sql().Scalar("SELECT COUNT(DISTINCT m_AndroidID) FROM base"), kGuests);
}

TEST(AccountFormTest, EmailPattern) {
    for (const char* good : {"a.b+c@mail.example.ir", "A_1@x-y.co"}) EXPECT_TRUE(ValidateEmail(good)) << good;
    // The refused cases mark the limits: the domain needs a dot, its last part needs at least two
    // letters and no digit, blanks and non-Latin letters are refused, and so is a line break at
    // the very end.
    for (const char* bad : {"", "a@b", "a@b.c", "a@b.c1", "a b@c.ir", "a@b.ir\n", "سارا@b.ir"}) {
        EXPECT_FALSE(ValidateEmail(bad)) << bad;
    }
}

}  // namespace
}  // namespace pelmora
