/*
 * Takes the player out of the clan. The store is changed first, so the cache is not cleared if
 * that throws; then the scripts are told and the hub is redrawn.
 */
#include "clans/hub/rozede_leave_group.h"

#include "clans/store/db_control_rozede.h"
#include "engine/text/unicode.h"

namespace pelmora {
namespace {

constexpr Message kLeftClan{72, 15};

// Uses nothing of the panel, which may close meanwhile.
Task<> Leave() {
    co_await DbControlRozede::RemoveMemberAsync(Shared<PlayerData>().m_PlayerEmail);
    Shared<RozedePlayerData>().ForgetClan();
    PostClanId();
    ShowNotice(kLeftClan);
    RozedeMainUI::ShowChange();
}

}  // namespace

void RozedeLeaveGroup::OnEnable() {
    m_GroupNameTxt->SetText(ShapeRightToLeft(Shared<RozedePlayerData>().m_GroupName));
}

void RozedeLeaveGroup::BtnRemoveMember() {
    if (RequireInternet()) RozedeMainUI::Perform(Leave);
}

}  // namespace pelmora
