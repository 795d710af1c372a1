/*
 * Renames the clan, changes its level limit or deletes it. Rename claims the name together with
 * the update, then brings the cache, the scripts and the panel into line. Deletion goes through a
 * yes/no dialog to Disband, which releases the members one by one and deletes the row on the way.
 */
#include "clans/hub/rozede_edit_group.h"

#include "clans/clan_look.h"
#include "clans/store/db_control_rozede.h"
#include "engine/text/unicode.h"

namespace pelmora {
namespace {

constexpr Message kClanEdited{22, 15}, kReallyDelete{74, 26}, kClanDeleted{75, 15};

}  // namespace

void RozedeEditGroup::CheckGroupName() {
    const RozedePlayerData& clan = Shared<RozedePlayerData>();
    m_GroupName->SetText(ShapeRightToLeft(clan.m_GroupName));
    m_Banner->picture = BannerOf(clan.m_GroupID);
}

void RozedeEditGroup::BtnEditGroup() {
    if (Check()) RozedeMainUI::Perform([this] { return Rename(this, m_NameInput->Text(), LevelLimitNum); });
}

Task<> RozedeEditGroup::Rename(Handle<RozedeEditGroup> panel, std::string name, int levelLimit) {
    auto renaming = ClaimName(name, [=] { return DbControlRozede::UpdateDataAsync(name, levelLimit); });
    const bool renamed = co_await renaming;
    if (!renamed) co_return;

    RozedePlayerData& clan = Shared<RozedePlayerData>();
    clan.m_GroupName = name;
    clan.m_GroupLevelLimit = levelLimit;
    clan.SaveData();
    PostClanId();
    // The cache is saved by now, so a closed panel misses just its redraw and the notice.
    if (!panel) co_return;
    panel->CheckGroupName();
    ShowNoticeThen(kClanEdited, {*panel, &RozedeEditGroup::BtnOKUpdateData});
}

void RozedeEditGroup::BtnOKUpdateData() {
    Log("Group EDITED SUCCESSFULLY");
    RozedeMainUI::ShowChange();
}

void RozedeEditGroup::BtnDeleteGroup() {
    if (!RequireInternet()) return;
    if (Shared<RozedePlayerData>().m_InFight) {
        ShowNotice(kClanIsFighting);
    } else {
        ShowDialog(UIMessage_A::kYesNo, kReallyDelete).f_Clicked_Yes = {*this, &RozedeEditGroup::BtnOK};
    }
}

void RozedeEditGroup::BtnOK() {
    RozedeMainUI::Perform(Disband);
}

Task<> RozedeEditGroup::Disband() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): deleting the row empties the cache.
    const RozedePlayerData::MemberTexts ids = Shared<RozedePlayerData>().m_MembersIds;
    bool deleted = false;
    // Slot 0 is the leader's and is left out. With ids in slots 2 and 4, the member in slot 2 is
    // released, the row is deleted, and then the member in slot 4 is released.
    for (int slot = 1; slot < kClanSize; ++slot) {
        if (ids[slot].empty()) continue;
        co_await DbControlRozede::ZeroRozedeIDToBase(ids[slot]);
        // std::exchange gives back the old value, so the row is deleted after the first release
        // and not again.
        if (!std::exchange(deleted, true)) co_await DeleteRow();
    }
    // A clan with no one but its leader released nobody above, so its row is still there.
    if (!deleted) co_await DeleteRow();
}

Task<> RozedeEditGroup::DeleteRow() {
    co_await DbControlRozede::DeleteDataAsync();
    Shared<RozedePlayerData>().ForgetClan();
    PostClanId();
    ShowNotice(kClanDeleted);
    Log("Group Deleted SUCCESSFULLY");
    RozedeMainUI::ShowChange();
}

}  // namespace pelmora
