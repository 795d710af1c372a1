/*
 * Posts the clan scripts and passes their replies to the parsers, which write the clan cache.
 * Everything goes through Request, which counts the running requests and keeps m_GotData. The
 * readers of clan and fight data remember what was asked and drop the reply if the cache has moved
 * on. The reads build on each other: GetMyClanData brings the fight's id, GetFight uses it and
 * brings the opponent's id, and GetClanOppData needs that one.
 */
#include "clans/web/db_clan_php.h"

#include "clans/web/clan_replies.h"
#include "engine/text/unicode.h"

namespace pelmora {
namespace {

/// Gives a change that has just been posted, such as a match's points, the time to arrive first.
constexpr float kClanReadDelay = 1;

}  // namespace

Task<> DBClanPHP::Request(std::string script, FormFields form, ReplyReader read, float delay) {
    // Counted before the first wait, so m_GotData is already false during the delay.
    ++m_Running;
    m_GotData = false;
    if (delay > 0) co_await Seconds(delay);
    // Holding `read` by reference works because it is a by-value parameter, kept in this
    // coroutine's frame until the request is over.
    const ReplyReader logAndRead = [&read](const std::string& reply) {
        Log("data : {}", Excerpt(reply));
        if (read) read(reply);
    };
    Routine request = Post(script, logAndRead, form);
    co_await request;
    // With two requests running, the first to end takes the count from 2 to 1 and leaves the flag
    // false; the second takes it to 0 and sets it.
    m_GotData = --m_Running == 0;
}

Task<> DBClanPHP::GetMyClanData() {
    RozedePlayerData& clan = m_RozedePlayerData;
    // Remembers whether there was a clan at the time of the call. If the player joins or leaves
    // one during the delay or the request, the reply describes the old state and is dropped.
    const auto read = [&clan, hadClan = clan.m_HasGroup, id = m_PlayerData.m_UserID](const std::string& reply) {
        if (clan.m_HasGroup == hadClan) ApplyClanReply(reply, id, clan);
    };
    return Request("GetClan.php", {{"PlayerID", OwnId()}}, read, kClanReadDelay);
}

Task<> DBClanPHP::GetClanOppData() {
    RozedePlayerData& clan = m_RozedePlayerData;
    const auto read = [&clan, asked = clan.m_OppGroupID](const std::string& reply) {
        if (clan.m_OppGroupID == asked) ApplyOpponentReply(reply, clan);
    };
    return Request("GetOppClan.php", {{"OppID", clan.m_OppGroupID}}, read);
}

Task<> DBClanPHP::GetFight() {
    RozedePlayerData& clan = m_RozedePlayerData;
    const auto read = [&clan, asked = clan.m_FightID](const std::string& reply) {
        if (clan.m_FightID == asked) ApplyFightReply(reply, clan);
    };
    return Request("GetFight.php", {{"FightID", std::to_string(clan.m_FightID)}}, read);
}

Task<std::string> DBClanPHP::GetNameFromID(std::string id) {
    if (m_RozedePlayerData.m_GroupID == "0") co_return "";
    m_FetchedName.clear();
    std::string name;
    auto request =
        Request("GetNameFromID.php", {{"PlayerID", id}}, [&name](const std::string& reply) { name = reply; });
    co_await request;
    // Returns the local name because GetNames runs several of these calls at once, and they all
    // write m_FetchedName.
    co_return m_FetchedName = name;
}

// Both references are used again after the waits, so what they refer to must outlive the task.
Task<> DBClanPHP::GetNames(const RozedePlayerData::MemberTexts& ids, RozedePlayerData::MemberTexts& names) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the ids may change during the waits.
    const RozedePlayerData::MemberTexts asked = ids;
    // All requests are started before the first is awaited, so their waits overlap instead of
    // adding up. A slot without an id has no request.
    std::array<std::optional<Task<std::string>>, kClanSize> requests;
    for (int slot = 0; slot < kClanSize; ++slot) {
        if (!asked[slot].empty()) requests[slot] = GetNameFromID(asked[slot]);
    }

    // Starts blank, so a vacant slot or a failed request also removes the name that was shown
    // there before.
    RozedePlayerData::MemberTexts fetched;
    for (int slot = 0; slot < kClanSize; ++slot) {
        if (!requests[slot]) continue;
        Task<std::string> request = *requests[slot];
        const std::string name = co_await request;
        if (!name.empty()) fetched[slot] = ShapeRightToLeft(name);
    }
    if (ids == asked) names = fetched;
}

Task<> DBClanPHP::CreateFight() {
    return Request("CreateFight.php",
                   {{"RozedeID", m_RozedePlayerData.m_GroupID}, {"OppRozedeID", m_RozedePlayerData.m_OppGroupID}});
}

Task<> DBClanPHP::AddClanMatchScore(int clanScore, int oppScore) {
    return Request("AddMatchScore.php", {{"FightID", std::to_string(m_RozedePlayerData.m_FightID)},
                                         {"clanScore", std::to_string(clanScore)},
                                         {"oppScore", std::to_string(oppScore)}});
}

Task<> DBClanPHP::ResetFightData() {
    // The first slot is the founder's, whose id is sent as the leader's.
    return Request("ResetFight.php", {{"leaderID", m_RozedePlayerData.m_MembersIds.front()}});
}

Task<> DBClanPHP::GetReward() {
    return Request("GetReward.php", {{"RozedeID", m_RozedePlayerData.m_GroupID}});
}

Task<> DBClanPHP::SetRozedeID() {
    return Request("SetRozedeID.php", {{"PlayerID", OwnId()}, {"RozedeID", m_RozedePlayerData.m_GroupID}});
}

}  // namespace pelmora
