/*
 * Turns the dotted replies of the clan scripts into values in the clan cache. Each Apply function
 * wraps the reply in Fields, which splits it and rejects a bad one before anything is written,
 * then reads the pieces by position. Only ApplyClanReply saves the cache afterwards.
 */
#include "clans/web/clan_replies.h"

#include "backend/web/web_script_client.h"
#include "engine/core/data_file.h"
#include "engine/core/parse.h"

namespace pelmora {
namespace {

class Fields {
public:
    explicit Fields(std::string_view reply) : m_Pieces(SplitReply(reply, '.')) {
        // Stops an error text from being read as data: "error.1" throws here, while "0.5" passes.
        if (!Number(0)) throw DataError("it does not begin with a number");
    }

    std::optional<int> Number(int field) const {
        const auto number = Has(field) ? ParseInt(m_Pieces[field]) : std::nullopt;
        // An empty optional compares as less than 0, so a missing, an unreadable and a negative
        // field all end as nullopt.
        return number >= 0 ? number : std::nullopt;
    }

    void Read(int field, int& target) const { target = Number(field).value_or(target); }

    void ReadId(int field, std::string& target) const {
        if (const auto id = Number(field)) target = std::to_string(*id);
    }

    void ReadMembers(RozedePlayerData::MemberTexts& ids) const {
        for (int slot = 0; slot < kClanSize; ++slot) {
            // An empty piece is a vacant slot, but a missing piece says nothing: "12..31" sets
            // slots 0 and 2, clears slot 1 and leaves slots 3 and 4 alone.
            if (Has(slot) && m_Pieces[slot].empty()) ids[slot].clear();
            ReadId(slot, ids[slot]);
        }
    }

    /// Everything from that field on.
    void ReadRest(int field, std::string& target) const {
        if (!Has(field)) return;
        // Puts back the dots that the split took out: the pieces "F", "C" and " United" become
        // "F.C. United".
        target = m_Pieces[field];
        while (Has(++field)) target += '.' + m_Pieces[field];
    }

private:
    bool Has(int field) const { return field < std::ssize(m_Pieces); }

    std::vector<std::string> m_Pieces;
};

}  // namespace

void ApplyClanReply(std::string_view reply, int ownUserId, RozedePlayerData& clan) {
    // Must come before Fields, which would accept "0" as a valid first number and go on to record
    // a clan.
    if (reply == "0") return clan.ForgetClan();

    // The fields after the member ids; with five slots they are numbers 5 to 8.
    enum { kFight = kClanSize, kActive, kSide, kClan };
    const Fields fields(reply);
    clan.m_HasGroup = true;
    fields.ReadMembers(clan.m_MembersIds);
    clan.m_CreatedGroup = fields.Number(0) == ownUserId;
    clan.m_MemberCount = RozedePlayerData::CountMembers(clan.m_MembersIds);

    if (const auto fight = fields.Number(kFight)) {
        clan.SetFightID(*fight);
        // Without a fight, the active flag and the side are reset whatever the later fields hold.
        if (*fight == 0) {
            clan.m_InFight = false;
            clan.m_FightTeamNum = 0;
        } else {
            if (const auto active = fields.Number(kActive)) clan.m_InFight = active == 1;
            fields.Read(kSide, clan.m_FightTeamNum);
        }
    }

    const std::string cachedId = clan.m_GroupID;
    fields.ReadId(kClan, clan.m_GroupID);
    // The reply has no name, and the cached one is another clan's after a change of account.
    if (clan.m_GroupID != cachedId) clan.m_GroupName.clear();
    clan.SaveData();
}

void ApplyOpponentReply(std::string_view reply, RozedePlayerData& clan) {
    const Fields fields(reply);
    fields.ReadMembers(clan.m_OpponentMemberIds);
    fields.ReadRest(kClanSize, clan.m_OppGroupName);
}

void ApplyFightReply(std::string_view reply, RozedePlayerData& clan) {
    enum { kPoints = 0, kClans = 2, kEnded = 4, kHalfHours };
    const Fields fields(reply);
    // Turns the side into an offset within each pair of fields. On side 1, the own points are
    // field 1, the opponent's points field 0 and the opponent's clan field 2.
    const int own = clan.m_FightTeamNum == 0 ? 0 : 1, other = 1 - own;
    fields.Read(kPoints + own, clan.m_TeamScore);
    fields.Read(kPoints + other, clan.m_OpponentScore);
    fields.ReadId(kClans + other, clan.m_OppGroupID);
    if (const auto ended = fields.Number(kEnded)) clan.m_FightEnded = ended == 1;
    fields.Read(kHalfHours, clan.m_FightTimeCount);
}

}  // namespace pelmora
