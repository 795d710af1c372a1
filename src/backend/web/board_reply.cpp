/*
 * Parses the replies of the board scripts. ReadBoardRecords splits a reply into JSON records, and
 * the two board readers turn those into entries numbered from 0 in the order received. ReadRank
 * handles the separate reply that is a single number. Bad input throws, so a caller never gets
 * half a board.
 */
#include "backend/web/board_reply.h"

#include <limits>

#include "backend/web/web_script_client.h"
#include "engine/core/data_file.h"

namespace pelmora {
namespace {

constexpr char kBoardSeparator = '|';

// Fails through the node itself, so that the error belongs to the value that is wrong.
int Count(const DataNode& node) {
    if (node.Int() < 0) node.Fail("must not be negative");
    return node.Int();
}

}  // namespace

std::vector<DataNode> ReadBoardRecords(std::string_view reply) {
    const std::vector<std::string> pieces = SplitReply(reply, kBoardSeparator);
    if (std::ssize(pieces) > kBoardRows) throw DataError("too many records");
    std::vector<DataNode> records;
    records.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        // The label counts from 0: an error in the second piece names "record 1".
        records.push_back(DataNode::Parse(piece, fmt::format("record {}", records.size())));
    }
    return records;
}

std::vector<LeaderBoardData> ReadRankBoard(std::string_view reply) {
    std::vector<LeaderBoardData> board;
    for (const DataNode& node : ReadBoardRecords(reply)) {
        // The avatar is the one optional member; without it the text is empty, which
        // DataBase_PlayerAvatarParts::FromJson treats as no record.
        const DB_RankData record{.name = node["name"].Text(),
                                 .email = node["email"].Text(),
                                 .wins = Count(node["wins"]),
                                 .level = Count(node["level"]),
                                 .image = node["image"].Int(),
                                 .avatar = node.TextOr("avatar", "")};
        board.push_back({.m_PlayerNum = static_cast<int>(board.size()),
                         .m_PlayerName = record.name,
                         .m_PlayerEmail = record.email,
                         .m_PlayerLevel = record.level,
                         .m_WinCount = record.wins});
        board.back().SetPicture(record.image, record.avatar);
    }
    return board;
}

std::vector<LeaderBoardData> ReadDailyCupBoard(std::string_view reply) {
    std::vector<LeaderBoardData> board;
    for (const DataNode& node : ReadBoardRecords(reply)) {
        const DB_DailyCupData record{node["name"].Text(), node["email"].Text(), Count(node["wins"])};
        // Daily wins go to m_DailyWins, not m_WinCount, and no picture is set because these
        // records carry none.
        board.push_back({.m_PlayerNum = static_cast<int>(board.size()),
                         .m_PlayerName = record.name,
                         .m_PlayerEmail = record.email,
                         .m_DailyWins = record.wins});
    }
    return board;
}

int ReadRank(std::string_view reply) {
    const int above = ReplyNumber(reply);
    // The largest int is refused because adding 1 would overflow. A reply of 0, with nobody above,
    // gives rank 1.
    if (above < 0 || above == std::numeric_limits<int>::max()) throw DataError("not a rank");
    return above + 1;
}

}  // namespace pelmora
