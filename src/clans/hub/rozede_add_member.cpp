/*
 * Draws the member list from the shared clan cache and refreshes it on request. The store's
 * download event and the end of a name request both lead to HandleDataDownloaded, which copies the
 * cache to the labels and pictures. The button goes through RozedeMainUI::Perform to Refresh,
 * which reads the clan again and then has the panel fetch the names.
 */
#include "clans/hub/rozede_add_member.h"

#include "clans/clan_look.h"
#include "clans/hub/rozede_main_ui.h"
#include "clans/store/db_control_rozede.h"
#include "clans/web/db_clan_php.h"
#include "engine/text/unicode.h"

namespace pelmora {

void RozedeAddMember::OnFirstFrame() {
    HandleDataDownloaded();
    DbControlRozede::m_Current->OnDownloaddData.Subscribe({*this, &RozedeAddMember::HandleDataDownloaded});
    // A phone that has just logged in knows its clan from the scripts, which do not tell the name.
    if (m_RozedePlayerData.m_HasGroup && m_RozedePlayerData.m_GroupName.empty()) BtnCheckMembers();
}

void RozedeAddMember::HandleDataDownloaded() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    m_Banner->picture = BannerOf(clan.m_GroupID);
    m_GroupNameTxt->SetText(ShapeRightToLeft(clan.m_GroupName));
    m_GroupIDText->SetText(clan.m_GroupID);
    m_CountText->SetText(fmt::format("{}/{}", RozedePlayerData::CountMembers(clan.m_MembersIds), kClanSize));
    for (int slot = 0; slot < kClanSize; ++slot) {
        ShowMember(*m_MembersEmail[slot], *m_Shirts[slot], clan.m_MembersIds[slot], clan.m_MembersNames[slot]);
    }
    Log("members retrieved");
}

void RozedeAddMember::BtnCheckMembers() {
    if (!RequireInternet()) return;
    if (m_RozedePlayerData.m_HasGroup) {
        RozedeMainUI::Perform(Refresh);
    } else {
        for (const auto& name : m_MembersEmail) name->SetText("...");
    }
}

Task<> RozedeAddMember::Refresh() {
    co_await DbControlRozede::GetGroupMembersAsync(Shared<RozedePlayerData>().m_GroupID);
    // The list may be gone when the read ends, so the handle is tested after the wait.
    if (m_Current) m_Current->UpdateMemberNames();
}

void RozedeAddMember::UpdateMemberNames() {
    Run(Co_FetchNames());
}

Routine RozedeAddMember::Co_FetchNames() {
    // Draws what the cache holds at once, so the list is not blank during the request, and draws
    // again when the names are in.
    HandleDataDownloaded();
    co_await DBClanPHP::m_Main->GetNames(m_RozedePlayerData.m_MembersIds, m_RozedePlayerData.m_MembersNames);
    HandleDataDownloaded();
}

}  // namespace pelmora
