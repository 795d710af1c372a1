/*
 * Answers the clan and fight requests: the functions read their numbers from the form, call the
 * clan or fight code and return the result as text, mostly with dots between the fields. Those
 * that only change something reply "ok". A request that conflicts with the stored data throws a
 * Refusal with a status instead of replying.
 */
#include "web/clan_scripts.h"

#include <algorithm>

#include <fmt/core.h>

#include "web/clans.h"
#include "web/fights.h"

namespace pelmora::server::scripts {
namespace {

/// The five slots, each followed by a dot.
std::string Slots(const DatabaseRow& clan) {
    std::string text;
    // A free slot still gives its dot, so there are five: 7, 0, 9, 0, 0 becomes "7..9...".
    for (const int id : MemberIds(clan)) text += id == 0 ? "." : fmt::format("{}.", id);
    return text;
}

DatabaseRow ClanWithId(Connection& database, int id) {
    return Found(database.Query("SELECT * FROM rozedetable WHERE m_RozedeID = @id", {{"@id", id}}), "clan");
}

}  // namespace

std::string GetClan(Connection& database, const Form& form) {
    const int playerId = form.Number("PlayerID");
    const std::optional<DatabaseRow> clan = ClanOfPlayer(database, playerId);
    if (!clan) return "0";

    const int clanId = clan->Int("m_RozedeID");
    const int fightId = clan->Int("m_FightID");
    // ShowTo also records whether this player has seen the end, which CollectReward relies on. It
    // gives nothing for a player who is not among the fighters, and the reply is then the same as
    // without a fight.
    const auto fight = fightId == 0 ? std::nullopt : fights::ShowTo(database, fightId, clanId, playerId);
    if (!fight) return fmt::format("{}0.0.0.{}", Slots(*clan), clanId);
    // An ended fight is still "active": the phone offers the reward only for such a one.
    return fmt::format("{}{}.1.{}.{}", Slots(*clan), fightId, fight->clans[0] == clanId ? 0 : 1, clanId);
}

std::string GetOppClan(Connection& database, const Form& form) {
    const DatabaseRow clan = ClanWithId(database, form.Number("OppID"));
    return Slots(clan) + clan.Text("m_Name");
}

std::string SetRozedeID(Connection& database, const Form& form) {
    const int playerId = form.Number("PlayerID");
    const int clanId = form.Number("RozedeID");
    // Clan 0 means none and is written without a lookup. For another id the player must already be
    // in a slot of that clan.
    if (clanId != 0 && std::ranges::count(MemberIds(ClanWithId(database, clanId)), playerId) == 0) {
        throw Refusal(Status::Conflict, "the player is not in that clan");
    }
    const engine::WriteResult written = database.Execute("UPDATE base SET m_RozedeID = @clan WHERE m_ID = @player",
                                                         {{"@clan", clanId}, {"@player", playerId}});
    if (written.matchedRows == 0) throw Refusal(Status::NotFound, "there is no such player");
    return "ok";
}

std::string GetNameFromID(Connection& database, const Form& form) {
    return Found(database.Query("SELECT m_Name FROM base WHERE m_ID = @id", {{"@id", form.Number("PlayerID")}}),
                 "player")
        .Text("m_Name");
}

std::string CreateFight(Connection& database, const Form& form) {
    return std::to_string(fights::Start(database, form.Number("RozedeID"), form.Number("OppRozedeID")));
}

std::string GetFight(Connection& database, const Form& form) {
    const fights::Fight fight = fights::Read(database, form.Number("FightID"));
    // Points and clans come in the same order, and `:d` turns the flag into 1 or 0: "5.3.12.7.0.9"
    // is a running fight with nine half hours behind it.
    return fmt::format("{}.{}.{}.{}.{:d}.{}", fight.points[0], fight.points[1], fight.clans[0], fight.clans[1],
                       fight.ended, fight.halfHours);
}

std::string AddMatchScore(Connection& database, const Form& form) {
    fights::AddMatch(database, form.Number("FightID"), form.Number("clanScore"), form.Number("oppScore"));
    return "ok";
}

std::string GetReward(Connection& database, const Form& form) {
    fights::CollectReward(database, form.Number("RozedeID"));
    return "ok";
}

std::string ResetFight(Connection& database, const Form& form) {
    const int leaderId = form.Number("leaderID");
    const std::optional<DatabaseRow> clan = ClanOfPlayer(database, leaderId);
    // The leader is whoever is in the first slot. MemberIds gives five ids, so `front` has one to
    // read.
    if (!clan || MemberIds(*clan).front() != leaderId) throw Refusal(Status::NotFound, "there is no such leader");
    fights::Abandon(database, clan->Int("m_RozedeID"));
    return "ok";
}

}  // namespace pelmora::server::scripts
