/*
 * Loads and shows the leaderboard. Co_LoadRanks polls DBRanks frame by frame, turns the list into
 * rows and requests the player's own rank if he is not among them. Co_LoadPictures runs beside it,
 * so that rows appear without waiting for portraits. It pairs m_RankButtons with m_LeaderBoardData
 * by index, so both lists have to keep the same order.
 */
#include "menus/ranking/player_ranking_ui.h"

#include "backend/store/db_control.h"
#include "backend/web/db_ranks.h"
#include "data/sound_gallery.h"
#include "menus/profile/avatar_system.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/people.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr float kSecondsPerAvatar = 0.2f;

}  // namespace

void PlayerRankingUI::OnFirstFrame() {
    m_WaitingPanel->SetActive(false);
    if (RequireInternet()) {
        Run(Co_LoadRanks());
    } else {
        m_EmptyState->SetActive(true);
    }
}

Routine PlayerRankingUI::Co_LoadRanks() {
    const Handle<DBRanks> ranks = DBRanks::m_Main;
    m_WaitingPanel->SetActive(true);
    // An earlier opening may have left its own-rank request running, whose end would pass for the board's.
    while (ranks->m_GettingData) co_await NextFrame();
    ranks->GetRanks();
    while (!ranks->m_CompleteData) co_await NextFrame();

    // A copy keeps the entries steady while Co_LoadPictures works through them over many frames,
    // whatever becomes of the list in DBRanks.
    m_LeaderBoardData = ranks->m_TopPlayersList;
    for (const LeaderBoardData& entry : m_LeaderBoardData) {
        // The entry's number counts from 0 and a row's from 1.
        m_RankButtons.emplace_back(AddRow(entry, entry.m_PlayerNum + 1));
        m_PlayersEmails.push_back(entry.m_PlayerEmail);
    }
    m_EmptyState->SetActive(m_LeaderBoardData.empty());
    Run(Co_LoadPictures());

    // After a failed request the list is the earlier one, which may hold the player although the flag was cleared.
    if (!ranks->m_PlayerIsInTop && !HasOwnRow(m_LeaderBoardData)) {
        ranks->GetPlayerRank();
        while (!ranks->m_CompleteData) co_await NextFrame();
        ShowPlayerData();
    }
    // Reached after the own-rank request too, so the waiting panel covers both requests.
    m_WaitingPanel->SetActive(false);
}

Routine PlayerRankingUI::Co_LoadPictures() {
    for (int place = 0; place < std::ssize(m_LeaderBoardData); ++place) {
        // The reference is held across the pause below, so m_LeaderBoardData must not change while
        // this routine runs.
        const LeaderBoardData& entry = m_LeaderBoardData[place];
        // Spreads drawn avatars over time, ten of them taking at least 2 seconds; the others
        // follow without a pause.
        if (entry.m_PlayerAvatarNum == kDrawnAvatar) co_await Seconds(kSecondsPerAvatar);
        const Picture picture = AvatarSystem::m_Main->PictureFor(entry.m_PlayerAvatarNum, entry.m_AvatarData);
        m_RankButtons[place]->m_PlayerAvatar->picture = picture;
        m_Podium->Show(place, entry.m_PlayerName, picture);
    }
}

PlayerRankData& PlayerRankingUI::AddRow(const LeaderBoardData& entry, int rank) {
    auto& row = *Instantiate(m_ItemRankPrefab1, "row", *Player_Items_Parent).Get<PlayerRankData>();
    row.m_Num = rank;
    row.m_PlayerLevel = entry.m_PlayerLevel;
    row.m_WinCount = entry.m_WinCount;
    row.m_NameText->SetText(ShownName(entry.m_PlayerName));
    row.m_EmailText->SetText(entry.m_PlayerEmail);
    // Rows are matched to the player by email, since names need not be unique.
    if (entry.m_PlayerEmail == m_PlayerData.m_PlayerEmail) row.m_NameText->color = theme::kGold;
    return row;
}

void PlayerRankingUI::ShowPlayerData() {
    // Local data fills the entry and DBRanks supplies just the rank, so AddRow serves this row as
    // well. A rank of 0 is shown as a dash.
    const LeaderBoardData own{.m_PlayerName = m_PlayerData.m_PlayerName,
                              .m_PlayerEmail = m_PlayerData.m_PlayerEmail,
                              .m_PlayerLevel = m_PlayerData.m_PlayerLevel,
                              .m_WinCount = m_DataStorage.m_WinCount};
    // This row is left out of m_RankButtons because it has no entry in m_LeaderBoardData; its
    // portrait is set directly below.
    PlayerRankData& row = AddRow(own, DBRanks::m_Main->m_PlayerRank);
    row.SetOwn(true);
    row.m_PlayerAvatar->picture = m_PlayerData.m_PlayerAvatarSprite;
}

void PlayerRankingUI::BtnBack() {
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

void PlayerRankingUI::BtnStopDBConnection() {
    m_WaitingPanel->SetActive(false);
    DbControl::CloseDBConnections();
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
