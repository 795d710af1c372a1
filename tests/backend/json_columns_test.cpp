/*
 * Converts saved-game state to the JSON texts of its columns and back, and checks both directions.
 * The texts go through one ExchangingJsons on the scene root, and the results are read from the
 * shared state that it fills. Short or empty texts change just the places they hold, and texts of
 * the wrong shape throw DataError. Unknown numbers in well-formed lists read as defaults and are
 * logged, except avatar parts, where one refuses the list.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "backend/store/exchanging_jsons.h"
#include "engine/core/data_file.h"
#include "support/saved_game_test.h"

namespace pelmora {
namespace {

class JsonColumnsTest : public test::SavedGameTest {
protected:
    ExchangingJsons& m_Jsons = SceneRoot().AddChild("jsons").Add<ExchangingJsons>();
    Contents& m_Contents = Shared<Contents>();
    // A reference into the shared DataStorage, so the expectations see what the Insert calls
    // store.
    SquadNumbers& m_Squad = Shared<DataStorage>().m_PlayersNumber;
};

TEST_F(JsonColumnsTest, TextsHaveTheStoredForm) {
    std::vector<item::Ball> items(3);
    items[0].m_Unlocked = items[2].m_Unlocked = true;
    items[1].m_ItemLevel = 4;
    EXPECT_EQ(ExchangingJsons::CreateUnlocksJson(items), R"({"m_Unlocks":[true,false,true]})");
    EXPECT_EQ(ExchangingJsons::CreateUpgradesJson(items), R"({"m_Levels":[0,4,0]})");
    items.clear();
    EXPECT_EQ(ExchangingJsons::CreateUnlocksJson(items), R"({"m_Unlocks":[]})");

    const DataBase_PlayerAchievementData achievements{{7}, {false}, {true}};
    EXPECT_EQ(achievements.ToJson(),
              R"({"m_AchievementCounter":[7],"m_AchievementGotReward":[false],"m_AchievementAchieved":[true]})");
    m_Jsons.UpdateJsons();
    EXPECT_EQ(m_Jsons.m_SoccerPlayerNumJson, R"({"m_SoccerPlayersNum":[0,1,2]})");
    EXPECT_EQ(m_Jsons.m_PlayerAvatarPartsJson, R"({"m_PlayerAvatarParts":[0,0,0,0,0,0,0,0,0,0]})");
}

TEST_F(JsonColumnsTest, ShortTextsChangeOnlyWhatTheyHold) {
    // The unknown key is passed over, and two numbers laid over 0, 1, 2 leave the third place at
    // 2. The empty text that follows must not reset anything.
    m_Jsons.InsertSoccerPlayerNums(R"({"other":1,"m_SoccerPlayersNum":[11,5]})");
    m_Jsons.InsertSoccerPlayerNums("");
    EXPECT_EQ(m_Squad, (SquadNumbers{11, 5, 2}));

    m_Contents.m_Balls[1].m_Unlocked = true;
    // Ball 1 has no entry in these texts and must stay unlocked; the single entry of the last one
    // reaches ball 0.
    for (const char* text : {"", "{}", R"({"m_Unlocks":[true]})"}) m_Jsons.UpdateItemsUnlocks(m_Contents.m_Balls, text);
    EXPECT_TRUE(m_Contents.m_Balls[0].m_Unlocked && m_Contents.m_Balls[1].m_Unlocked);

    // Avatar parts are taken all or none: one too few is ignored without an error.
    m_Jsons.InsertAvatarParts({std::vector(kAvatarLayers - 1, 1)});
    EXPECT_THAT(Shared<PlayerData>().m_PlayerAvatarParts, testing::Each(0));
    m_Jsons.InsertAvatarParts({std::vector(kAvatarLayers, 1)});
    EXPECT_THAT(Shared<PlayerData>().m_PlayerAvatarParts, testing::Each(1));

    m_Jsons.InsertAchievements({std::vector(achievement::kCount + 5, 3)});
    EXPECT_EQ(m_Contents.m_Achievements.back().Counter, 3);
}

TEST_F(JsonColumnsTest, MalformedTextsFailAndChangeNothing) {
    // These lists start with a valid 3, so storing numbers while still reading would show up as a
    // 3 in the first place of the squad.
    for (const std::string list : {"[3,4", "3", "[3,1.5]", "[3,true]"}) {
        EXPECT_THROW(m_Jsons.InsertSoccerPlayerNums(R"({"m_SoccerPlayersNum":)" + list + "}"), DataError) << list;
    }
    EXPECT_THROW(m_Jsons.InsertSoccerPlayerNums("[3,4,5]"), DataError);
    EXPECT_EQ(m_Squad, (SquadNumbers{0, 1, 2}));
    EXPECT_THROW(m_Jsons.InsertAvatarParts({std::vector(kAvatarLayers, 99)}), DataError);
}

TEST_F(JsonColumnsTest, ValuesBeyondTheCatalogueReadAsTheirDefaultsAndTheRestIsTaken) {
    // Laid over 0, 1, 2, the 3 is taken, -1 and 9999 give 1 and 2 as in a fresh squad, and the
    // fourth number has no place.
    m_Jsons.InsertSoccerPlayerNums(R"({"m_SoccerPlayersNum":[3,-1,9999,4]})");
    EXPECT_EQ(m_Squad, (SquadNumbers{3, 1, 2}));

    // Starting from level 3 shows that the unknown level 5 resets the item to 0 instead of leaving
    // it alone.
    m_Contents.m_Players[1].m_ItemLevel = 3;
    m_Jsons.UpdateItemsUpgrades(m_Contents.m_Players, R"({"m_Levels":[2,5]})");
    EXPECT_EQ(m_Contents.m_Players[0].m_ItemLevel, 2);
    EXPECT_EQ(m_Contents.m_Players[1].m_ItemLevel, 0);

    const std::vector<std::string> flags(m_Contents.m_Kits.size() + 2, "true");
    m_Jsons.UpdateItemsUnlocks(m_Contents.m_Kits, fmt::format(R"({{"m_Unlocks":[{}]}})", fmt::join(flags, ",")));
    EXPECT_TRUE(m_Contents.m_Kits.back().m_Unlocked);

    m_Jsons.InsertAchievements({{4, -3}});
    EXPECT_EQ(m_Contents.m_Achievements[0].Counter, 4);
    EXPECT_EQ(m_Contents.m_Achievements[1].Counter, 0);
    for (const char* value : {"place 1 is -1", "place 2 is 9999", "item 1 is 5", "achievement 1 is -3", "left out"})
        EXPECT_TRUE(m_Log.Has(value)) << value;
}

}  // namespace
}  // namespace pelmora
