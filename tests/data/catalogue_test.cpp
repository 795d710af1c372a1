/*
 * Checks the catalogue's data files in the form in which Contents loads them. A shared helper
 * walks an item list for unique ids, titles and pictures and for prices in the expected currency.
 * The tests after it pin the entries that are addressed by position, weigh prices against strength
 * and daily rewards, and damage copies of the files to see what the error says. The fixture loads
 * Contents anew for each test, so a broken file fails them before their bodies run.
 */
#include <filesystem>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "data/contents.h"
#include "engine/core/data_file.h"
#include "engine/storage/files.h"
#include "support/temporary_folder.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

// Positions in m_Players, not item ids, so reordering the footballers means changing this set too.
const std::set<int> kKeepers{0, 11, 12, 14, 17};

/// Loading already proves that every picture the catalogue names exists.
class Catalogue : public testing::Test {
protected:
    // Declared first so that the scope exists before Contents loads and ends after it is gone.
    SharedScope m_Scope;
    const Contents m_Contents;
};

enum class Currency { Coins, Gems };

/// Two entries with one picture look the same in every list; the two Iran kits share their flag.
const std::set<std::string> kSharedIcons{"crests/iran"};

// The ASSERT lines leave this function, not the calling test, so the shelves after a failing one
// are still checked. `least` has to be above zero, since items[0] is read straight after the
// length check.
template <class Items>
void ExpectShelf(const Items& items, std::size_t least, Currency currency) {
    ASSERT_GE(items.size(), least);
    EXPECT_TRUE(items[0].m_UnlockedAtStart) << items[0].m_ItemID << " is a new player's choice";
    // With "none" already in the set, an English title left at that word fails as a duplicate.
    std::set<std::string> ids, farsi, english{"none"}, icons;
    for (const ScriptableObjBase& item : items) {
        SCOPED_TRACE(item.m_ItemID);
        EXPECT_TRUE(ids.insert(item.m_ItemID).second);
        EXPECT_TRUE(farsi.insert(item.m_TitleFarsi).second);
        EXPECT_TRUE(english.insert(item.m_TitleEnglish).second);
        // The two letters are the Arabic yeh and kaf, which look much like the Farsi ones but have
        // other code points, so words that look equal would not compare equal.
        EXPECT_THAT(item.m_TitleFarsi, testing::Not(testing::AnyOf("none", HasSubstr("ي"), HasSubstr("ك"))));
        ASSERT_TRUE(item.m_Icon);
        EXPECT_TRUE(icons.insert(item.m_Icon->name).second || kSharedIcons.contains(item.m_Icon->name));
        // What a player owns from the start needs no price.
        if (item.m_UnlockedAtStart) continue;
        EXPECT_EQ(item.SoldForGems(), currency == Currency::Gems);
        EXPECT_GT(item.SoldForGems() ? item.m_PriceInGem : item.m_PriceInCoin, 0);
    }
}

TEST_F(Catalogue, EveryListIsLongEnoughWithPicturesOfItsOwnAndSoldForItsCurrency) {
    ExpectShelf(m_Contents.m_Kits, 57, Currency::Gems);
    ExpectShelf(m_Contents.m_GKKits, m_Contents.m_Kits.size(), Currency::Gems);
    // One set serves both lists, so a keeper's shirt may not repeat an outfield one either.
    std::set<std::string> shirts;
    for (const auto* kits : {&m_Contents.m_Kits, &m_Contents.m_GKKits}) {
        for (const item::Kit& kit : *kits)
            EXPECT_TRUE(shirts.insert(kit.m_KitPartSprites[1]->name).second) << kit.m_ItemID;
    }
    ExpectShelf(m_Contents.m_Players, 36, Currency::Coins);
    ExpectShelf(m_Contents.m_Stadiums, 6, Currency::Coins);
    ExpectShelf(m_Contents.m_Balls, 8, Currency::Gems);
    ExpectShelf(m_Contents.m_Weathers, 4, Currency::Gems);
    ExpectShelf(m_Contents.m_Accessories, 13, Currency::Gems);

    // An accessory without sprites adds 0 to its type. Four types with three each make 12, so a
    // shelf of 13 can pass its length check and still fail here. The type is used as an index, so
    // a fifth one needs a larger array.
    std::array<int, 4> worn{};
    for (const auto& accessory : m_Contents.m_Accessories)
        worn[static_cast<int>(accessory.m_Type)] += !accessory.m_Sprites.empty();
    EXPECT_THAT(worn, testing::Each(testing::Ge(3)));
    for (const auto& layer : m_Contents.m_AvatarPartList) {
        EXPECT_THAT(layer.m_Parts.size(), testing::AllOf(testing::Ge(4), testing::Le(12))) << layer.m_TitleEnglish;
        // The set is new for each layer, so two layers may use the same picture.
        std::set<Picture> parts;
        for (const auto& part : layer.m_Parts) EXPECT_TRUE(parts.insert(part.m_PartSprite).second) << part.m_ItemID;
    }
    EXPECT_GE(m_Contents.m_PlayerAvatars.size(), 12);
    EXPECT_GE(m_Contents.m_RandomPlayerNames.size(), 30);
    EXPECT_GE(m_Contents.m_ChatMessages.size(), 8);
    EXPECT_GE(m_Contents.m_ChatEmojis.size(), 8);
}

