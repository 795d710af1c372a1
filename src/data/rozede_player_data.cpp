/*
 * Keeps the clan and fight cache between runs and clears what belongs to one clan or one fight.
 * One key list serves both saving and loading. ForgetClan saves at once, while SetFightID changes
 * only the memory and relies on a later SaveData().
 */
#include "data/rozede_player_data.h"

#include <algorithm>
#include <utility>

#include "data/saved_fields.h"

namespace pelmora {
namespace {

template <class Fields>
void ListFields(Fields fields, RozedePlayerData& data) {
    fields.Field("m_HasGroup", data.m_HasGroup);
    fields.Field("m_CreatedGroup", data.m_CreatedGroup);
    fields.Field("m_GroupName", data.m_GroupName);
    fields.Field("m_GroupID", data.m_GroupID);
    fields.Field("m_InFight", data.m_InFight);
    fields.Field("m_OppGroupID", data.m_OppGroupID);
    for (int i = 0; i < kClanSize; ++i) fields.Field(EntryKey("m_PlayedWithMember_", i), data.m_PlayedWithMember[i]);
    fields.Field("m_GroupTotalWinFightCount", data.m_GroupTotalWinFightCount);
    fields.Field("m_FightID", data.m_FightID);
    fields.Field("m_NotFirstTimeInFight", data.m_NotFirstTimeInFight);
    fields.Field("m_GotReward", data.m_GotReward);
}

}  // namespace

void RozedePlayerData::SaveData() {
    ListFields(FieldWriter(), *this);
    Shared<Preferences>().Commit();
}

void RozedePlayerData::LoadData() {
    ListFields(FieldReader(), *this);
}

void RozedePlayerData::ForgetClan() {
    *this = {};
    // A fresh record has an empty id, but "0" is the text for no clan, so it must be set before
    // the save.
    m_GroupID = "0";
    SaveData();
}

void RozedePlayerData::SetFightID(int id) {
    // The exchange stores the new id and returns the old one. Setting 7 over 7 returns here and
    // keeps the scores; setting 8 over 7 goes on to clear them.
    if (std::exchange(m_FightID, id) == id) return;
    m_NotFirstTimeInFight = m_FightEnded = false;
    m_TeamScore = m_OpponentScore = m_FightTimeCount = 0;
}

int RozedePlayerData::CountMembers(const MemberTexts& ids) {
    // An empty id marks a free place, so a list of empty texts counts 0 members.
    return kClanSize - static_cast<int>(std::ranges::count(ids, ""));
}

}  // namespace pelmora
