#include "data/rozede_player_data.h"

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

}  // namespace pelmora
