/*
 * Runs the hub: it decides which panel and buttons show, and lets through one piece of clan work
 * at a time. Panels hand their work to Perform, and work that changes membership ends in
 * ShowChange, which closes the panel and redraws the hub from the cache. Work can outlast the
 * screen, so the static methods look the hub up through Open and leave the screen alone when it is
 * null.
 */
#include "clans/hub/rozede_main_ui.h"

#include "clans/hub/rozede_add_member.h"
#include "clans/web/db_clan_php.h"
#include "data/sound_gallery.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kFounderLevel = 3;
constexpr Message kLevelTooLow{68, 26}, kHasClanAlready{71, 26}, kLeaderCannotLeave{73, 26};

// Lives outside the hub, so the mark outlasts the screen and still holds when the hub is opened
// again.
struct ClanWork {
    bool running = false;
};

}  // namespace

bool RequireFreeAgent() {
    if (Shared<RozedePlayerData>().m_HasGroup) {
        ShowNotice(kHasClanAlready);
        return false;
    }
    if (Shared<PlayerData>().m_UserID != 0) return true;
    ShowTextNotice("clans.no-account", FindPicture("messages/player-card"));
    return false;
}

void PostClanId() {
    if (DBClanPHP::m_Main) DBClanPHP::m_Main->SetRozedeID();
}

void ShowNoticeThen(Message message, const Callback<>& then) {
    UIMessage_A& dialog = ShowNotice(message);
    dialog.f_Clicked_OK = dialog.f_Clicked_Exit = then;
}

RozedeMainUI* RozedeMainUI::Open() {
    const Object* screen = UISystem::m_Main ? UISystem::FindOpenUIByName("RozedeMainUI") : nullptr;
    return screen ? screen->Get<RozedeMainUI>() : nullptr;
}

Task<> RozedeMainUI::Perform(std::function<Task<>()> work) {
    // Shown even when the work is turned away below, as a reopened hub must also wait for what is
    // running. That work hides the panel at its end.
    if (Open()) Open()->m_WaitingPanel->Show();
    if (std::exchange(Shared<ClanWork>().running, true)) co_return;
    const bool succeeded = co_await Succeeds(work());
    // Cleared before the outcome or the screen is looked at; if it stayed set, no later work could
    // start.
    Shared<ClanWork>().running = false;

    if (!Open()) co_return;
    if (succeeded) {
        Open()->m_WaitingPanel->Hide();
    } else {
        Open()->m_WaitingPanel->ShowFailure();
    }
}

void RozedeMainUI::ShowPanel(const Object* shown) {
    m_BtnBack->SetActive(!shown);
    m_BasePanel->SetActive(!shown);
    for (const auto& panel : {m_PanelCreateGroup, m_PanelJoinGroup, m_PanelLeaveGroup, m_PanelEditGroup}) {
        // Null matches none of the four, so they are hidden while the base panel and the back
        // button return.
        panel->SetActive(panel == shown);
    }
}

void RozedeMainUI::ClosePanel() {
    if (Open()) Open()->ShowPanel(nullptr);
}

void RozedeMainUI::ShowChange() {
    ClosePanel();
    if (Open()) Open()->CheckMembership();
}

void RozedeMainUI::CheckMembership() {
    // m_CreatedGroup counts only together with m_HasGroup. A leader gets the edit button, another
    // member the leave button, and a player without a clan the create and join buttons.
    const bool member = m_RozedePlayerData.m_HasGroup, leader = member && m_RozedePlayerData.m_CreatedGroup;
    m_BtnBack->SetActive(true);
    for (const auto& part : {m_PanelNoClan, m_BtnCreateGroup, m_BtnJoinGroup}) part->SetActive(!member);
    for (const auto& part : {m_PanelCheckMembers, m_BtnRanking}) part->SetActive(member);
    m_BtnRemoveGroup->SetActive(member && !leader);
    m_BtnEditGroup->SetActive(leader);
    if (member) RozedeAddMember::m_Current->UpdateMemberNames();
}

void RozedeMainUI::BtnBack() {
    UISystem::RemoveUI(Owner());
    UISystem::ShowUI("MainMenuUI");
    SoundGallery::PlaySound("pop1");
}

void RozedeMainUI::BtnShowCreateGroup() {
    if (m_PlayerData.m_PlayerLevel >= kFounderLevel) {
        ShowPanel(m_PanelCreateGroup.Get());
    } else {
        ShowNotice(kLevelTooLow);
    }
    SoundGallery::PlaySound("pop1");
}

void RozedeMainUI::BtnShowJoinGroup() {
    ShowPanel(m_PanelJoinGroup.Get());
    SoundGallery::PlaySound("pop1");
}

void RozedeMainUI::BtnShowEditGroup() {
    ShowPanel(m_PanelEditGroup.Get());
    SoundGallery::PlaySound("pop1");
}

void RozedeMainUI::BtnShowLeaveGroup() {
    // The first slot is the leader's. This test comes before the fight, so the leader of a
    // fighting clan is told that leaders cannot leave.
    if (m_PlayerData.m_PlayerEmail == m_RozedePlayerData.m_MembersEmails.front()) {
        ShowNotice(kLeaderCannotLeave);
    } else if (m_RozedePlayerData.m_InFight) {
        ShowNotice(kClanIsFighting);
    } else {
        ShowPanel(m_PanelLeaveGroup.Get());
    }
    SoundGallery::PlaySound("pop1");
}

void RozedeMainUI::Btn_LeaderBoardRozede() {
    if (RequireInternet()) UISystem::ShowUI("RozedeRankingUI");
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
