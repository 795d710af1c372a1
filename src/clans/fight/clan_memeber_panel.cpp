/*
 * Draws one clan, the player's or the rival, from the shared clan cache. m_PlayerClan chooses the
 * sources once, and a single loop then fills the places, so it must be set before the call. The
 * points are not written here; the fight menu does that in its frame update.
 */
#include "clans/fight/clan_memeber_panel.h"

#include "clans/clan_look.h"
#include "data/opponent_data.h"
#include "data/rozede_player_data.h"
#include "engine/text/unicode.h"

namespace pelmora {
namespace {

constexpr Color kAway{0.6f, 0.6f, 0.6f, 0.6f};

}  // namespace

void ClanMemeberPanel::UpdateMembers() {
    const RozedePlayerData& clan = Shared<RozedePlayerData>();
    const auto& ids = m_PlayerClan ? clan.m_MembersIds : clan.m_OpponentMemberIds;
    const auto& names = m_PlayerClan ? clan.m_MembersNames : clan.m_OpponentMemberNames;
    const auto& online = m_PlayerClan ? clan.m_MembersOnline : Shared<OpponentData>().m_MembersOnline;

    m_Banner->picture = BannerOf(m_PlayerClan ? clan.m_GroupID : clan.m_OppGroupID);
    m_ClanName->SetText(ShapeRightToLeft(m_PlayerClan ? clan.m_GroupName : clan.m_OppGroupName));
    for (int slot = 0; slot < kClanSize; ++slot) {
        ShowMember(*m_MemberNameTexts[slot], *m_MemberIcons[slot], ids[slot], names[slot]);
        m_MemberIcons[slot]->color = online[slot] ? kWhite : kAway;
        // Both panels own these marks, so the player's side must have them switched off here.
        const bool isRival = !m_PlayerClan && clan.m_InFight && !ids[slot].empty();
        m_PlayedWithMember[slot]->SetActive(isRival && clan.m_PlayedWithMember[slot]);
    }
}

}  // namespace pelmora
