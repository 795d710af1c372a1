/*
 * Posts to the server's web scripts and compares the replies with rows that the tests write
 * straight into the database. The player board, the single rank and the daily board are checked
 * against each other or against totals worked out by hand. Further cases send raw requests that
 * are broken or too long, and stop or kill the database while the server runs on. The
 * announcements come from settings, so their case starts services of its own.
 */
#include <sstream>

#include "engine/core/data_file.h"
#include "server/scripts_test.h"
#include "server_settings.h"

namespace pelmora::server {
namespace {

using engine::DataNode;
using testing::StartsWith;

std::vector<DataNode> Records(const std::string& board) {
    std::vector<DataNode> records;
    std::istringstream pieces(board);
    // Splits at every bar, so a bar inside a name has to arrive escaped or its record would not
    // parse. An empty board gives no records.
    for (std::string piece; std::getline(pieces, piece, '|');) records.push_back(DataNode::Parse(piece, "record"));
    return records;
}

TEST_F(ScriptsTest, PlayerBoardAndRanksAgreeAndKeepAnyName) {
    // Holds characters that mean something to JSON, SQL, forms or the board's own separator, and
    // an emoji of four bytes in UTF-8.
    const std::string name = "«علی» \"|\\ '&=+% 😀";
    // Level comes before wins: with 99 wins at level 1 this account still ends below all of level
    // 5.
    AddPlayer("many wins", 1, 99);
    for (int i = 0; i < 10; ++i) AddPlayer(fmt::format("tie{}", i), 5, 3);
    AddPlayer(name, 5, 4);

    const auto board = Records(Post("GetPelmoraRanks.php"));
    ASSERT_EQ(board.size(), 10u);
    EXPECT_EQ(board[0]["name"].Text(), name);
    EXPECT_EQ(board[0]["level"].Int(), 5);
    EXPECT_EQ(board[0]["wins"].Int(), 4);
    EXPECT_EQ(board[0]["image"].Int(), 0);
    // The avatar is JSON inside a JSON string, so it is parsed a second time.
    EXPECT_EQ(DataNode::Parse(board[0]["avatar"].Text(), "avatar")["m_PlayerAvatarParts"].Items().size(), 10u);
    for (std::size_t place = 0; place < board.size(); ++place) {
        // Ranks count from 0, as the board's index does. Nine of the ten ties fit on the board, so
        // equal accounts must come in the same order in both scripts.
        EXPECT_EQ(Post("GetPlayerRank.php", {{"email", board[place]["email"].Text()}}), std::to_string(place));
    }
    // Eleven accounts of level 5 stand above this one, which is past the end of the board.
    EXPECT_EQ(Post("GetPlayerRank.php", {{"email", "many wins@x"}}), "11");
    EXPECT_EQ(Post("GetPlayerRank.php", {{"email", "' OR ''='"}}), "error 404");
}

TEST_F(ScriptsTest, DailyBoardCountsTheRiseOfTodaysWins) {
    const std::string veteran = AddPlayer("veteran", 0, 500);
    AddPlayer("novice");
    Sql().Execute("INSERT INTO dailywins VALUES (CURRENT_DATE - INTERVAL 1 DAY, @id, 40)", {{"@id", veteran}});
    // Neither the 500 wins an account was created with nor yesterday's 40 count for today.
    EXPECT_EQ(Post("GetCupRanks.php"), "");

    // Two phones of one account upload their own totals in turn: 40 and 100 are the same wins, 120 adds 20. Totals
    // that another phone passed yesterday add nothing today either.
    AddPlayer("two phones");
    const std::string yesterday = AddPlayer("since yesterday", 0, 100);
    Sql().Execute(
        "INSERT INTO dailywins (m_Day, m_PlayerID, m_Wins, m_HighestCount) "
        "VALUES (CURRENT_DATE - INTERVAL 1 DAY, @id, 60, 100)",
        {{"@id", yesterday}});
    const std::pair<const char*, std::vector<int>> uploads[] = {
        {"novice", {2, 2, 3, 1}}, {"two phones", {40, 100, 40, 100, 40, 120}}, {"since yesterday", {40, 41, 100, 101}}};
    // Only a rise above the highest total so far counts. The novice's 2, 2, 3, 1 give 2 + 0 + 1 +
    // 0 = 3, and the account that had reached 100 yesterday gains 1 from 101.
    for (const auto& [name, totals] : uploads) {
        for (const int wins : totals) {
            Sql().Execute("UPDATE base SET m_WinCount = @wins WHERE m_Name = @name",
                          {{"@wins", wins}, {"@name", name}});
        }
    }
    // One win comes from the raised total and one from the script, which makes the veteran's 2.
    Sql().Execute("UPDATE base SET m_WinCount = 501 WHERE m_Name = 'veteran'");
    Post("AddWin.php", {{"email", "veteran@x"}});
    EXPECT_EQ(Post("GetCupRanks.php"), R"({"name":"two phones","email":"two phones@x","wins":120}|)"
                                       R"({"name":"novice","email":"novice@x","wins":3}|)"
                                       R"({"name":"veteran","email":"veteran@x","wins":2}|)"
                                       R"({"name":"since yesterday","email":"since yesterday@x","wins":1})");
}

/// Every account's place as the board's order has it, counted over the whole table.
int PlacesThatDifferFromCountingEveryAccountAbove(engine::Connection& sql) {
    // Returns how many accounts board_place puts elsewhere than a plain count of those above: a
    // higher level, then more wins, then the lower id. Zero means that they agree for the whole
    // table.
    return sql.Scalar(
        "SELECT COUNT(*) FROM base player WHERE board_place(player.m_PlayerLevel, player.m_WinCount, player.m_ID) <> "
        "(SELECT COUNT(*) FROM base above WHERE above.m_PlayerLevel > player.m_PlayerLevel OR "
        "(above.m_PlayerLevel = player.m_PlayerLevel AND (above.m_WinCount > player.m_WinCount OR "
        "(above.m_WinCount = player.m_WinCount AND above.m_ID < player.m_ID))))");
}

TEST_F(ScriptsTest, OwnRankIsThePlaceOnTheBoardThroughChangesAndOnAnOlderDatabase) {
    // Large ties that span several blocks of ids, a gap in the ids, and accounts that rise, fall and leave.
    Sql().Execute(
        "INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_WinCount) SELECT CONCAT('p', seq), CONCAT('p', seq, "
        "'@x'), seq % 4, IF(seq % 3 = 0, 0, CRC32(seq) % 5) FROM seq_1_to_3000");
    Sql().Execute("INSERT INTO base (m_ID, m_Name, m_Email, m_PlayerLevel) VALUES (50000, 'late', 'late@x', 0)");
    // The changes overlap on purpose of the remainders: an id divisible by 1001 gains a win, moves
    // to level 9 and is then deleted, so one account's place is updated several times.
    Sql().Execute("UPDATE base SET m_WinCount = m_WinCount + 1 WHERE m_ID % 7 = 0");
    Sql().Execute("UPDATE base SET m_PlayerLevel = 9, m_WinCount = 2 WHERE m_ID % 11 = 0");
    Sql().Execute("UPDATE base SET m_WinCount = 0 WHERE m_ID % 17 = 0");
    Sql().Execute("DELETE FROM base WHERE m_ID % 13 = 0");
    EXPECT_EQ(PlacesThatDifferFromCountingEveryAccountAbove(Sql()), 0);
    // None of the changes above touches id 50000. With the lowest level, no wins and the highest
    // id it comes last, and the last place is the number of accounts less one.
    EXPECT_EQ(Post("GetPlayerRank.php", {{"email", "late@x"}}),
              std::to_string(Sql().Scalar("SELECT COUNT(*) FROM base") - 1));

    // A database made before the counts were kept gets them when the services start.
    for (const char* statement : {"DROP TRIGGER board_follows_insert", "DROP TRIGGER board_follows_update",
                                  "DROP TRIGGER board_follows_delete", "DROP TABLE boardlevels, boardwins, boardties",
                                  "DROP FUNCTION board_place", "ALTER TABLE dailywins DROP COLUMN m_HighestCount"}) {
        Sql().Execute(statement);
    }
    // The triggers are gone by now, so nothing records this change. The counts made at the next
    // start have to come from the accounts themselves.
    Sql().Execute("UPDATE base SET m_PlayerLevel = 3 WHERE m_ID % 5 = 0");
    m_Services.Database().Stop();
    m_Services.Database().Start();
    EXPECT_EQ(PlacesThatDifferFromCountingEveryAccountAbove(Sql()), 0);
}

TEST_F(ScriptsTest, BadRequestsGetAnErrorAndTheServerGoesOn) {
    // The length is taken from the form, so these requests are well framed and the status depends
    // on the form's size and content.
    const auto post = [](std::string_view form) {
        return fmt::format("POST /GetClan.php HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", form.size(), form);
    };
    // The last form is accepted although it has an empty pair and a name without a value; its %31
    // decodes to 1. In the one with plus signs the value becomes "1 OR 1", which is not a number.
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {"DELETE /GetClan.php HTTP/1.1\r\n\r\n", 400},
        {"GET /../settings.json HTTP/1.1\r\n\r\n", 404},
        {"GET / HTTP/1.1\r\nCookie: " + std::string(50'000, 'a') + "\r\n\r\n", 413},
        {post(std::string(50'000, 'a')), 413},
        {post(""), 400},
        {post("PlayerID=1%"), 400},
        {post("PlayerID=1+OR+1"), 400},
        {post("PlayerID=99999999999"), 400},
        {post("&x&PlayerID=%31"), 200},
    };
    // Stays connected with half a request line while all the cases run, and must not keep the
    // others from being answered.
    test::RawSocket dawdler(m_Services.Server().Port());
    dawdler.Write("POST /GetClan.php HT");
    for (const auto& [request, status] : cases) {
        test::RawSocket socket(m_Services.Server().Port());
        socket.Write(request);
        // The message shows the first 80 characters, since some requests are 50,000 long.
        EXPECT_THAT(socket.ReadUntil(), StartsWith(fmt::format("HTTP/1.1 {}", status))) << request.substr(0, 80);
    }
}

TEST_F(ScriptsTest, ServerOutlivesItsDatabase) {
    const engine::FormFields player{{"PlayerID", AddPlayer("Sara")}};
    const auto expectEveryConnectionToGive = [&](const char* reply) {
        // Repeats the request so that a connection to the database left over from before a restart
        // would show up as a wrong reply.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(Post("GetNameFromID.php", player), reply);
    };
    expectEveryConnectionToGive("Sara");
    // After a stop and a start the very first request must succeed again, with no error passed on
    // to the player.
    m_Services.Database().Stop();
    m_Services.Database().Start();
    expectEveryConnectionToGive("Sara");

    m_Services.Database().Kill();
    expectEveryConnectionToGive("error 503");
    // The version comes from the settings, so this script answers even while the others give 503.
    EXPECT_EQ(Post("CheckVersion_Pelmora.php"), ServerSettings().version);
    // The server itself is not restarted: it has to find the database again, and the player's row
    // must have survived the kill.
    m_Services.Database().Start();
    expectEveryConnectionToGive("Sara");
}

TEST(AnnouncementsTest, ComeFromTheSettings) {
    test::LocalServices services(R"({"dailyMatches": [{"ownKit": 12, "opponentKit": 40, "message": "دربی"}],
                                     "messages": [{"text": "سلام", "type": "coin"}]})");
    const std::string scripts = services.WebRootUrl() + "PelmoraCodes/";
    EXPECT_EQ(engine::BlockingPostForm(scripts + "GetDailyMatch.php", {}).body, "12,40,دربی");
    // The reply ends with a comma, after which the third field is empty.
    EXPECT_EQ(engine::BlockingPostForm(scripts + "GetMessage.php", {}).body, "سلام,coin,");

    // Commas separate the fields of the reply, so one inside the text would shift those after it.
    // The settings are refused as they are read.
    const auto comma = DataNode::Parse(R"({"messages": [{"text": "a, b", "type": "coin"}]})", "settings");
    EXPECT_THROW(ServerSettings().Overlay(comma), engine::DataError);
}

}  // namespace
}  // namespace pelmora::server
