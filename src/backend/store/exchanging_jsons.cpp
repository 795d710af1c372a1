/*
 * Turns the phone's unlocks, levels, squad, achievements and avatar into the JSON texts kept in
 * the database, and puts such texts back into the game. Lists are matched by position alone, so
 * entry 3 belongs to item 3 of the catalogue. On the way in, lists of another length are
 * tolerated, and levels, footballers and counters that this game cannot use get a fallback.
 * UpdateJsons must run again after a change before the texts show it.
 */
#include "backend/store/exchanging_jsons.h"

#include <algorithm>

#include "engine/core/data_file.h"
#include "menus/profile/avatar_system.h"

namespace pelmora {
namespace {

constexpr float kAvatarDelay = 0.5f;

/// Entries beyond the target's are left out, with a log line.
template <class Entries>
void LeaveOutExtra(Entries& entries, std::size_t room, std::string_view what) {
    if (entries.size() <= room) return;
    Log("The account has {} {} where this game has {}; the rest are left out", entries.size(), what, room);
    entries.resize(room);
}

/// Gives each target its entry, as far as both lists go.
template <class Entries, class Targets, class Field>
void Distribute(const Entries& entries, Targets& targets, Field field) {
    // With 3 entries for 5 targets, the last 2 targets keep what they had; with 5 entries for 3
    // targets, the last 2 entries go unused.
    for (std::size_t i = 0; i < std::min(entries.size(), targets.size()); ++i)
        std::invoke(field, targets[i]) = entries[i];
}

template <class Sources, class Entry, class Record>
std::vector<Entry> Collect(const Sources& sources, Entry Record::*field) {
    std::vector<Entry> entries;
    entries.reserve(sources.size());
    // Keeps the order of the sources, on which Distribute relies when the list comes back.
    for (const auto& source : sources) entries.push_back(std::invoke(field, source));
    return entries;
}

}  // namespace

// The caller decides what counts as known: a counter of -4 comes with `known` false and a fallback
// of 0, so it is logged and read as 0.
int KnownOr(std::string_view what, int value, bool known, int fallback) {
    if (known) return value;
    Log("The account's {} is {}, which this game does not know; it reads as {}", what, value, fallback);
    return fallback;
}

void ExchangingJsons::OnFirstFrame() {
    UpdateJsons();
    Log("{}", m_PlayerDataSoccerJson);
    Log("{}", m_PlayerAvatarPartsJson);
    Log("{}", m_SoccerPlayerNumJson);
}

void ExchangingJsons::UpdateJsons() {
    const AvatarPartNumbers& parts = m_PlayerData.m_PlayerAvatarParts;
    m_PlayerAvatarPartsJson = DataBase_PlayerAvatarParts{{parts.begin(), parts.end()}}.ToJson();

    const SquadNumbers& squad = m_DataStorage.m_PlayersNumber;
    m_SoccerPlayerNumJson = DataBase_SoccerPlayerNums{{squad.begin(), squad.end()}}.ToJson();

    m_PlayerDataSoccerJson = CreateUnlocksJson(m_Contents.m_Balls);

    // All three lists come from the same catalogue, so they have equal lengths and the same index
    // means the same achievement.
    const DataBase_PlayerAchievementData achievements{
        .m_AchievementCounter = Collect(m_Contents.m_Achievements, &AchievementData::Counter),
        .m_AchievementGotReward = Collect(m_Contents.m_Achievements, &AchievementData::m_GotReward),
        .m_AchievementAchieved = Collect(m_Contents.m_Achievements, &AchievementData::m_Achieved),
    };
    m_PlayerAchievementsJson = achievements.ToJson();
}

std::string ExchangingJsons::CreateUnlocksJson(const CatalogueItems& items) {
    return DataBase_PlayerSoccerData{Collect(items, &ScriptableObjBase::m_Unlocked)}.ToJson();
}

std::string ExchangingJsons::CreateUpgradesJson(const CatalogueItems& items) {
    return DataBase_ItemUpgradeData{Collect(items, &ScriptableObjBase::m_ItemLevel)}.ToJson();
}

void ExchangingJsons::UpdatePlayersUnlocks(std::string_view text) {
    UpdateItemsUnlocks(m_Contents.m_Players, text);
}

void ExchangingJsons::UpdateItemsUnlocks(const CatalogueItems& items, std::string_view text) {
    auto record = DataBase_PlayerSoccerData::FromJson(text);
    // Without a record the items keep their present flags.
    if (!record) return;
    LeaveOutExtra(record->m_Unlocks, items.size(), "unlock flags");
    Distribute(record->m_Unlocks, items, &ScriptableObjBase::m_Unlocked);
}

void ExchangingJsons::UpdateItemsUpgrades(const CatalogueItems& items, std::string_view text) {
    auto record = DataBase_ItemUpgradeData::FromJson(text);
    if (!record || record->m_Levels.empty()) return Log("DataBase_ItemUpgradeData == null");
    std::vector<int>& levels = record->m_Levels;
    // Trimmed before the check below, so levels of items this game lacks are not logged one by
    // one.
    LeaveOutExtra(levels, items.size(), "upgrade levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = KnownOr(fmt::format("upgrade level of item {}", i), levels[i], item::Player::IsLevel(levels[i]), 0);
    }
    Distribute(levels, items, &ScriptableObjBase::m_ItemLevel);
}

void ExchangingJsons::InsertSoccerPlayerNums(std::string_view text) {
    auto record = DataBase_SoccerPlayerNums::FromJson(text);
    if (!record) return Log("DataBase_SoccerPlayerNums == null");
    std::vector<int>& numbers = record->m_SoccerPlayersNum;
    // Has to come before the copy at the end, which checks no bounds of its own.
    LeaveOutExtra(numbers, kSquadSize, "footballers in the squad");
    // If the text holds 4, 99, 2 and there is no footballer 99, the squad begins 4, 1, 2. Places
    // beyond the end of the list keep the footballers they have.
    for (int slot = 0; slot < std::ssize(numbers); ++slot) {
        const int number = numbers[slot];
        // As in the save, a place that cannot be filled gets the footballer of a new squad.
        numbers[slot] = KnownOr(fmt::format("footballer of squad place {}", slot), number,
                                InList(number, m_Contents.m_Players), slot);
    }
    std::ranges::copy(numbers, m_DataStorage.m_PlayersNumber.begin());
}

void ExchangingJsons::UpdateAchievements(std::string_view text) {
    if (const auto record = DataBase_PlayerAchievementData::FromJson(text)) InsertAchievements(*record);
}

void ExchangingJsons::InsertAchievements(const DataBase_PlayerAchievementData& record) {
    // A copy, because the record is const and negative counters are replaced by 0 before they are
    // handed out.
    std::vector<int> counters = record.m_AchievementCounter;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i] = KnownOr(fmt::format("counter of achievement {}", i), counters[i], counters[i] >= 0, 0);
    }
    Distribute(counters, m_Contents.m_Achievements, &AchievementData::Counter);
    Distribute(record.m_AchievementAchieved, m_Contents.m_Achievements, &AchievementData::m_Achieved);
    Distribute(record.m_AchievementGotReward, m_Contents.m_Achievements, &AchievementData::m_GotReward);
}

