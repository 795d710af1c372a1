/*
 * Saves and loads the player's progress and applies changes to the balances. One listing of keys
 * and fields serves both directions: ListFields runs with a FieldWriter to save and a FieldReader
 * to load, so the two cannot drift apart. It covers DataStorage itself and the parts of the shared
 * catalogue that belong to the player, such as ownership and levels. The earning and spending
 * methods change a field and go through SaveData, which compares the balances with the stored ones
 * before overwriting them.
 */
#include "data/data_storage.h"

#include <algorithm>
#include <cstdint>

#include "data/saved_fields.h"
#include "engine/device/device.h"

namespace pelmora {
namespace {

// Named because LimitRise has to look up the same keys under which ListProgress stores the
// balances.
constexpr std::string_view kCoinKey = "Coin", kGemKey = "Gem";

template <class Fields>
void ListChoices(Fields& fields, DataStorage& data) {
    const Contents& contents = data.m_Contents;
    fields.Index("m_KitNumber", data.m_KitNumber, contents.m_Kits);
    for (int slot = 0; slot < kSquadSize; ++slot) {
        // The last argument repeats the starting squad, in which slot 0 has footballer 0, slot 1
        // has 1 and slot 2 has 2.
        fields.Index(EntryKey("m_PlayersNumber", slot), data.m_PlayersNumber[slot], contents.m_Players, slot);
    }
    fields.Index("m_GKGlovesNum", data.m_GKGlovesNum, contents.m_Accessories);
    fields.Index("m_ShoesNum", data.m_ShoesNum, contents.m_Accessories);
    fields.Index("m_WristNum", data.m_WristNum, contents.m_Accessories);
    fields.Index("m_ArmNum", data.m_ArmNum, contents.m_Accessories);
    fields.Index("m_FieldNumber", data.m_FieldNumber, contents.m_Stadiums);
    fields.Index("m_BallNumber", data.m_BallNumber, contents.m_Balls);
    fields.Index("m_WeatherNumber", data.m_WeatherNumber, contents.m_Weathers);
}

template <class Fields>
void ListProgress(Fields& fields, DataStorage& data) {
    fields.Checked(kCoinKey, data.Coin, DataStorage::IsCount, DataStorage::kStartingCoins);
    fields.Checked(kGemKey, data.Gem, DataStorage::IsCount);
    fields.Checked("m_PlayerXP", data.m_PlayerXP, DataStorage::IsCount);
    fields.Checked("m_WinCount", data.m_WinCount, DataStorage::IsCount);
    fields.Field("MuteMusic", data.MuteMusic);
    fields.Field("m_UnlockFriendlyOnlineGame", data.m_UnlockFriendlyOnlineGame);
    fields.Field("FullVersion", data.FullVersion);
    fields.Field("m_PlayerCommented", data.m_PlayerCommented);
    fields.Field("m_UnlockCupByVideo", data.m_UnlockCupByVideo);
    fields.Field("m_UnlockAsiaCupByVideo", data.m_UnlockAsiaCupByVideo);
    fields.Field("m_UnlockEuroCupByVideo", data.m_UnlockEuroCupByVideo);
    fields.Field("m_UnlockCupForEver", data.m_UnlockCupForEver);
    fields.Field("m_UnlockAsiaCupForEver", data.m_UnlockAsiaCupForEver);
    fields.Field("m_GotDailyReward", data.m_GotDailyReward);
    fields.Field("m_NotFirstTimeInGame", data.m_NotFirstTimeInGame);
    for (int i = 0; i < std::ssize(data.PowerCounts); ++i)
        fields.Checked(EntryKey("PowerCounts-", i), data.PowerCounts[i], DataStorage::IsCount);
    fields.Field("m_RewardWheelCount", data.m_RewardWheelCount);
    fields.Field("m_RandomReward", data.m_RandomReward);
    fields.Field("VideoCountSeen", data.VideoCountSeen);
    fields.Field("m_PowersVideoCountSeen", data.m_PowersVideoCountSeen);
    fields.Index("m_DayNumInGame", data.m_DayNumInGame, data.m_Contents.m_DailyRewards);
    fields.Field("m_DailyCupPrizeDate", data.m_DailyCupPrizeDate);
    fields.Field("m_SubscribeDate", data.m_SubscribeDate);
}

// Only m_Unlocked is stored. Items free from the start get m_UnlockedAtStart from the catalogue,
// so Owned() holds for them without a saved entry.
template <class Fields>
void ListCatalogueState(Fields& fields, Contents& contents) {
    const auto unlocks = [&](std::string_view prefix, auto& items) {
        for (int i = 0; i < std::ssize(items); ++i) fields.Field(EntryKey(prefix, i), items[i].m_Unlocked);
    };
    unlocks("PlayerUnlock_", contents.m_Players);
    unlocks("KitUnlock_", contents.m_Kits);
    unlocks("BallUnlock_", contents.m_Balls);
    unlocks("StadiumUnlock_", contents.m_Stadiums);
    unlocks("AccessoryUnlock_", contents.m_Accessories);
    unlocks("WeatherUnlock_", contents.m_Weathers);

    for (int i = 0; i < std::ssize(contents.m_Players); ++i) {
        fields.Checked(EntryKey("PlayerLevel_", i), contents.m_Players[i].m_ItemLevel, item::Player::IsLevel);
    }
    for (int i = 0; i < std::ssize(contents.m_Achievements); ++i) {
        AchievementData& achievement = contents.m_Achievements[i];
        // Has no upper bound, so a counter that has run past CounterMax is still valid.
        fields.Checked(EntryKey("AchievementCounter_", i), achievement.Counter, [](int count) { return count >= 0; });
        fields.Field(EntryKey("AchievementAchieved_", i), achievement.m_Achieved);
        fields.Field(EntryKey("AchievementGotReward_", i), achievement.m_GotReward);
    }
}

// A new field is neither saved nor loaded until one of these three lists names it. Fields is taken
// by value so that a temporary reader or writer can be passed, then shared by reference among the
// lists.
template <class Fields>
void ListFields(Fields fields, DataStorage& data) {
    ListChoices(fields, data);
    ListProgress(fields, data);
    ListCatalogueState(fields, data.m_Contents);
}

// Returns the balance to keep. A rise above the limit is dropped whole, not cut down: with 1000
// coins saved and a limit of 30000, 31000 is kept but 31001 becomes 1000. A fall passes. The
// difference is taken in 64 bits so that it cannot overflow.
int LimitRise(int balance, std::string_view key, int mostPerSave) {
    const int saved = Shared<Preferences>().GetInt(key);
    if (std::int64_t{balance} - saved <= mostPerSave) return balance;
    Log("CHEATING");
    return saved;
}

}  // namespace

void DataStorage::SaveData() {
    // Both limits must be applied before SaveDownloadedData, which overwrites the stored balances
    // they are measured against.
    Coin = LimitRise(std::max(Coin, 0), kCoinKey, kMostCoinsPerSave);
    Gem = LimitRise(Gem, kGemKey, kMostGemsPerSave);
    SaveDownloadedData();
}

void DataStorage::SaveDownloadedData() {
    // Kept within what the next start reads back.
    Coin = std::clamp(Coin, 0, kHighestCount);
    Gem = std::clamp(Gem, 0, kHighestCount);
    ListFields(FieldWriter(), *this);
    // Comes last, once every field has been written.
    Shared<Preferences>().Commit();
}

// Has to run before the first save: saving writes every listed field, so the defaults would
// replace the player's stored progress.
void DataStorage::LoadData() {
    ListFields(FieldReader(), *this);
}

bool DataStorage::CheckInternet() const {
    return Shared<Device>().GetReachability() != Reachability::NotReachable;
}

void DataStorage::EarnXP(int xpAmount) {
    m_PlayerXP += xpAmount;
    SaveData();
}

// One call can add at most kMostCoinsPerSave to the saved balance. A larger sum is lost entirely,
// because SaveData then goes back to the saved coins.
void DataStorage::EarnCoin(int coinAmount) {
    Coin += coinAmount;
    SaveData();
}

// Does not report a shortage: spending 150 out of 100 leaves 0. A caller that must refuse the
// purchase has to compare the balance first.
void DataStorage::SpendCoin(int coinAmount) {
    Coin = std::max(0, Coin - coinAmount);
    SaveData();
}

// Bound by kMostGemsPerSave in the same way as coins.
void DataStorage::EarnGem(int gemAmount) {
    Gem += gemAmount;
    SaveData();
}

void DataStorage::SpendGem(int gemAmount) {
    Gem = std::max(0, Gem - gemAmount);
    SaveData();
}

}  // namespace pelmora
