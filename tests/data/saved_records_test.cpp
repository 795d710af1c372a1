/*
 * Tests what the game keeps between two runs. A test changes the shared records, saves them, calls
 * Restart and reads the records or the raw preference keys again. Values can also be put into the
 * store directly, to show that a number out of range falls back to its default on loading.
 * References taken before a Restart are not used after it; the shared objects are fetched again.
 */
#include <climits>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/saved_game_test.h"

namespace pelmora {
namespace {

using SavedRecords = test::SavedGameTest;
using testing::ElementsAre;

// Looks the storage up at each call instead of keeping a reference, so it can be used on both
// sides of a Restart.
DataStorage& Data() {
    return Shared<DataStorage>();
}

TEST_F(SavedRecords, ANewPlayerStartsWithCoinsAndASquad) {
    EXPECT_EQ(Data().Coin, 250);
    EXPECT_THAT(Data().m_PlayersNumber, ElementsAre(0, 1, 2));
    EXPECT_EQ(Shared<PlayerData>().m_PlayerName, "Player");
    Data().SaveData();
    EXPECT_TRUE(Shared<Contents>().m_Players[0].Owned());
    // Player 0 is owned because he is unlocked at the start, not through a purchase, so 0 is
    // stored. The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Shared<Preferences>().GetInt("PlayerUnlock_0", -1), 0);
}

TEST_F(SavedRecords, HandEditedNumbersBeyondWhatTheGameHoldsReadAsTheirDefaultsInAStoreOfTheUsersAlone) {
    // Saving first creates the store that the script then edits.
    Data().SaveData();
    // The second number, 4294967301, would turn into a believable 5 if it were cut to 32 bits, and
    // the third is one more than an int holds. PowerCounts-2 and m_WinCount are in range and must
    // survive; the latter sits exactly on the upper limit.
    const std::pair<const char*, long long> edits[] = {{"Coin", -5},
                                                       {"Gem", (1LL << 32) + 5},
                                                       {"m_PlayerXP", 1LL << 31},
                                                       {"PowerCounts-1", -1},
                                                       {"PowerCounts-2", 7},
                                                       {"PowerCounts-3", 100'000'001},
                                                       {"m_WinCount", DataStorage::kHighestCount}};
    // The edit goes through Python's sqlite3, so the game's own code has no chance to correct the
    // values on their way in. After -c, the next argument is sys.argv[1], the path of the store.
    std::string script = "import sqlite3, sys\nstore = sqlite3.connect(sys.argv[1])\n";
    for (const auto& [key, value] : edits) {
        script +=
            fmt::format("store.execute('INSERT OR REPLACE INTO preferences VALUES (?, ?)', ('{}', {}))\n", key, value);
    }
    // Python's sqlite3 drops uncommitted changes when the connection closes, and the test would
    // then read the old values.
    script += "store.commit()\n";
    const std::string log = m_Folder.Path() + "/edit.log";
    ASSERT_EQ(test::ChildProcess({"python3", "-c", script, m_Folder.Path() + "/preferences.db"}, log).Wait(), 0)
        << test::FileText(log);
    Restart();

    EXPECT_EQ(Data().Coin, DataStorage::kStartingCoins);
    EXPECT_EQ(Data().Gem, 0);
    EXPECT_EQ(Data().m_PlayerXP, 0);
    // One bad entry resets itself alone: the 7 stays between neighbours that fell back to 0.
    EXPECT_THAT(Data().PowerCounts, ElementsAre(0, 0, 7, 0, 0));
    EXPECT_EQ(Data().m_WinCount, DataStorage::kHighestCount);
    for (const char* line : {"Coin is -5", "Gem is 4294967301", "m_PlayerXP is 2147483648", "PowerCounts-3 is"})
        EXPECT_TRUE(m_Log.Has(line)) << line;

    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& file : fs::directory_iterator(m_Folder.Path())) {
        if (!file.path().filename().string().starts_with("preferences")) continue;
        ++files;
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    }
    // Other files may share the store's name as a prefix, as SQLite's journals do, and they need
    // the same permissions. The count also fails the test if the loop matched nothing.
    EXPECT_GE(files, 2);
}

TEST_F(SavedRecords, PurchasesChoicesAndAchievementsSurviveARestartUnderTheirKeys) {
    Contents& before = Shared<Contents>();
    before.m_Kits[3].m_Unlocked = before.m_Accessories[5].m_Unlocked = before.m_Weathers[2].m_Unlocked = true;
    before.m_Players[7].m_ItemLevel = 4;
    before.m_Achievements[achievement::kGoals].AddCount();
    before.m_Achievements[achievement::kFullUpgrades].AddCount();
    // Set after AddCount, because reaching a goal clears this flag.
    before.m_Achievements[achievement::kFullUpgrades].m_GotReward = true;
    Data().m_WeatherNumber = 2;
    Data().m_PlayersNumber = {11, 7, 1};
    Data().PowerCounts[2] = 6;
    Data().m_DailyMatchMenuUI = true;
    Data().SaveData();
    Restart();

    // The keys do not share one pattern: some join the position with an underscore, some with a
    // hyphen and some with nothing. A changed spelling would no longer find what players have
    // already stored.
    const std::pair<const char*, int> stored[] = {
        {"KitUnlock_3", 1},   {"AccessoryUnlock_5", 1}, {"WeatherUnlock_2", 1},   {"m_WeatherNumber", 2},
        {"PlayerLevel_7", 4}, {"PowerCounts-2", 6},     {"m_PlayersNumber0", 11}, {"AchievementCounter_3", 1}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Shared<Preferences>().GetInt(key), value) << key;

    Contents& after = Shared<Contents>();
    EXPECT_TRUE(after.m_Accessories[5].Owned() && after.m_Weathers[2].Owned() && !after.m_Weathers[1].Owned());
    EXPECT_EQ(Data().m_WeatherNumber, 2);
    EXPECT_THAT(Data().m_PlayersNumber, ElementsAre(11, 7, 1));
    // Set to true before the save, yet false again: this flag lasts for one run.
    EXPECT_FALSE(Data().m_DailyMatchMenuUI);
    EXPECT_EQ(after.m_Achievements[achievement::kGoals].Counter, 1);
    AchievementData& claimed = after.m_Achievements[achievement::kFullUpgrades];
    // Reaching a goal for the first time clears m_GotReward, as the last test shows. This step
    // comes after a restart and must not pass for a first time.
    claimed.AddCount();
    EXPECT_TRUE(claimed.m_Achieved && claimed.m_GotReward) << "a claimed reward must not come again";
}

TEST_F(SavedRecords, IdentityAndClanSurviveARestartWithThePasswordKeptApart) {
    PlayerData& player = Shared<PlayerData>();
    player.m_PlayerName = "آرش";
    player.m_PlayerPassword = "open sesame";
    player.m_PlayerImageNum = kDrawnAvatar;
    player.m_PlayerAvatarParts[9] = 3;
    player.SaveData();
    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_OppGroupID = "12";
    clan.m_PlayedWithMember[4] = true;
    clan.m_TeamScore = 9;
    clan.SaveData();
    Restart();

    EXPECT_EQ(Shared<PlayerData>().m_PlayerName, "آرش");
    EXPECT_EQ(Shared<PlayerData>().m_PlayerPassword, "open sesame");
    // The password came back through PlayerData just above, so it is read from somewhere other
    // than the preferences.
    EXPECT_EQ(Shared<Preferences>().GetText("m_PlayerPassword"), "");
    EXPECT_EQ(Shared<PlayerData>().m_PlayerImageNum, kDrawnAvatar);
    EXPECT_EQ(Shared<PlayerData>().m_PlayerAvatarParts[9], 3);
    EXPECT_EQ(Shared<RozedePlayerData>().m_OppGroupID, "12");
    EXPECT_THAT(Shared<RozedePlayerData>().m_PlayedWithMember, ElementsAre(false, false, false, false, true));
    // The score of 9 does not outlast the run, unlike the group and the members played with.
    EXPECT_EQ(Shared<RozedePlayerData>().m_TeamScore, 0);
}

TEST_F(SavedRecords, ANumberOutsideItsListReadsAsItsDefault) {
    // The fallback is not 0 throughout: the third squad place returns to player 2, as in a new
    // save.
    const std::pair<const char*, int> defaults[] = {
        {"m_KitNumber", 0},      {"m_PlayersNumber0", 0}, {"m_PlayersNumber2", 2},
        {"m_GKGlovesNum", 0},    {"m_ShoesNum", 0},       {"m_WristNum", 0},
        {"m_ArmNum", 0},         {"m_FieldNumber", 0},    {"m_BallNumber", 0},
        {"m_WeatherNumber", 0},  {"m_DayNumInGame", 0},   {"PlayerLevel_3", 0},
        {"m_PlayerImageNum", 0}, {"MuteMusic", 0},        {"m_PlayerAvatarParts4", 0}};
    // The number of kits is the first position past their list. It is outside for the other keys
    // too as long as none of their ranges reaches that far.
    for (const int outside : {-2, static_cast<int>(Shared<Contents>().m_Kits.size()), INT_MAX}) {
        for (const auto& [key, fallback] : defaults) Shared<Preferences>().SetInt(key, outside);
        Shared<Preferences>().Commit();
        Restart();
        // The bad numbers were read during Restart; saving both records writes back what they
        // became, so one loop over the keys can check them all.
        Data().SaveData();
        Shared<PlayerData>().SaveData();
        for (const auto& [key, fallback] : defaults) EXPECT_EQ(Shared<Preferences>().GetInt(key), fallback) << key;
    }
}

TEST_F(SavedRecords, ABalanceMayRiseOnlySoFarInOneSave) {
    struct Case {
        int coins, gems, savedCoins, savedGems;
        bool cheating;
    };
    // The rows build on each other, since a rise is measured from the balance last saved. Going
    // from 250 to 30000 coins passes, but 30000 to 60001 is a rise of 30001 and is refused,
    // leaving 30000. Gems are judged apart: 1000 to 1001 is kept in that same row, while 1001 to
    // 2002 is refused in the next. Negative balances become 0 without counting as cheating.
    const Case saves[] = {{30000, 1000, 30000, 1000, false},
                          {60001, 1001, 30000, 1001, true},
                          {100, 2002, 100, 1001, true},
                          {-50, -5, 0, 0, false},
                          {INT_MAX, INT_MAX, 0, 0, true}};
    for (const Case& save : saves) {
        // Otherwise the message from an earlier row would still be found.
        m_Log.Clear();
        Data().Coin = save.coins;
        Data().Gem = save.gems;
        Data().SaveData();
        Restart();
        EXPECT_EQ(std::pair(Data().Coin, Data().Gem), std::pair(save.savedCoins, save.savedGems));
        EXPECT_EQ(m_Log.Has("CHEATING"), save.cheating);
    }
}

TEST_F(SavedRecords, ADownloadedBalancePassesTheLimitAndIsEarnedAndSpentFrom) {
    Data().Coin = 500000;
    Data().Gem = 5000;
    Data().SaveDownloadedData();
    Data().EarnCoin(50);
    Data().SpendCoin(20);
    Data().EarnGem(5);
    Data().SpendGem(2);
    // Nothing calls SaveData after the download, so earning and spending have to save by
    // themselves: 500000 + 50 - 20 and 5000 + 5 - 2.
    Restart();
    EXPECT_EQ(std::pair(Data().Coin, Data().Gem), std::pair(500030, 5003));
    Data().SpendGem(6000);
    EXPECT_EQ(Data().Gem, 0);
}

TEST(Achievement, ACounterFromBeyondItsGoalIsHeldThereByTheNextStep) {
    // One more than INT_MAX would overflow, so the step has to bring the counter down to its goal
    // instead of simply adding.
    AchievementData achievement{.Counter = INT_MAX, .m_GotReward = true};
    achievement.AddCount();
    EXPECT_EQ(achievement.Counter, achievement.CounterMax);
    EXPECT_TRUE(achievement.m_Achieved && !achievement.m_GotReward);
}

}  // namespace
}  // namespace pelmora