void ExchangingJsons::InsertAvatarParts(const DataBase_PlayerAvatarParts& record) {
    // An incomplete avatar changes nothing, so old and new parts are never mixed.
    if (const auto parts = record.WholeAvatar()) m_PlayerData.m_PlayerAvatarParts = *parts;
}

void ExchangingJsons::InsertUnlockedItems(const DataBase_PlayerSoccerData& record) {
    // Flags beyond the last ball are dropped without the log line that UpdateItemsUnlocks writes.
    Distribute(record.m_Unlocks, m_Contents.m_Balls, &ScriptableObjBase::m_Unlocked);
}

void ExchangingJsons::UpdatingGameData(std::string_view soccerData, std::string_view avatarParts,
                                       std::string_view /*achievements*/) {
    // The parts must be in place first, because GenerateAvatar below draws from them.
    if (const auto parts = DataBase_PlayerAvatarParts::FromJson(avatarParts)) InsertAvatarParts(*parts);
    if (m_PlayerData.m_PlayerImageNum == kDrawnAvatar) {
        AvatarSystem::m_Main->GenerateAvatar(m_PlayerData.m_PlayerAvatarParts);
        // The drawn picture is picked up half a second after it was asked for; until then the
        // player keeps the earlier sprite.
        After(kAvatarDelay, &ExchangingJsons::SetPlayerAvatar);
    } else {
        m_PlayerData.m_PlayerAvatarSprite = m_Contents.m_PlayerAvatars.at(m_PlayerData.m_PlayerImageNum);
    }

    const auto unlocks = DataBase_PlayerSoccerData::FromJson(soccerData);
    if (unlocks) InsertUnlockedItems(*unlocks);
    Log("{}", unlocks ? "s is Not Null" : "s is Null");
}

void ExchangingJsons::SetPlayerAvatar() {
    m_PlayerData.m_PlayerAvatarSprite = AvatarSystem::m_Main->m_GeneratedAvatar;
}

// Works on its own copy of the text and reports only to the log; the parsed record is dropped and
// no game data changes.
void ExchangingJsons::CompareDatabaseJsons(std::string text) {
    constexpr std::string_view kMember = "m_Unlocks";
    if (text.find(kMember) == std::string::npos) {
        text.append(",").append(kMember);
        Log("Added missing field names: {}", kMember);
    }
    try {
        DataBase_PlayerSoccerData::FromJson(text);
        Log("Contains All Names");
    } catch (const DataError&) {
        Log("Invalid JSON data");
    }
    Log("new Player Data: {}", text);
}

// Keeps the password in the phone's saved player data; nothing is sent from here and the database
// row is not touched.
void ExchangingJsons::SendPasswordToEmail(std::string password) {
    m_PlayerData.m_PlayerPassword = std::move(password);
    m_PlayerData.SaveData();
}

}  // namespace pelmora
