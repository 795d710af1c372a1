/*
 * Fills the catalogue from a folder of JSON files. The constructor loads each file as a DataNode
 * and hands it to Read, where the type of the field being filled picks the overload. Lists go
 * through ReadEntries, which calls the overload of the element type, and that may read lists of
 * its own. Checks stand next to the reads and report through the node at fault. Order matters
 * twice: some files are checked against lists loaded earlier, and the templates see only the
 * overloads declared above them.
 */
#include "data/contents.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/data_file.h"

namespace pelmora {
namespace {

// One overload of Read for each type that a catalogue file can hold; lists and fields are read in terms of them.
template <class T>
void Read(const DataNode& node, std::vector<T>& list);
// Both list overloads are declared here but defined after the item overloads, because each side
// needs the other: items hold lists, and lists hold items.
template <class T, std::size_t Size>
void Read(const DataNode& node, std::array<T, Size>& list);

void Read(const DataNode& node, int& value) {
    value = node.Int();
}

void Read(const DataNode& node, float& value) {
    value = node.Float();
}

void Read(const DataNode& node, std::string& value) {
    value = node.Text();
}

void Read(const DataNode& node, Color& value) {
    value = node.Colour();
}

void Read(const DataNode& node, Picture& value) {
    value = ReadPicture(node);
}

// Leaves the value untouched when the field is absent, so the default in the struct applies: an
// item without m_PriceInCoin costs 1000. A field that is present still has to be readable.
template <class T>
void ReadOptional(const DataNode& node, std::string_view field, T& value) {
    if (node.Has(field)) Read(node[field], value);
}

// Both bounds are accepted. For m_PowerNum they are 0 and 2, so 2 passes and 3 fails.
int IntBetween(const DataNode& node, int least, int most) {
    const int value = node.Int();
    if (value < least || value > most) node.Fail(fmt::format("expected a number from {} to {}", least, most));
    return value;
}

// m_ItemDefaultIndex and m_Unlocked are not read from the file: the first is set by ReadEntries,
// the second comes from the player's save.
void ReadBase(const DataNode& node, ScriptableObjBase& item) {
    ReadOptional(node, "m_ItemID", item.m_ItemID);
    ReadOptional(node, "m_ItemIndex", item.m_ItemIndex);
    ReadOptional(node, "m_TitleFarsi", item.m_TitleFarsi);
    ReadOptional(node, "m_TitleEnglish", item.m_TitleEnglish);
    ReadOptional(node, "m_PriceInCoin", item.m_PriceInCoin);
    ReadOptional(node, "m_PriceInGem", item.m_PriceInGem);
    ReadOptional(node, "m_Icon", item.m_Icon);
    item.m_UnlockedAtStart = node.BoolOr("m_UnlockedAtStart", false);
}

void Read(const DataNode& node, item::Accessory& accessory) {
    // The order has to match the numbers of AccessoryType, since the position found is cast to it:
    // "arm" is at position 2, which is AccessoryType::arm.
    constexpr std::array<std::string_view, 4> kTypeWords{"glove", "shoe", "arm", "wrist"};
    ReadBase(node, accessory);
    ReadOptional(node, "m_Sprites", accessory.m_Sprites);
    // Entry 0 stands for wearing nothing, so it may go without a type and then keeps the default
    // one. This relies on ReadEntries having set m_ItemDefaultIndex beforehand.
    if (accessory.m_ItemDefaultIndex == 0 && !node.Has("m_Type")) return;

    const auto word = std::ranges::find(kTypeWords, node["m_Type"].Text());
    if (word == kTypeWords.end()) node["m_Type"].Fail("expected glove, shoe, arm or wrist");
    accessory.m_Type = static_cast<AccessoryType>(word - kTypeWords.begin());
    // Gloves need a picture for each hand. Entry 0 is let off below even if it does name a type.
    const std::size_t needed = accessory.m_Type == AccessoryType::glove ? 2 : 1;
    if (accessory.m_ItemDefaultIndex > 0 && accessory.m_Sprites.size() < needed) {
        node["m_Sprites"].Fail(fmt::format("expected {} pictures", needed));
    }
}

void Read(const DataNode& node, item::AvatarPart& part) {
    ReadBase(node, part);
    ReadOptional(node, "m_PartType", part.m_PartType);
    ReadOptional(node, "m_PartSprite", part.m_PartSprite);
}

void Read(const DataNode& node, AvatarPartList& layer) {
    ReadOptional(node, "m_TitleFarsi", layer.m_TitleFarsi);
    ReadOptional(node, "m_TitleEnglish", layer.m_TitleEnglish);
    Read(node["m_Parts"], layer.m_Parts);
    // IsAvatar looks for a part in every layer, so with one empty layer no avatar could pass.
    if (layer.m_Parts.empty()) node["m_Parts"].Fail("expected at least one part");
}

void Read(const DataNode& node, item::Ball& ball) {
    ReadBase(node, ball);
    Read(node["m_BallPrefab"], ball.m_BallPrefab);
}

void Read(const DataNode& node, item::Kit& kit) {
    ReadBase(node, kit);
    ReadOptional(node, "m_BodyBasePrafab", kit.m_BodyBasePrafab);
    ReadOptional(node, "m_ShirtIcon", kit.m_ShirtIcon);
    // Two steps, because "look" itself may be missing as well as the shirt colour inside it.
    if (node.Has("look")) ReadOptional(node["look"], "shirt", kit.m_ShirtColor);
    ReadOptional(node, "m_TeamName", kit.m_TeamName);
    // The numbers are taken as they are here; CheckDefaultPlayers compares them with the
    // footballers afterwards.
    ReadOptional(node, "m_DefaultPlayers", kit.m_DefaultPlayers);
    Read(node["m_KitPartSprites"], kit.m_KitPartSprites);
}

void Read(const DataNode& node, item::Player& player) {
    ReadBase(node, player);
    ReadOptional(node, "m_SkinColor", player.m_SkinColor);
    Read(node["m_HeadSprite"], player.m_HeadSprite);
    Read(node["m_PowerBase"], player.m_PowerBase);
    // Clamp01 changes only what lies outside 0 to 1, so a difference means a bad strength: 0.7
    // stays 0.7 and passes, 1.2 becomes 1 and fails.
    if (std::ranges::any_of(player.m_PowerBase, [](float strength) { return strength != Clamp01(strength); })) {
        node["m_PowerBase"].Fail("expected strengths from 0 to 1");
    }
    // Without the field the footballer keeps kNoTechnique. A file may also spell that out as -1,
    // so the accepted range is -1 to 3.
    if (node.Has("m_TechniqueNum")) {
        player.m_TechniqueNum =
            IntBetween(node["m_TechniqueNum"], item::Player::kNoTechnique, item::Player::kTechniqueCount - 1);
    }
    ReadOptional(node, "m_TechniqueTitle", player.m_TechniqueTitle);
    ReadOptional(node, "m_TechniqueTitleEnglish", player.m_TechniqueTitleEnglish);
    ReadOptional(node, "m_TeamName", player.m_TeamName);
}

void Read(const DataNode& node, item::Power& item) {
    ReadBase(node, item);
    item.m_PowerNum = IntBetween(node["m_PowerNum"], 0, power::kCount - 1);
}

void Read(const DataNode& node, item::Stadium& stadium) {
    ReadBase(node, stadium);
    Read(node["m_FieldPrefab"], stadium.m_FieldPrefab);
}

void Read(const DataNode& node, item::Weather& weather) {
    ReadBase(node, weather);
    Read(node["m_Prefab"], weather.m_Prefab);
}

// For records outside ScriptableObjBase. Unlike in ReadBase, both titles are required.
template <class Record>
void ReadTitles(const DataNode& node, Record& record) {
    Read(node["m_TitleFarsi"], record.m_TitleFarsi);
    Read(node["m_TitleEnglish"], record.m_TitleEnglish);
}

void Read(const DataNode& node, RewardData& reward) {
    ReadTitles(node, reward);
    Read(node["m_Type"], reward.m_Type);
    Read(node["m_Count"], reward.m_Count);
    Read(node["m_Icon"], reward.m_Icon);
    // PaysCoins and PaysGems judge the reward itself, so this check has to come after the fields
    // are read.
    if (!reward.PaysCoins() && !reward.PaysGems() && reward.m_Type != "nothing") {
        node["m_Type"].Fail("expected coin, gem or nothing");
    }
    if (reward.m_Count < 0) node["m_Count"].Fail("expected 0 or more");
}

void Read(const DataNode& node, DailyRewardsData& day) {
    ReadTitles(node, day);
    day.m_DayNum = IntBetween(node["m_DayNum"], 0, Contents::kRewardDays - 1);
    Read(node["m_Reward"], day.m_Reward);
}

void Read(const DataNode& node, AchievementData& achievement) {
    ReadTitles(node, achievement);
    Read(node["m_Description"], achievement.m_Description);
    Read(node["m_DescriptionEnglish"], achievement.m_DescriptionEnglish);
    Read(node["m_Icon"], achievement.m_Icon);
    Read(node["CounterMax"], achievement.CounterMax);
    Read(node["m_Reward"], achievement.m_Reward);
    if (achievement.CounterMax < 1) node["CounterMax"].Fail("expected 1 or more");
}

// Fills elements that already exist, so the caller sizes the list first. A Read overload for a new
// element type must be declared above this template: the overloads are in an unnamed namespace,
// where argument-dependent lookup does not find them, and a later one would be missed.
template <class List>
void ReadEntries(const std::vector<DataNode>& entries, List& list) {
    for (int i = 0; i < std::ssize(entries); ++i) {
        // Set before the entry is read, for two reasons: a m_ItemIndex in the file can still
        // replace the position as sort key, and the accessory overload needs to know whether it is
        // reading entry 0. Plain values such as numbers and texts have no such fields.
        if constexpr (std::is_base_of_v<ScriptableObjBase, typename List::value_type>) {
            list[i].m_ItemIndex = list[i].m_ItemDefaultIndex = i;
        }
        Read(entries[i], list[i]);
    }
}

template <class T>
void Read(const DataNode& node, std::vector<T>& list) {
    const std::vector<DataNode> entries = node.Items();
    list.resize(entries.size());
    ReadEntries(entries, list);
}

template <class T, std::size_t Size>
void Read(const DataNode& node, std::array<T, Size>& list) {
    // An array cannot be resized, so the wanted count goes to Items; ReadEntries writes by
    // position and relies on getting no more than Size entries.
    ReadEntries(node.Items(Size), list);
}

// The usual minimum of one makes number 0, with which the choices in DataStorage begin, name a
// real entry.
template <class List>
void ReadAtLeast(const DataNode& node, List& list, std::size_t least = 1) {
    Read(node, list);
    if (list.size() < least) node.Fail(fmt::format("expected at least {} entries", least));
}

// Walks the file's nodes rather than the finished kits, so that a failure points at the very
// number that is wrong. A missing or empty list is fine; otherwise it holds a squad of three.
// m_Players must be loaded already: with 34 footballers, 33 passes and 34 fails.
void CheckDefaultPlayers(const DataNode& kits, const Contents& contents) {
    for (const DataNode& kit : kits.Items()) {
        if (!kit.Has("m_DefaultPlayers") || kit["m_DefaultPlayers"].Items().empty()) continue;
        for (const DataNode& number : kit["m_DefaultPlayers"].Items(kSquadSize)) {
            if (!InList(number.Int(), contents.m_Players)) number.Fail("there is no footballer of that number");
        }
    }
}

void ReadGeneral(const DataNode& node, Contents& contents) {
    ReadOptional(node, "m_MenuList", contents.m_MenuList);
    ReadOptional(node, "Prefab_Pickup_Resource", contents.Prefab_Pickup_Resource);
    ReadOptional(node, "m_BasePlayerPrefab", contents.m_BasePlayerPrefab);
    Read(node["m_ChatMessages"], contents.m_ChatMessages);
    // Read after m_ChatMessages, whose size is the minimum: the two are indexed alike, so each
    // message needs its English partner. Extra English ones are accepted.
    ReadAtLeast(node["m_ChatMessagesEnglish"], contents.m_ChatMessagesEnglish, contents.m_ChatMessages.size());
    Read(node["m_ChatEmojis"], contents.m_ChatEmojis);
    Read(node["m_TeamColors"], contents.m_TeamColors);
    Read(node["m_IcePrefab1"], contents.m_IcePrefab1);
    Read(node["m_IceBreakPrefab1"], contents.m_IceBreakPrefab1);
    ReadAtLeast(node["m_RandomPlayerNames"], contents.m_RandomPlayerNames);
    Read(node["m_UpgradeTitles"], contents.m_UpgradeTitles);
    Read(node["m_UpgradeMax"], contents.m_UpgradeMax);
    Read(node["m_UpgradePriceStart"], contents.m_UpgradePriceStart);
    Read(node["m_UpgradePriceAdd"], contents.m_UpgradePriceAdd);
    contents.m_CamLerp = node["m_CamLerp"].Easing();
}

}  // namespace

Contents::Contents() : Contents(AssetPath("catalogue")) {}

Contents::Contents(const std::string& folder) {
    const auto file = [&](std::string_view list) { return DataNode::Load(fmt::format("{}/{}.json", folder, list)); };

    // At least three, because a new player's squad is footballers 0, 1 and 2. This file goes
    // first, as the kits refer to its positions.
    ReadAtLeast(file("players"), m_Players, kSquadSize);
    // Kept in a variable because the same nodes are used twice, to fill m_Kits and to check its
    // default players.
    const DataNode kits = file("kits");
    ReadAtLeast(kits, m_Kits);
    CheckDefaultPlayers(kits, *this);
    // A keeper's kit is looked up by the number of the team's kit, so there must be no fewer of
    // them; m_Kits has to be complete by now.
    ReadAtLeast(file("keeper_kits"), m_GKKits, m_Kits.size());
    ReadAtLeast(file("accessories"), m_Accessories);
    ReadAtLeast(file("balls"), m_Balls);
    ReadAtLeast(file("stadiums"), m_Stadiums);
    ReadAtLeast(file("weathers"), m_Weathers);
    ReadAtLeast(file("stock_pictures"), m_PlayerAvatars);
    Read(file("avatar_parts"), m_AvatarPartList);
    Read(file("powers"), m_Powers);
    Read(file("daily_rewards"), m_DailyRewards);
    Read(file("achievements"), m_Achievements);
    Read(file("wheel_rewards"), m_WheelRewards);
    Read(file("box_rewards"), m_BoxRewards);
    ReadGeneral(file("general"), *this);
}

bool Contents::IsAvatar(const AvatarPartNumbers& parts) const {
    // Pairs each part with the layer at the same position; both sides have kAvatarLayers entries.
    // Part 3 in the first layer is valid only if that layer has at least four parts.
    return std::ranges::equal(parts, m_AvatarPartList,
                              [](int part, const AvatarPartList& layer) { return InList(part, layer.m_Parts); });
}

}  // namespace pelmora
