/*
 * Runs the clan scripts of the server against a real database and compares their exact replies.
 * The helpers wrap one script each, while Totals and AgeFight go to the tables directly. A fight
 * is created, takes up to four match scores or runs out of time, and then holds its clans until
 * the reward is collected or the wait is over. Further tests send requests at the same moment,
 * make one fail halfway and reset a fight.
 */
#include <future>

#include "server/scripts_test.h"

namespace pelmora::server {
namespace {

/// Clan 1 has players 10001 and 10002, clan 2 has 10003 and 10004, clan 3 has 10005.
class ClanScriptsTest : public ScriptsTest {
protected:
    ClanScriptsTest() {
        // The order matters: the names a to f get the numbers 10001 to 10006, which the clans
        // below refer to. 10006 stays without a clan.
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddPlayer(name);
        Sql().Execute(
            "INSERT INTO rozedetable (m_Name, m_GroupMember_1_ID, m_GroupMember_3, m_GroupMember_3_ID) VALUES "
            "('Lions', '10001', 'b@x', '10002'), ('F.C. |', '10003', 'd@x', '10004'), ('Owls', '10005', NULL, NULL)");
    }

    // The reply holds the three member slots separated by dots, then "..." and four numbers, the
    // last being the clan. An empty slot 2 gives "10001..10002".
    std::string ClanOf(const char* player) { return Post("GetClan.php", {{"PlayerID", player}}); }
    // Asks for fight 1, so a test must have created its first fight before.
    std::string Fight() { return Post("GetFight.php", {{"FightID", "1"}}); }
    std::string Collect(const char* clan) { return Post("GetReward.php", {{"RozedeID", clan}}); }
    std::string Create(const char* first, const char* second) {
        return Post("CreateFight.php", {{"RozedeID", first}, {"OppRozedeID", second}});
    }
    std::string Score(const char* first, const char* second) {
        return Post("AddMatchScore.php", {{"FightID", "1"}, {"clanScore", first}, {"oppScore", second}});
    }
    /// For each clan: in war, matches won, fights won.
    std::string Totals() {
        const auto rows = Sql().Query(
            "SELECT GROUP_CONCAT(m_InWar, m_TotalWinCount, m_TotalWinFightCount ORDER BY m_RozedeID) AS totals "
            "FROM rozedetable");
        return rows.at(0).Text("totals");
    }
    void AgeFight(int minutes) {
        Sql().Execute("UPDATE fights SET m_StartedAt = UTC_TIMESTAMP - INTERVAL @age MINUTE", {{"@age", minutes}});
    }

