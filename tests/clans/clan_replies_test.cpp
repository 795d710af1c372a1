/*
 * Feeds dot-separated clan and fight replies into a RozedePlayerData and checks which fields
 * change. The clan reply comes first, because it settles the player's own side, from which the
 * fight reply is then read. A reply that is unreadable as a whole throws, while a missing or
 * unreadable field in an otherwise good one leaves the old value. The last test reads the clan
 * board, whose records are JSON objects separated by bars.
 */
#include "clans/web/clan_replies.h"

#include "clans/web/db_ranks_rozede.h"
#include "engine/core/data_file.h"
#include "support/saved_game_test.h"

namespace pelmora::test {
namespace {

using Texts = RozedePlayerData::MemberTexts;

class ClanReplies : public SavedGameTest {
protected:
    ClanReplies() {
        // Five member slots, of which the second, fourth and fifth are empty, then fight 7, two
        // more numbers and group 4. The argument 11 is the player's id; it stands in the first
        // slot, which makes him the creator.
        ApplyClanReply("11..13...7.1.1.4", 11, m_Clan);
        // The scores are 5 and 9 and the groups 2 and 4. The own group is 4, so the own score is 9
        // and the opponent is group 2 with 5.
        ApplyFightReply("5.9.2.4.1.48", m_Clan);
    }

    RozedePlayerData m_Clan;
};

TEST_F(ClanReplies, AreReadFromTheOwnSideOfTheFight) {
    EXPECT_EQ(m_Clan.m_MembersIds, (Texts{"11", "", "13", "", ""}));
    EXPECT_EQ(m_Clan.m_MemberCount, 2);
    EXPECT_TRUE(m_Clan.m_CreatedGroup && m_Clan.m_InFight && m_Clan.m_FightEnded);
    EXPECT_EQ(m_Clan.m_GroupID, "4");
    EXPECT_EQ(std::tuple(m_Clan.m_TeamScore, m_Clan.m_OpponentScore, m_Clan.m_OppGroupID), std::tuple(9, 5, "2"));

    // Fight 0 means no fight, so the team number becomes 0 although the reply still carries a 1.
    // Player 13 is not in the first slot and so not the creator.
    ApplyClanReply("11..13...0.1.1.4", 13, m_Clan);
    EXPECT_FALSE(m_Clan.m_InFight || m_Clan.m_CreatedGroup);
    EXPECT_EQ(m_Clan.m_FightTeamNum, 0);

    ApplyClanReply("0", 13, m_Clan);
    EXPECT_FALSE(m_Clan.m_HasGroup);
    EXPECT_EQ(m_Clan.m_MembersIds, Texts{});
}

TEST_F(ClanReplies, KeepTheDotsOfAClanName) {
    // The five ids end at the fifth dot; everything after it is the name, with its own dots.
    ApplyOpponentReply("21.22....F.C. Tabriz.", m_Clan);
    EXPECT_EQ(m_Clan.m_OppGroupName, "F.C. Tabriz.");
    EXPECT_EQ(m_Clan.m_OpponentMemberIds, (Texts{"21", "22", "", "", ""}));
}

TEST_F(ClanReplies, ChangeNothingThatTheyDoNotHold) {
    // The HTML page contains dots too, so splitting it would give fields; it has to be refused for
    // what they hold.
    for (const char* reply : {"", "<html>Bad gateway. Try later.</html>", "........", "-1.2"}) {
        EXPECT_THROW(ApplyClanReply(reply, 11, m_Clan), DataError) << reply;
        EXPECT_THROW(ApplyFightReply(reply, m_Clan), DataError) << reply;
    }
    // Two fields replace the first two members, and the third slot keeps 13.
    ApplyClanReply("11.12", 11, m_Clan);
    ApplyClanReply("11.12.x...seven.x.x.x", 11, m_Clan);
    // The 6 is taken as the opponent's score. The next number does not fit an int, so the own
    // score stays 9, and the group stays 2.
    ApplyFightReply("6.99999999999.x", m_Clan);

    EXPECT_EQ(m_Clan.m_MembersIds, (Texts{"11", "12", "13", "", ""}));
    EXPECT_EQ(std::tuple(m_Clan.m_GroupID, m_Clan.m_FightID, m_Clan.m_InFight), std::tuple("4", 7, true));
    EXPECT_EQ(std::tuple(m_Clan.m_TeamScore, m_Clan.m_OpponentScore, m_Clan.m_OppGroupID), std::tuple(9, 6, "2"));
}

TEST_F(ClanReplies, StartANewFightWithNothingOfTheLast) {
    m_Clan.m_NotFirstTimeInFight = true;
    // The same fight 7 keeps the mark; fight 8 below clears it along with the old score.
    ApplyClanReply("11..13...7.1.1.4", 11, m_Clan);
    EXPECT_TRUE(m_Clan.m_NotFirstTimeInFight);
    ApplyClanReply("11..13...8.1.0.4", 11, m_Clan);
    EXPECT_FALSE(m_Clan.m_NotFirstTimeInFight || m_Clan.m_FightEnded);
    EXPECT_EQ(m_Clan.m_TeamScore, 0);
}

TEST(ClanBoard, TakesTheFirstTenAndRefusesWhatItCannotRead) {
    std::string reply = R"({"name":"first","wins":"12","totalfightwins":3})";
    // Makes twelve records. The surplus is cut off here, whereas the daily cup board refuses an
    // eleventh.
    for (int place = 1; place < 12; ++place) reply += R"(|{"name":"other","wins":1,"totalfightwins":0})";
    const auto board = ReadClanBoard(reply);
    ASSERT_EQ(board.size(), 10u);
    EXPECT_EQ(board.front().m_GroupWinCount, 12);
    for (const char* bad : {"|", "<html>", R"({"name":"a","wins":-1,"totalfightwins":0})"}) {
        EXPECT_THROW(ReadClanBoard(bad), DataError) << bad;
    }
}

}  // namespace
}  // namespace pelmora::test
