/*
 * Requests the daily match on creation and stores two kit positions and a message. A reply such as
 * "2,5,Hello" gives teams 2 and 5 with the text "Hello".
 */
#include "backend/web/check_daily_match.h"

#include "data/contents.h"
#include "engine/core/data_file.h"

namespace pelmora {

void CheckDailyMatch::OnCreate() {
    m_Main = this;
    DoCheckMatchData();
}

void CheckDailyMatch::DoCheckMatchData() {
    StopRoutines();
    m_GotMatchData = false;
    m_Teams = {};
    Run(Post("PelmoraCodes/GetDailyMatch.php", std::bind_front(&CheckDailyMatch::ReadMatch, this)));
}

void CheckDailyMatch::ReadMatch(const std::string& reply) {
    Log("match : {}", Excerpt(reply));
    const std::vector<std::string> fields = SplitReply(reply, ',', 3);
    const std::array teams{ReplyNumber(fields[0]), ReplyNumber(fields[1])};
    if (!AllInList(teams, Shared<Contents>().m_Kits)) throw DataError("a kit is not in the catalogue");
    // Assigned only after both kits are checked; the flag follows last, so it is never true with
    // unchecked teams.
    m_Teams = teams;
    m_MessageText = fields[2];
    m_GotMatchData = true;
}

}  // namespace pelmora
