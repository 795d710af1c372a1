/*
 * Keeps the fights between two clans in the database: Start makes one, AddMatch adds points until
 * the matches or the time run out, and CollectReward or Abandon lets a clan go. Work on an
 * existing fight goes through Change, which locks its row, ends it if overdue and then runs the
 * caller's step. Ending and letting go are separate: End settles the winner, but the clans keep
 * their m_FightID until Release clears it, so that members can still see the result and collect.
 */
#include "web/fights.h"

#include <algorithm>

#include "web/clans.h"

namespace pelmora::server::fights {
namespace {

constexpr int kHalfHourMinutes = 30;
constexpr int kFightHalfHours = 48;
constexpr int kRewardHours = 24;
constexpr int kWinPoints = 3, kDrawPoints = 2, kLossPoints = 1;

// Sets `ended` in the caller's copy too, so the rest of the step and the Fight that Change returns
// show it. Does nothing for an ended fight, so the win is counted once.
void End(Connection& database, Fight& fight) {
    if (fight.ended) return;
    fight.ended = true;
    database.Execute("UPDATE fights SET m_EndedAt = UTC_TIMESTAMP WHERE m_FightID = @id", {{"@id", fight.id}});
    // 7 to 5 gives a lead of 2 and the win to the first clan. On a tie the winner is 0, which
    // stands for no clan, and the comparison in the SQL adds nothing.
    const int lead = fight.points[0] - fight.points[1];
    database.Execute(
        "UPDATE rozedetable SET m_InWar = '0', m_TotalWinFightCount = m_TotalWinFightCount + (m_RozedeID = @winner) "
        "WHERE m_RozedeID IN (@first, @second)",
        {{"@winner", lead == 0 ? 0 : fight.clans[lead > 0 ? 0 : 1]},
         {"@first", fight.clans[0]},
         {"@second", fight.clans[1]}});
}

/// Runs `change` in a transaction that holds the fight's row, after ending the fight if its time is up.
Fight Change(Connection& database, int fightId, const std::function<void(Fight&)>& change) {
    Fight fight{};
    database.Transaction([&] {
        // FOR UPDATE makes steps on the same fight wait for each other, so the points read here
        // are not stale when they are written back. For an ended fight the minutes stop at
        // m_EndedAt.
        const DatabaseRow row =
            Found(database.Query(
                      "SELECT *, TIMESTAMPDIFF(MINUTE, m_StartedAt, COALESCE(m_EndedAt, UTC_TIMESTAMP)) AS minutes "
                      "FROM fights WHERE m_FightID = @id FOR UPDATE",
                      {{"@id", fightId}}),
                  "fight");
        fight = {.id = fightId,
                 .clans = {row.Int("m_FirstClan"), row.Int("m_SecondClan")},
                 .points = {row.Int("m_FirstPoints"), row.Int("m_SecondPoints")},
                 .matchesLeft = row.Int("m_MatchesLeft"),
                 .halfHours = std::clamp(row.Int("minutes") / kHalfHourMinutes, 0, kFightHalfHours),
                 .ended = !row.IsNull("m_EndedAt")};
        // The clamp makes 48 the highest value, reached after 1440 minutes; 95 minutes give 3.
        // This comes before `change`, so that a late match finds the fight ended.
        if (fight.halfHours == kFightHalfHours) End(database, fight);
        change(fight);
    });
    return fight;
}

int FightOfClan(Connection& database, int clanId) {
    return Found(database.Query("SELECT m_FightID FROM rozedetable WHERE m_RozedeID = @id", {{"@id", clanId}}), "clan")
        .Int("m_FightID");
}

void Release(Connection& database, int fightId, int clanId) {
    // Compares the fight as well, because the caller read it earlier: a clan that has moved on to
    // another fight keeps that one.
    database.Execute("UPDATE rozedetable SET m_FightID = 0 WHERE m_RozedeID = @clan AND m_FightID = @fight",
                     {{"@clan", clanId}, {"@fight", fightId}});
}

// A player in two slots counts once, both for the number of matches and for the rows in
// `fighters`.
std::vector<int> Fighters(const DatabaseRow& clan) {
    std::vector<int> ids = MemberIds(clan);
    std::erase(ids, 0);
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

int Insert(Connection& database, const std::vector<DatabaseRow>& clans, int firstClan, int secondClan) {
    // One match for each pair of opponents: 3 against 4 gives 12. The rows are sorted by id and
    // may be the other way round than firstClan and secondClan, which makes no difference to the
    // product.
    const int matches = static_cast<int>(Fighters(clans[0]).size() * Fighters(clans[1]).size());
    if (matches == 0) throw Refusal(Status::Conflict, "a clan has no members");
    const engine::WriteResult inserted = database.Execute(
        "INSERT INTO fights (m_FirstClan, m_SecondClan, m_MatchesLeft, m_StartedAt) "
        "VALUES (@first, @second, @matches, UTC_TIMESTAMP)",
        {{"@first", firstClan}, {"@second", secondClan}, {"@matches", matches}});
    const int fightId = inserted.insertedId;

    for (const DatabaseRow& clan : clans) {
        const int clanId = clan.Int("m_RozedeID");
        database.Execute("UPDATE rozedetable SET m_InWar = '1', m_FightID = @fight WHERE m_RozedeID = @clan",
                         {{"@fight", fightId}, {"@clan", clanId}});
        for (const int playerId : Fighters(clan)) {
            database.Execute("INSERT INTO fighters (m_FightID, m_RozedeID, m_PlayerID) VALUES (@fight, @clan, @player)",
                             {{"@fight", fightId}, {"@clan", clanId}, {"@player", playerId}});
        }
    }
    return fightId;
}

}  // namespace

int Start(Connection& database, int firstClan, int secondClan) {
    int fightId = 0;
    database.Transaction([&] {
        // The fixed order keeps two calls for the same clans from each holding a row that the
        // other waits for. A clan paired with itself gives one row and is refused below.
        const auto clans = database.Query(
            "SELECT * FROM rozedetable WHERE m_RozedeID IN (@first, @second) ORDER BY m_RozedeID FOR UPDATE",
            {{"@first", firstClan}, {"@second", secondClan}});
        if (clans.size() != 2) throw Refusal(Status::NotFound, "a fight needs two clans");
        // Two clans already in the same fight get its id back, so both sides may ask; 0 in both
        // leads to a new fight.
        fightId = clans[0].Int("m_FightID");
        if (fightId != clans[1].Int("m_FightID")) throw Refusal(Status::Conflict, "a clan has another fight");
        if (fightId == 0) fightId = Insert(database, clans, firstClan, secondClan);
    });
    return fightId;
}

Fight Read(Connection& database, int fightId) {
    return Change(database, fightId, [](Fight&) {});
}

std::optional<Fight> ShowTo(Connection& database, int fightId, int clanId, int playerId) {
    bool tookPart = false;
    const Fight shown = Change(database, fightId, [&](const Fight& fight) {
        // The rows in `fighters` are written when the fight starts, so a player who joined the
        // clan later matches none and is shown no fight.
        const engine::WriteResult marked = database.Execute(
            "UPDATE fighters SET m_SawEnd = @ended WHERE m_FightID = @fight AND m_RozedeID = @clan AND m_PlayerID = "
            "@player",
            {{"@ended", fight.ended}, {"@fight", fightId}, {"@clan", clanId}, {"@player", playerId}});
        tookPart = marked.matchedRows > 0;
    });
    return tookPart ? std::optional(shown) : std::nullopt;
}

void AddMatch(Connection& database, int fightId, int firstPoints, int secondPoints) {
    const auto [lower, higher] = std::minmax(firstPoints, secondPoints);
    // Accepts 3 to 1 either way round and 2 to 2; 3 to 3 or 2 to 1 is refused.
    if (!(lower == kLossPoints && higher == kWinPoints) && !(lower == kDrawPoints && higher == kDrawPoints)) {
        throw Refusal(Status::BadRequest, "no match gives these points");
    }
    bool counted = false;
    Change(database, fightId, [&](Fight& fight) {
        counted = !fight.ended;
        if (!counted) return;
        fight.points[0] += firstPoints;
        fight.points[1] += secondPoints;
        --fight.matchesLeft;
        database.Execute(
            "UPDATE fights SET m_FirstPoints = @first, m_SecondPoints = @second, m_MatchesLeft = @left WHERE m_FightID "
            "= @id",
            {{"@first", fight.points[0]},
             {"@second", fight.points[1]},
             {"@left", fight.matchesLeft},
             {"@id", fightId}});
        // Both rows, so that they are locked in the order in which Start locks them.
        const int winner = firstPoints == secondPoints ? 0 : fight.clans[firstPoints > secondPoints ? 0 : 1];
        database.Execute(
            "UPDATE rozedetable SET m_TotalWinCount = m_TotalWinCount + (m_RozedeID = @winner) "
            "WHERE m_RozedeID IN (@first, @second)",
            {{"@winner", winner}, {"@first", fight.clans[0]}, {"@second", fight.clans[1]}});
        // Comes after the points are added, since End takes the winner from them.
        if (fight.matchesLeft == 0) End(database, fight);
    });
    // Thrown after the transaction and not inside it, so that an end which Change has just written
    // is kept.
    if (!counted) throw Refusal(Status::Conflict, "the fight has ended");
}

void CollectReward(Connection& database, int clanId) {
    const int fightId = FightOfClan(database, clanId);
    if (fightId == 0) return;
    Change(database, fightId, [&](const Fight& fight) {
        if (!fight.ended) throw Refusal(Status::Conflict, "the fight is still running");
        const engine::SqlParameters clanInFight{{"@fight", fightId}, {"@clan", clanId}};
        // One call marks one member who has seen the end, whichever it finds, as the caller names
        // only the clan.
        database.Execute(
            "UPDATE fighters SET m_CollectedAt = UTC_TIMESTAMP "
            "WHERE m_FightID = @fight AND m_RozedeID = @clan AND m_SawEnd AND m_CollectedAt IS NULL LIMIT 1",
            clanInFight);
        // Counts those who have not seen the end too: a clan with three fighters is let go at the
        // third reward.
        const int waiting = database.Scalar(
            "SELECT COUNT(*) FROM fighters WHERE m_FightID = @fight AND m_RozedeID = @clan AND m_CollectedAt IS NULL",
            clanInFight);
        if (waiting == 0) Release(database, fightId, clanId);
    });
}

void Abandon(Connection& database, int clanId) {
    const int fightId = FightOfClan(database, clanId);
    if (fightId == 0) return;
    Change(database, fightId, [&](Fight& fight) {
        // The points so far decide the winner. Only this clan is released; the other keeps the
        // fight, so its members can still collect.
        End(database, fight);
        Release(database, fightId, clanId);
    });
}

void Tidy(Connection& database) {
    const auto overdue = database.Query(
        "SELECT m_FightID FROM fights WHERE m_EndedAt IS NULL AND m_StartedAt <= UTC_TIMESTAMP - INTERVAL @minutes "
        "MINUTE",
        {{"@minutes", kFightHalfHours * kHalfHourMinutes}});
    // Read is called for its effect: Change checks the time again under the row lock and ends the
    // fight.
    for (const DatabaseRow& fight : overdue) Read(database, fight.Int("m_FightID"));

    // A clan is let go 24 hours after a member collected, even if others have not. The join gives
    // a row for each such fighter, hence the DISTINCT.
    const auto waiting = database.Query(
        "SELECT DISTINCT m_FightID, m_RozedeID FROM rozedetable JOIN fighters USING (m_FightID, m_RozedeID) "
        "WHERE m_FightID > 0 AND m_CollectedAt <= UTC_TIMESTAMP - INTERVAL @hours HOUR",
        {{"@hours", kRewardHours}});
    for (const DatabaseRow& clan : waiting) Release(database, clan.Int("m_FightID"), clan.Int("m_RozedeID"));
}

}  // namespace pelmora::server::fights
