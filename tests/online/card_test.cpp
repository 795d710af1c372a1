/*
 * Pins down the exact JSON of the player card that is sent to an opponent, and the refusal of
 * cards that do not fit the catalogue. The card is built from the shared player, storage and clan
 * data, so the tests fill those in first. Reading a card back must give the same text again, and a
 * refusal must name the offending field in the log.
 */
#include <nlohmann/json.hpp>

#include "data/rozede_player_data.h"
#include "online/protocol/player_data_message.h"
#include "support/saved_game_test.h"

namespace pelmora::test {
namespace {

using CardTest = SavedGameTest;
using nlohmann::json;

TEST_F(CardTest, IsWrittenFieldByFieldWithClanTextsOnlyWhereTheyApply) {
    PlayerData& player = Shared<PlayerData>();
    player.m_PlayerName = "علی \"7\"";
    player.m_PlayerEmail = "ali@example.org";
    player.m_UserID = 10007;
    player.m_PlayerLevel = 3;
    player.m_PlayerImageNum = kDrawnAvatar;
    player.m_PlayerAvatarParts[9] = 2;
    DataStorage& data = Shared<DataStorage>();
    data.m_KitNumber = 4;
    data.m_BallNumber = 5;
    data.m_FieldNumber = 2;
    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_GroupName = "Lions";
    clan.m_GroupID = "31";
    clan.m_MembersIds[0] = "10001";
    clan.m_OppGroupID = "32";

    // The part that stays the same in all three stages. The clan data is filled in from the start,
    // so the empty clan fields at first show that m_HasGroup and m_InFight decide, not whether
    // there is data.
    const std::string common = R"({"Nm":"علی \"7\"","Em":"ali@example.org","ID":"10007","Lv":3,"Pl":[0,1,2],"PLv":[],)"
                               R"("Ki":4,"Ba":5,"Fi":2,"Av":-1,"Avp":[0,0,0,0,0,0,0,0,0,2],)";
    EXPECT_EQ(PlayerDataMessage::OfPlayer().ToJson(), common + R"("CN":"","CID":"","CLID":"","COpp":""})");
    clan.m_HasGroup = true;
    EXPECT_EQ(PlayerDataMessage::OfPlayer().ToJson(), common + R"("CN":"Lions","CID":"31","CLID":"10001","COpp":""})");
    clan.m_InFight = true;
    const std::string fighting = PlayerDataMessage::OfPlayer().ToJson();
    EXPECT_EQ(fighting, common + R"("CN":"Lions","CID":"31","CLID":"10001","COpp":"32"})");
    EXPECT_EQ(PlayerDataMessage::FromJson(fighting).value().ToJson(), fighting);
}

TEST_F(CardTest, OneThatNamesWhatIsNotInTheCatalogueIsRefused) {
    const Contents& contents = Shared<Contents>();
    // Each size() is the first number past the end of its list. 1LL << 32 would turn into the
    // valid number 0 if it were cut to 32 bits before the check.
    const std::pair<const char*, json> kCases[] = {
        {"Ki", contents.m_Kits.size()},
        {"Ki", -1},
        {"Ki", 1LL << 32},
        {"Ba", contents.m_Balls.size()},
        {"Fi", contents.m_Stadiums.size()},
        {"Pl", {0, 1, contents.m_Players.size()}},
        {"Pl", {0, 1}},
        {"Av", -2},
        {"Av", contents.m_PlayerAvatars.size()},
        {"Avp", {0, 0, 0, 0, 0, 0, 0, 0, 0, 99}},
        {"Avp", {0, 0}},
        {"Lv", "3"},
        {"Nm", nullptr},
    };
    for (const auto& [field, value] : kCases) {
        // Starts from a fresh valid card each time, so that the one replaced field is the sole
        // reason for a refusal.
        json card = json::parse(PlayerDataMessage::OfPlayer().ToJson());
        card[field] = value;
        // Without this, a field name logged by an earlier case could satisfy the check below.
        m_Log.Clear();
        EXPECT_FALSE(PlayerDataMessage::FromJson(card.dump())) << field << value;
        EXPECT_TRUE(m_Log.Has(field)) << m_Log.Text();
    }
}

}  // namespace
}  // namespace pelmora::test