TEST_F(Catalogue, TheRulesFindWhatTheyExpectAtTheirFixedPlaces) {
    for (const int leagueKit : {13, 14, 15, 16, 27, 28, 8, 17, 29, 30, 31, 32}) {
        const auto& side = m_Contents.m_Kits.at(leagueKit).m_DefaultPlayers;
        ASSERT_EQ(side.size(), kSquadSize) << leagueKit;
        // The equality works both ways: slot 0 must hold a keeper and the other slots must not.
        for (int slot = 0; slot < kSquadSize; ++slot) EXPECT_EQ(kKeepers.contains(side[slot]), slot == 0) << leagueKit;
    }
    for (const int iran : {10, 19}) EXPECT_THAT(m_Contents.m_Kits.at(iran).m_TitleEnglish, HasSubstr("Iran"));
    // A new save fields players 0, 1 and 2, who therefore have to be owned from the start.
    for (int slot = 0; slot < kSquadSize; ++slot) EXPECT_TRUE(m_Contents.m_Players[slot].m_UnlockedAtStart);
    for (int i = 0; i < power::kCount; ++i) EXPECT_EQ(m_Contents.m_Powers[i].m_PowerNum, i);
    for (int day = 0; day < Contents::kRewardDays; ++day) EXPECT_EQ(m_Contents.m_DailyRewards[day].m_DayNum, day);

    std::set<int> techniques;
    for (int i = 0; i < std::ssize(m_Contents.m_Players); ++i) {
        // A technique that belongs to keepers alone does not count as covered.
        if (!kKeepers.contains(i)) techniques.insert(m_Contents.m_Players[i].m_TechniqueNum);
    }
    EXPECT_THAT(techniques, testing::IsSupersetOf({0, 1, 2, 3}));
    EXPECT_GE(std::max(m_Contents.m_Players[1].m_TechniqueNum, m_Contents.m_Players[2].m_TechniqueNum), 0);
}

TEST_F(Catalogue, ADearerFootballerIsStrongerAndTheFirstDaysPayForAKit) {
    const auto strength = [](const item::Player& p) { return std::reduce(p.m_PowerBase.begin(), p.m_PowerBase.end()); };
    for (const auto& cheap : m_Contents.m_Players) {
        for (const auto& dear : m_Contents.m_Players) {
            // Equal prices allow any strengths; a strictly higher price demands a strictly higher
            // sum.
            if (dear.m_PriceInCoin <= cheap.m_PriceInCoin) continue;
            EXPECT_GT(strength(dear), strength(cheap)) << dear.m_ItemID << " against " << cheap.m_ItemID;
        }
    }
    int gems = 0;
    for (int day = 0; day < 3; ++day) {
        const RewardData& reward = m_Contents.m_DailyRewards[day].m_Reward;
        if (reward.PaysGems()) gems += reward.m_Count;
    }
    EXPECT_TRUE(std::ranges::any_of(m_Contents.m_Kits,
                                    [&](const auto& kit) { return !kit.Owned() && kit.m_PriceInGem <= gems; }));
}

TEST_F(Catalogue, ABadFileNamesItselfAndTheField) {
    struct Damage {
        std::string file, from, to, field;
    };
    // The rest of the old value trails behind the replacement: "[99" in front of a first entry 0
    // reads as 990, a position past the end of the list. The last case deletes the first bracket.
    const Damage cases[] = {
        {"balls.json", R"("m_Icon": ")", R"("m_Icon": "lost/)", "[0].m_Icon"},
        {"kits.json", R"("m_DefaultPlayers": [)", R"("m_DefaultPlayers": [99)", ".m_DefaultPlayers[0]"},
        {"players.json", R"("m_PowerBase": [0)", R"("m_PowerBase": [1)", "[0].m_PowerBase"},
        {"wheel_rewards.json", R"("m_Type": ")", R"("m_Type": "gold)", "[0].m_Type"},
        {"stock_pictures.json", "[", "", "not valid JSON"}};
    for (const Damage& damage : cases) {
        const test::TemporaryFolder folder;
        std::filesystem::copy(AssetPath("catalogue"), folder.Path());
        const std::string path = folder.Path() + "/" + damage.file;
        std::string text = test::FileText(path);
        // If `from` is no longer in the file, find returns npos and replace throws
        // std::out_of_range, so a case cannot pass on an undamaged file.
        ReplaceFile(path, text.replace(text.find(damage.from), damage.from.size(), damage.to));
        EXPECT_THAT([&] { Contents{folder.Path()}; },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr(path), HasSubstr(damage.field))));
    }
}

}  // namespace
}  // namespace pelmora
