/*
 * Leads from the hub to the clan screen and the clan fight. Each button starts a routine that
 * shows a wait mark, fetches the clan data from the lobby and then moves on. A flag per routine
 * keeps a second tap from starting it again while it waits. The fight is entered only after the
 * checks in EnterClanFight.
 */
#include "clans/web/db_clan_php.h"
#include "data/sound_gallery.h"
#include "menus/hub/main_menu_ui.h"
#include "online/lobby/rozede_lobby.h"
#include "ui/dialogs/messages.h"

namespace pelmora {
namespace {

constexpr Message kNoClan{80, 49}, kTooFewMembers{79, 49}, kNotTheLeader{83, 26}, kLastFightOpen{84, 26};
constexpr int kFewestFighters = 2;

}  // namespace

void MainMenuUI::BtnRozede() {
    if (RequireInternet(NoticeLife::UntilClosed) && !m_IsCheckingRozedeMenu) Run(Co_Rozede());
    SoundGallery::PlaySound("pop1");
}

Routine MainMenuUI::Co_Rozede() {
    m_IsCheckingRozedeMenu = true;
    m_RozedeMenuWait->SetActive(true);
    // Only this route first makes sure of an account; the fight route goes straight to the clan
    // data.
    co_await Co_EnsureAccount();
    co_await RozedeLobby::m_Main->GetInitialData();
    LeaveFor("RozedeMainUI");
    m_RozedeMenuWait->SetActive(false);
    m_IsCheckingRozedeMenu = false;
}

void MainMenuUI::BtnRozedeFight() {
    if (RequireInternet(NoticeLife::UntilClosed) && !m_IsCheckingRozedeFight) Run(Co_RozedeFight());
    SoundGallery::PlaySound("pop1");
}

Routine MainMenuUI::Co_RozedeFight() {
    m_IsCheckingRozedeFight = true;
    m_RozedeFightBtn->interactable = false;
    m_RozedeFightWait->SetActive(true);
    co_await RozedeLobby::m_Main->GetInitialData();
    // Runs after the fetch, because its checks read the clan data. The button and the mark are
    // restored whether it opens the screen or shows a notice.
    EnterClanFight();
    m_RozedeFightBtn->interactable = true;
    m_RozedeFightWait->SetActive(false);
    m_IsCheckingRozedeFight = false;
}

Task<> MainMenuUI::UpdateMembersAndStartMenu() {
    return DBClanPHP::m_Main->GetNames(m_RozedePlayerData.m_MembersIds, m_RozedePlayerData.m_MembersNames);
}

// The first failed check decides the notice. With a fight under way, a clan of two or more gets in
// whoever asks; otherwise only the player who created the group does, and only while the fight ID
// is 0. So a creator with no fight on and fight ID 7 is told that the last one is open.
void MainMenuUI::EnterClanFight() {
    const RozedePlayerData& clan = m_RozedePlayerData;
    const int members = RozedePlayerData::CountMembers(clan.m_MembersIds);
    if (!clan.m_HasGroup) {
        ShowNotice(kNoClan);
    } else if (members < kFewestFighters) {
        ShowNotice(kTooFewMembers);
    } else if (!clan.m_InFight && !clan.m_CreatedGroup) {
        ShowNotice(kNotTheLeader);
    } else if (!clan.m_InFight && clan.m_FightID != 0) {
        ShowNotice(kLastFightOpen);
    } else {
        LeaveFor("RozedeFightMainUI");
    }
}

}  // namespace pelmora
