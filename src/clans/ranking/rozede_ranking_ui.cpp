/*
 * Loads the clan ranking and fills the podium and the rows. Co_LoadRanks drives it: it waits until
 * the shared DBRanksRozede is idle, asks for the board, and then asks for the player's own clan if
 * the board lacks it. Both requests signal their end through the same m_CompleteData, so they must
 * run one after the other.
 */
#include "clans/ranking/rozede_ranking_ui.h"

#include "backend/store/db_control.h"
#include "clans/clan_look.h"
#include "data/sound_gallery.h"
#include "engine/text/unicode.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// A board that does not say whose clan is where shows the places' own banners.
Picture PodiumPicture(const RozedeLeaderBoardData& entry) {
    // With an empty id, the entry whose m_GroupNum is 0 gets "clans/place-0".
    if (entry.m_GroupID.empty()) return FindPicture(fmt::format("clans/place-{}", entry.m_GroupNum));
    return BannerOf(entry.m_GroupID);
}

}  // namespace

void RozedeRankingUI::OnFirstFrame() {
    if (RequireInternet()) {
        Run(Co_LoadRanks());
    } else {
        m_EmptyState->SetActive(true);
    }
}

Routine RozedeRankingUI::Co_LoadRanks() {
    const Handle<DBRanksRozede> ranks = DBRanksRozede::m_Main;
    m_WaitingPanel->SetActive(true);
    // An earlier opening may have left its own-rank request running, whose end would pass for the board's.
    while (ranks->m_GettingData) co_await NextFrame();
    ranks->GetRanks();
    while (!ranks->m_CompleteData) co_await NextFrame();

    m_RozedeLeaderBoardData = ranks->m_TopTeamsList;
    for (const RozedeLeaderBoardData& entry : m_RozedeLeaderBoardData) {
        // m_GroupNum counts from 0, so entry 0 is shown as rank 1. Entries from kMedalPlaces on
        // get a row but no place on the podium.
        m_RankButtons.emplace_back(AddRow(entry, entry.m_GroupNum + 1));
        if (entry.m_GroupNum >= kMedalPlaces) continue;
        m_Podium->Show(entry.m_GroupNum, entry.m_GroupName, PodiumPicture(entry));
    }
    m_EmptyState->SetActive(m_RozedeLeaderBoardData.empty());

    if (m_RozedePlayerData.m_HasGroup && !ranks->m_TeamIsInTop) {
        ranks->GetTeamRank();
        while (!ranks->m_CompleteData) co_await NextFrame();
        ShowTeamData();
    }
    m_WaitingPanel->SetActive(false);
}

RozedeRankData& RozedeRankingUI::AddRow(const RozedeLeaderBoardData& entry, int rank) {
    auto& row = *Instantiate(m_ItemRankPrefab1, "row", *Rozede_Items_Parent).Get<RozedeRankData>();
    row.m_Num = rank;
    row.m_WinCount = entry.m_GroupWinCount;
    row.m_TotalWinFightCount = entry.m_TotalWinFightCount;
    row.m_NameText->SetText(ShapeRightToLeft(entry.m_GroupName));
    // The player's clan is told by its name, since an entry's id can be empty.
    if (entry.m_GroupName == m_RozedePlayerData.m_GroupName) row.m_NameText->color = theme::kGold;
    return row;
}

void RozedeRankingUI::ShowTeamData() {
    // The cache's figures are put into a board entry so that AddRow can serve here too. m_TeamRank
    // is passed on as it is, without the 1 that is added to m_GroupNum.
    const RozedeLeaderBoardData own{.m_GroupName = m_RozedePlayerData.m_GroupName,
                                    .m_GroupWinCount = m_RozedePlayerData.m_GroupTotalWin,
                                    .m_TotalWinFightCount = m_RozedePlayerData.m_GroupTotalWinFightCount};
    AddRow(own, DBRanksRozede::m_Main->m_TeamRank).SetOwn(true);
}

void RozedeRankingUI::BtnBack() {
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

void RozedeRankingUI::BtnStopDBConnection() {
    m_WaitingPanel->SetActive(false);
    DbControl::CloseDBConnections();
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
