/*
 * Runs the web clients against a test server and checks what they take from its replies. Requests
 * are answered while frames run, so a test starts them, waits until no task is waiting for a
 * reply, and then reads the clients' fields. Usable, unusable and absent answers have to be
 * distinguishable in those fields, and a client must finish in all three cases. The last test
 * gives raw texts to the board readers without any server.
 */
#include "backend/account/account.h"
#include "backend/web/board_reply.h"
#include "backend/web/check_daily_match.h"
#include "backend/web/check_server_message.h"
#include "backend/web/check_version.h"
#include "backend/web/db_daily_cup.h"
#include "backend/web/db_ranks.h"
#include "engine/core/data_file.h"
#include "support/backend_test.h"

namespace pelmora {
namespace {

class WebClientsTest : public test::BackendTest {
protected:
    // The picture is a file address and not a web one, so the message text is expected to arrive
    // without an image.
    WebClientsTest()
        : BackendTest(R"({"version": "1.0.0",
                          "dailyMatches": [{"ownKit": 12, "opponentKit": 40, "message": "دربی"}],
                          "messages": [{"text": "سلام", "type": "coin", "picture": "file:///etc/hostname"}]})") {}

    // Call it after the requests have gone out; with none waiting the condition holds at once.
    void AwaitReplies() {
        ASSERT_TRUE(RunUntil([] { return !Shared<Tasks>().IsWaitingForReply(); }));
    }
};

TEST_F(WebClientsTest, ChecksReadTheirRepliesAndOnlyUsableOnes) {
    auto& version = Make<CheckVersion>();
    auto& match = Make<CheckDailyMatch>();
    auto& message = Make<CheckServerMessage>();
    // The new clients send their first requests by themselves, and this frame gives them the
    // chance.
    RunSeconds(kFrame);
    AwaitReplies();
    EXPECT_TRUE(version.m_GotVersion && version.m_CurrectVersion);
    EXPECT_TRUE(match.m_GotMatchData);
    EXPECT_EQ(match.m_Teams, (std::array{12, 40}));
    EXPECT_EQ(match.m_MessageText, "دربی");
    EXPECT_TRUE(message.m_GotData);
    EXPECT_EQ(message.m_MessageText + message.m_MessageType, "سلامcoin");
    EXPECT_FALSE(message.m_GotImage);

    m_Device->m_AppVersion = "0.9";
    // Forty kits are numbered 0 to 39, so the opponent's kit 40 no longer exists and the match
    // must be dropped.
    Shared<Contents>().m_Kits.resize(40);
    // Nothing is served under this path, so the flag left by the first good reply has to be
    // cleared.
    message.m_RootURL += "nowhere/";
    version.DoCheckVersion();
    match.DoCheckMatchData();
    message.DoCheckMatchData();
    AwaitReplies();
    // m_Answered tells an outdated game apart from a server that gave no answer.
    EXPECT_TRUE(version.m_GotVersion && version.m_Answered && !version.m_CurrectVersion);
    EXPECT_FALSE(match.m_GotMatchData || message.m_GotData);
}

TEST_F(WebClientsTest, AnyNameSurvivesTheTripToTheBoards) {
    // Holds both kinds of quotes, the bar that separates board records, right-to-left letters and
    // a four-byte emoji. Any step that fails to escape or carry one of them changes the name or
    // splits the record.
    const std::string name = "آرش \"شیر\" | 'ایران' ⚽🦁";
    Finish(account::Obtain());
    Finish(DbControl::UpdateNameInDatabaseAsync(Player().m_PlayerEmail, name));
    Player().m_PlayerImageNum = kDrawnAvatar;
    Player().m_PlayerAvatarParts.fill(2);
    Storage().m_WinCount = 3;
    Finish(account::Upload());
    // Level 9 puts Sara ahead of the player, who is therefore entry 1 and has rank 2. Her unknown
    // photo number must read as 0.
    Sql().Execute("INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_PhotoNum) VALUES ('Sara', 's@x.ir', 9, 9999)");

    auto& ranks = Make<DBRanks>();
    auto& cup = Make<DBDailyCup>();
    ranks.GetRanks();
    cup.GetRanks();
    AwaitReplies();
    ASSERT_EQ(ranks.m_TopPlayersList.size(), 2u);
    EXPECT_EQ(ranks.m_TopPlayersList[0].m_PlayerAvatarNum, 0);
    const LeaderBoardData& own = ranks.m_TopPlayersList[1];
    EXPECT_EQ(own.m_PlayerName, name);
    EXPECT_EQ(own.m_PlayerAvatarNum, kDrawnAvatar);
    EXPECT_EQ(own.m_AvatarData, Player().m_PlayerAvatarParts);
    EXPECT_TRUE(ranks.m_PlayerIsInTop);
    ASSERT_TRUE(cup.m_ResievedData);
    EXPECT_EQ(cup.m_TopPlayersList.at(0).m_PlayerName, name);
    EXPECT_EQ(cup.m_TopPlayersList.at(0).m_DailyWins, 3);

    ranks.GetPlayerRank();
    AwaitReplies();
    EXPECT_EQ(ranks.m_PlayerRank, 2);
    EXPECT_EQ(Finish(DbControl::GetLeaderBoardDataFromDatabaseAsync()).value().at(1).m_PlayerName, name);
}

TEST_F(WebClientsTest, NoServerLeavesNobodyWaiting) {
    m_Services.Server().Kill();
    auto& version = Make<CheckVersion>();
    auto& ranks = Make<DBRanks>();
    auto& cup = Make<DBDailyCup>();
    ranks.GetRanks();
    cup.GetRanks();
    // The completion flags must be set even without data, or whoever waits for them would wait
    // forever.
    ASSERT_TRUE(RunUntil([&] { return version.m_GotVersion && ranks.m_CompleteData && cup.m_CompleteData; }));
    EXPECT_FALSE(version.m_Answered || version.m_CurrectVersion || cup.m_ResievedData);
    EXPECT_FALSE(ranks.m_GettingData || cup.m_GettingData);
}

TEST(BoardReplyTest, MalformedRepliesAreRefused) {
    const std::string record = R"({"name":"a","email":"b","wins":1})";
    std::string ten = record;
    for (int i = 1; i < kBoardRows; ++i) ten += "|" + record;
    EXPECT_EQ(ReadDailyCupBoard(ten).size(), 10u);

    // In order: no record, an empty last record, eleven records where ten are allowed, no JSON, a
    // list in place of an object, and a negative count.
    for (const std::string& reply : std::vector<std::string>{"", record + "|", ten + "|" + record, "<html>", "[]",
                                                             R"({"name":"a","email":"b","wins":-1})"}) {
        EXPECT_THROW(ReadDailyCupBoard(reply), DataError) << reply;
    }
    // The last text is the largest 32-bit int: it can be parsed but is still refused as a rank.
    for (const char* reply : {"", "3\n", "-1", "2147483647"}) EXPECT_THROW(ReadRank(reply), DataError) << reply;
}

}  // namespace
}  // namespace pelmora
