/*
 * Converts the list records of the JSON columns to text and back through one generic writer and
 * one generic reader. Each list has a constant that pairs its JSON name with a pointer to the
 * vector it fills. The ToJson and FromJson methods hand those constants to Write and Read, so both
 * directions share one spelling. WholeAvatar then turns a parsed list into a fixed-size avatar
 * checked against the catalogue.
 */
#include "backend/store/json_columns.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/contents.h"
#include "engine/core/data_file.h"

namespace pelmora {
namespace {

// Ties a JSON name to a vector member of Record. Entry comes from the pointer's type and later
// lets ReadList choose between Bool and Int.
template <class Record, class Entry>
struct Member {
    std::string_view name;
    std::vector<Entry> Record::*list;
};

template <class Record, class Entry>
Member(const char*, std::vector<Entry> Record::*) -> Member<Record, Entry>;

constexpr Member kUnlocks{"m_Unlocks", &DataBase_PlayerSoccerData::m_Unlocks};
constexpr Member kLevels{"m_Levels", &DataBase_ItemUpgradeData::m_Levels};
constexpr Member kAvatarParts{"m_PlayerAvatarParts", &DataBase_PlayerAvatarParts::m_PlayerAvatarParts};
constexpr Member kSquad{"m_SoccerPlayersNum", &DataBase_SoccerPlayerNums::m_SoccerPlayersNum};
constexpr Member kCounters{"m_AchievementCounter", &DataBase_PlayerAchievementData::m_AchievementCounter};
constexpr Member kGotRewards{"m_AchievementGotReward", &DataBase_PlayerAchievementData::m_AchievementGotReward};
constexpr Member kAchieved{"m_AchievementAchieved", &DataBase_PlayerAchievementData::m_AchievementAchieved};

// Makes one "name":[...] text per member, in argument order, and puts braces round them: levels 2
// and 0 give {"m_Levels":[2,0]}. An empty list gives [].
template <class Record, class... Entries>
std::string Write(const Record& record, Member<Record, Entries>... members) {
    const std::string texts[] = {fmt::format("\"{}\":[{}]", members.name, fmt::join(record.*members.list, ","))...};
    return fmt::format("{{{}}}", fmt::join(texts, ","));
}

template <class Entry>
void ReadList(const DataNode& node, std::vector<Entry>& list) {
    // Some records are constructed with entries already in their lists; without this, reading
    // [4,5,6] into a new squad would leave 0,0,0,4,5,6.
    list.clear();
    for (const DataNode& entry : node.Items()) {
        if constexpr (std::is_same_v<Entry, bool>) {
            list.push_back(entry.Bool());
        } else {
            list.push_back(entry.Int());
        }
    }
}

template <class Record, class... Entries>
std::optional<Record> Read(std::string_view text, Member<Record, Entries>... members) {
    if (text.empty()) return std::nullopt;
    Record record;
    // A field whose name matches no member takes the void() branch for each of them and is
    // ignored.
    for (const auto& field : DataNode::Parse(text, "JSON column").Fields()) {
        ((field.first == members.name ? ReadList(field.second, record.*members.list) : void()), ...);
    }
    return record;
}

}  // namespace

std::string DataBase_PlayerSoccerData::ToJson() const {
    return Write(*this, kUnlocks);
}

std::optional<DataBase_PlayerSoccerData> DataBase_PlayerSoccerData::FromJson(std::string_view text) {
    return Read(text, kUnlocks);
}

std::string DataBase_ItemUpgradeData::ToJson() const {
    return Write(*this, kLevels);
}

std::optional<DataBase_ItemUpgradeData> DataBase_ItemUpgradeData::FromJson(std::string_view text) {
    return Read(text, kLevels);
}

std::optional<AvatarPartNumbers> DataBase_PlayerAvatarParts::WholeAvatar() const {
    // A longer list passes, and only its first kAvatarLayers entries are used.
    if (std::ssize(m_PlayerAvatarParts) < kAvatarLayers) return std::nullopt;
    AvatarPartNumbers parts{};
    std::copy_n(m_PlayerAvatarParts.begin(), kAvatarLayers, parts.begin());
    if (!Shared<Contents>().IsAvatar(parts)) throw DataError("an avatar part is not in the catalogue");
    return parts;
}

std::string DataBase_PlayerAvatarParts::ToJson() const {
    return Write(*this, kAvatarParts);
}

std::optional<DataBase_PlayerAvatarParts> DataBase_PlayerAvatarParts::FromJson(std::string_view text) {
    return Read(text, kAvatarParts);
}

std::string DataBase_SoccerPlayerNums::ToJson() const {
    return Write(*this, kSquad);
}

std::optional<DataBase_SoccerPlayerNums> DataBase_SoccerPlayerNums::FromJson(std::string_view text) {
    return Read(text, kSquad);
}

std::string DataBase_PlayerAchievementData::ToJson() const {
    return Write(*this, kCounters, kGotRewards, kAchieved);
}

std::optional<DataBase_PlayerAchievementData> DataBase_PlayerAchievementData::FromJson(std::string_view text) {
    return Read(text, kCounters, kGotRewards, kAchieved);
}

}  // namespace pelmora
