/*
 * Joins a clan in two steps. Find checks for room, reads the clan into the shared cache and puts
 * it on show; BtnJoinGroup then reserves a slot in the cached emails, and Join asks the store to
 * add the player. The cache counts the player as a member after the store has agreed, and closing
 * the notice leads back to the hub and a fresh member list.
 */
#include "clans/hub/rozede_join_group.h"

#include "clans/clan_look.h"
#include "clans/hub/rozede_add_member.h"
#include "clans/store/db_control_rozede.h"
#include "engine/text/unicode.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr Message kNoRoom{67, 26}, kJoined{70, 15}, kClanIsAtWar{81, 49};

}  // namespace

void RozedeJoinGroup::OnFirstFrame() {
    ShowProperties(false);
    DbControlRozede::m_Current->OnDownloaddData.Subscribe({*this, &RozedeJoinGroup::HandleDataDownloaded});
}

void RozedeJoinGroup::ShowProperties(bool shown) const {
    m_GroupPropertiesPanel->SetActive(shown);
    m_BtnFindGroup->SetActive(!shown);
}

void RozedeJoinGroup::BtnFindGroup() {
    if (!RequireInternet()) return;
    if (m_IDInput->Text().empty()) {
        ShowNotice(kEmptyField);
    } else if (RequireFreeAgent()) {
        RozedeMainUI::Perform([this] { return Find(this, m_IDInput->Text()); });
    }
}

// Takes a handle and its own copy of the id, since the panel can close or its text change during
// the waits.
Task<> RozedeJoinGroup::Find(Handle<RozedeJoinGroup> panel, std::string id) {
    const bool hasRoom = co_await DbControlRozede::CheckGroupCapacity(id);
    if (!hasRoom) {
        ShowNotice(kNoRoom);
        co_return;
    }
    const bool read = co_await DbControlRozede::GetGroupMembersAsync(id);
    if (read && panel) panel->ShowFoundClan();
}

void RozedeJoinGroup::ShowFoundClan() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    // Join works from this copy, because the cache is shared and can be filled with something
    // else.
    m_Found = {clan.m_GroupID, clan.m_GroupName};
    m_Banner->picture = BannerOf(clan.m_GroupID);
    m_GroupName->SetText(ShapeRightToLeft(clan.m_GroupName));
    // A limit of 0 is shown as the "no limit" text, a limit of 5 as "5".
    m_GroupLevelLimitTxt->SetText(clan.m_GroupLevelLimit == 0 ? Localize("clans.no-limit")
                                                              : std::to_string(clan.m_GroupLevelLimit));
    ShowProperties(true);
}

void RozedeJoinGroup::BtnJoinGroup() {
    if (!RequireInternet() || !RequireFreeAgent()) return;
    RozedeMainUI::Perform([this] {
        // The slot is reserved first because Join is given m_ReserevedMember, which ReserveSlot
        // sets. Doing it inside the work leaves the cache alone when Perform turns the press away.
        ReserveSlot();
        return Join(this, m_Found, m_ReserevedMember);
    });
}

void RozedeJoinGroup::ReserveSlot() {
    const std::string& ownEmail = Shared<PlayerData>().m_PlayerEmail;
    for (int slot = 1; slot < kClanSize; ++slot) {
        // A join that is tried again asks for the same slot.
        std::string& email = m_RozedePlayerData.m_MembersEmails[slot];
        // A slot is free when its email is empty or just spaces. If slot 1 holds another player's
        // email and slot 2 holds " ", the loop passes slot 1 and takes slot 2.
        if (email != ownEmail && email.find_first_not_of(' ') != std::string::npos) continue;
        email = ownEmail;
        m_ReserevedMember = DbControlRozede::SlotName(slot);
        m_RozedePlayerData.SaveData();
        return Log("m_ReserevedMember: {}", m_ReserevedMember);
    }
}

Task<> RozedeJoinGroup::Join(Handle<RozedeJoinGroup> panel, FoundClan found, std::string slotName) {
    const std::string userId = std::to_string(Shared<PlayerData>().m_UserID);
    const bool atWar = co_await DbControlRozede::CheckInWar(found.id);
    bool joined = false;
    // During a war the store is not asked, joined stays false, and the notice below names the war
    // instead of the lack of room.
    if (!atWar) joined = co_await DbControlRozede::AddGroupMembersAsync(found.name, slotName, userId);
    if (!joined) {
        ShowNotice(atWar ? kClanIsAtWar : kNoRoom);
        if (panel) panel->ShowProperties(false);
        co_return;
    }

    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_HasGroup = true;
    clan.m_GroupID = found.id;
    clan.m_GroupName = found.name;
    clan.SaveData();
    PostClanId();
    if (panel) ShowNoticeThen(kJoined, {*panel, &RozedeJoinGroup::CheckNames});
}

void RozedeJoinGroup::CheckNames() {
    ShowProperties(false);
    RozedeMainUI::ShowChange();
    RozedeAddMember::m_Current->BtnCheckMembers();
}

}  // namespace pelmora