    static std::vector<std::string> AtOnce(int count, const std::function<std::string(int)>& request) {
        std::vector<std::future<std::string>> running;
        // std::launch::async gives every request its own thread; the default policy could run them
        // one after another. All are started before the first reply is awaited.
        for (int i = 0; i < count; ++i) running.push_back(std::async(std::launch::async, request, i));
        std::vector<std::string> replies;
        for (auto& reply : running) replies.push_back(reply.get());
        return replies;
    }
};

TEST_F(ClanScriptsTest, MembershipComesFromTheSlots) {
    EXPECT_EQ(ClanOf("10002"), "10001..10002...0.0.0.1");
    EXPECT_EQ(ClanOf("10006"), "0");
    EXPECT_EQ(Post("GetOppClan.php", {{"OppID", "2"}}), "10003..10004...F.C. |");
    EXPECT_EQ(Post("GetNameFromID.php", {{"PlayerID", "7"}}), "error 404");

    EXPECT_EQ(Post("SetRozedeID.php", {{"PlayerID", "10002"}, {"RozedeID", "1"}}), "ok");
    // The call confirms a membership and does not move anybody: 10002 sits in a slot of clan 1, so
    // asking for clan 2 is refused and 1 stays stored.
    EXPECT_EQ(Post("SetRozedeID.php", {{"PlayerID", "10002"}, {"RozedeID", "2"}}), "error 409");
    EXPECT_EQ(Sql().Scalar("SELECT m_RozedeID FROM base WHERE m_ID = 10002"), 1);

    // No script runs here, so the database itself has to carry the new address over to the clan's
    // slot.
    Sql().Execute("UPDATE base SET m_Email = 'new@x' WHERE m_ID = 10002");
    EXPECT_EQ(Sql().Scalar("SELECT m_RozedeID FROM rozedetable WHERE m_GroupMember_3 = 'new@x'"), 1);
}

TEST_F(ClanScriptsTest, FightRunsFromTheFirstMatchToTheLastReward) {
    EXPECT_EQ(Create("2", "1"), "1");
    EXPECT_EQ(ClanOf("10001"), "10001..10002...1.1.1.1");
    EXPECT_EQ(ClanOf("10004"), "10003..10004...1.1.0.2");
    EXPECT_EQ(Create("3", "1"), "error 409");
    EXPECT_EQ(Create("3", "3"), "error 404");
    EXPECT_EQ(Score("30", "1"), "error 400");
    EXPECT_EQ(Collect("1"), "error 409");

    Score("3", "1");
    Score("1", "3");
    Score("2", "2");
    // 3 + 1 + 2 = 6 and 1 + 3 + 2 = 6, for clans 2 and 1. Each has won one match, and the draw
    // counts for neither.
    EXPECT_EQ(Fight(), "6.6.2.1.0.0");
    EXPECT_EQ(Totals(), "110,110,000");
    // The fourth match ends the fight at 9 to 7. Clan 2 now has two matches and one fight won, and
    // neither clan is at war any longer.
    Score("3", "1");
    EXPECT_EQ(Fight(), "9.7.2.1.1.0");
    EXPECT_EQ(Totals(), "010,021,000");
    EXPECT_EQ(
        Post("RozedeGetRanks.php"),
        R"({"id":2,"name":"F.C. \u007c","wins":2,"totalfightwins":1}|)"
        R"({"id":1,"name":"Lions","wins":1,"totalfightwins":0}|{"id":3,"name":"Owls","wins":0,"totalfightwins":0})");
    EXPECT_EQ(Post("RozedePelmoraGetTeamRank.php", {{"groupname", "Lions"}}),
              R"({"count":1,"groupTotalWin":1,"totalFightWinCount":0})");
    EXPECT_THAT(Post("GetTeamRank.php", {{"groupname", "lions"}}), testing::HasSubstr(R"("error")"));

    Sql().Execute("UPDATE rozedetable SET m_GroupMember_2_ID = '10006' WHERE m_RozedeID = 1");
    EXPECT_EQ(ClanOf("10006"), "10001.10006.10002...0.0.0.1") << "a newcomer has no share in the reward";
    // GetReward.php is told the clan but not the member, so the GetClan request before it settles
    // whose share is taken. The second Collect therefore repeats that of 10001 and must not use up
    // that of 10002.
    ClanOf("10001");
    Collect("1");
    Collect("1");
    EXPECT_EQ(ClanOf("10002"), "10001.10006.10002...1.1.1.1") << "a repeated request took another member's reward";
    Collect("1");
    EXPECT_EQ(ClanOf("10002"), "10001.10006.10002...0.0.0.1");
    EXPECT_EQ(ClanOf("10003"), "10003..10004...1.1.0.2");
    // Clan 1 is free again as soon as its own members have collected, although clan 2 has not.
    EXPECT_EQ(Create("1", "3"), "2");
}

TEST_F(ClanScriptsTest, RacingRequestsStartAndSettleOnce) {
    // Half the requests name the clans the other way round. All must get the same fight, whichever
    // arrives first.
    EXPECT_THAT(AtOnce(8, [&](int i) { return i % 2 ? Create("1", "2") : Create("2", "1"); }), testing::Each("1"));
    const auto replies = AtOnce(12, [&](int) { return Score("3", "1"); });
    // A fight has four matches, so four of the twelve scores count and eight come too late. Which
    // clan wins depends on which request created the fight.
    EXPECT_EQ(std::ranges::count(replies, "ok"), 4);
    EXPECT_EQ(std::ranges::count(replies, "error 409"), 8);
    EXPECT_THAT(Totals(), testing::AnyOf("041,000,000", "000,041,000"));
}

TEST_F(ClanScriptsTest, FailureHalfwayChangesNothing) {
    Create("1", "2");
    // Existing rows satisfy the check, so the first win is what breaks it. The score must then be
    // undone along with the totals.
    Sql().Execute("ALTER TABLE rozedetable ADD CHECK (m_TotalWinCount = 0)");
    EXPECT_EQ(Score("3", "1"), "error 503");
    EXPECT_EQ(Fight(), "0.0.1.2.0.0");
}

TEST_F(ClanScriptsTest, TimeEndsAFightAndTheWaitForAbsentMembers) {
    Create("1", "2");
    Score("1", "3");
    // The last number counts half hours: 1435 minutes are 47 whole ones. It stops at 48, which is
    // a full day.
    AgeFight(24 * 60 - 5);
    EXPECT_EQ(Fight(), "1.3.1.2.0.47");
    AgeFight(90 * 60);
    // Totals reads the table without calling a script, so the server has to end the fight by
    // itself; that may take a moment.
    EXPECT_TRUE(test::Eventually([&] { return Totals() == "000,011,000"; })) << "it ends though nobody asks";
    EXPECT_EQ(Score("3", "1"), "error 409");
    EXPECT_EQ(Fight(), "1.3.1.2.1.48");

    ClanOf("10001");
    Collect("1");
    // Puts the collection a day back. Clan 1 is then released although 10002 never collected,
    // while clan 2, where nobody has collected, stays held.
    Sql().Execute("UPDATE fighters SET m_CollectedAt = m_CollectedAt - INTERVAL 1 DAY");
    EXPECT_TRUE(test::Eventually([&] { return ClanOf("10001") == "10001..10002...0.0.0.1"; }));
    EXPECT_EQ(ClanOf("10003"), "10003..10004...1.1.1.2");
}

TEST_F(ClanScriptsTest, OnlyALeaderResetsAFight) {
    Create("1", "2");
    EXPECT_EQ(Post("ResetFight.php", {{"leaderID", "10002"}}), "error 404");
    EXPECT_EQ(Post("ResetFight.php", {{"leaderID", "10001"}}), "ok");
    EXPECT_EQ(Totals(), "000,000,000");
    EXPECT_EQ(ClanOf("10002"), "10001..10002...0.0.0.1");
    // A reset fight counts as ended at 0 to 0, and no clan gets a win for it.
    EXPECT_EQ(Fight(), "0.0.1.2.1.0");
}

}  // namespace
}  // namespace pelmora::server
