/*
 * Keeps the cached clan, fight and opponent up to date through the scripts, and pairs clans, then
 * single members, through the game server. Fetches are tasks that run on by themselves, while
 * searches are routines that StopRoutines ends when an answer comes. m_State and m_InFight decide
 * which requests and answers are taken. A pairing leads to OpenFight, which fetches everything
 * again before it shows the fight screen; a found match then takes the same steps as a quick one.
 */
#include "online/lobby/rozede_lobby.h"

#include "clans/fight/rozede_fight_menu_ui.h"
#include "clans/hub/rozede_add_member.h"
#include "clans/store/db_control_rozede.h"
#include "clans/web/db_clan_php.h"
#include "data/data_storage.h"
#include "data/opponent_data.h"
#include "engine/core/parse.h"
#include "engine/text/unicode.h"
#include "online/client_control.h"
#include "online/lobby/opponent.h"
#include "ui/dialogs/messages.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

// A clan search lasts about eleven seconds, one request a second. A search for a match spends two
// requests of 0.6 seconds on each opposing member, so 1.2 seconds a member.
constexpr int kClanRequests = 11, kRequestsPerMember = 2;
constexpr float kBeforeAnnouncement = 0.5f, kBetweenClanRequests = 1, kBetweenMatchRequests = 0.6f;
/// The inviter's phone creates the fight's record, and is given so many waits of so long to do it.
constexpr int kFightReads = 4;
constexpr float kBeforeFightIsRead = 1;
constexpr Message kNobodyToPlay{78, 48}, kNoClanFound{82, 26};

DBClanPHP& Scripts() {
    return *DBClanPHP::m_Main;
}

ClientControl& Client() {
    return *ClientControl::Current;
}

// Null unless the screen exists and is running. Callers ask again after each wait instead of
// keeping the pointer, since the player may have closed the screen meanwhile.
RozedeFightMenuUI* FightScreen() {
    const Handle<RozedeFightMenuUI>& screen = RozedeFightMenuUI::m_Main;
    return screen && screen->IsRunning() ? screen.Get() : nullptr;
}

}  // namespace

void RozedeLobby::OnCreate() {
    m_Main = this;
    Client().Listen(NM_FoundClan, {*this, &RozedeLobby::HandleFoundClan});
    Client().Listen(NM_ClanInvite, {*this, &RozedeLobby::RecieveInvite});
    Client().Listen(NM_ClanFight, {*this, &RozedeLobby::HandleSetClanOpponent});
    Client().Listen(NM_FoundClanMatch, {*this, &RozedeLobby::HandleFoundMatch});
    Client().Listen(NM_StartClanMatch, {*this, &RozedeLobby::HandleStartMatch});
    Client().Listen(NM_CheckClanOnline, {*this, &RozedeLobby::HandleCheckOnline});
}

Task<> RozedeLobby::GetInitialData() {
    RozedePlayerData& clan = m_RozedePlayerData;
    if (Shared<PlayerData>().m_UserID == 0) {
        if (clan.m_HasGroup) clan.ForgetClan();
        co_return;
    }

    co_await Scripts().GetMyClanData();
    // The scripts tell the clan's id but not its name, which a change of clan leaves empty; the clan's row has it.
    if (clan.m_HasGroup && clan.m_GroupName.empty() && co_await DbControlRozede::GetGroupMembersAsync(clan.m_GroupID)) {
        clan.SaveData();
    }
    // Started here and awaited further down, so that the members' names load while the fight is
    // being fetched.
    auto names = Scripts().GetNames(clan.m_MembersIds, clan.m_MembersNames);
    if (clan.m_InFight && clan.m_FightID > 0) {
        co_await FetchFight();
    } else {
        // Cleared outside a fight, so that FetchFight takes the next one for new.
        clan.m_NotFirstTimeInFight = clan.m_GotReward = false;
    }
    co_await names;

    // The screens are told last, when the names and the fight have both been fetched.
    if (RozedeAddMember::m_Current) RozedeAddMember::m_Current->HandleDataDownloaded();
    if (FightScreen()) FightScreen()->ShowFight();
}

Task<> RozedeLobby::FetchFight() {
    RozedePlayerData& clan = m_RozedePlayerData;
    // The exchange raises the flag and returns its old value. The first fetch of a fight therefore
    // wipes who has been played and whether the reward was taken, and later fetches keep both.
    if (!std::exchange(clan.m_NotFirstTimeInFight, true)) {
        clan.m_PlayedWithMember = {};
        clan.m_GotReward = false;
    }
    co_await Scripts().GetFight();
    co_await FetchOpponent();
}

Task<> RozedeLobby::FetchOpponent() {
    co_await Scripts().GetClanOppData();
    // Asks for the names of the ids in the cache, so the opponent's data has to be fetched before
    // it.
    co_await Scripts().GetNames(m_RozedePlayerData.m_OpponentMemberIds, m_RozedePlayerData.m_OpponentMemberNames);
}

bool RozedeLobby::SetOpponentClan(std::string_view id) {
    // Text that is no number counts as 0 and is refused together with 0 and negative ids.
    if (ParseInt(id).value_or(0) <= 0) {
        LogError("Ignored: \"{}\" is not a clan's id", id);
        return false;
    }
    RozedePlayerData& clan = m_RozedePlayerData;
    // Stores the new id and compares the old one with it. Going from 12 to 15 empties the name and
    // the member lists, so that clan 12's members do not appear under 15; getting 12 again keeps
    // them.
    if (std::exchange(clan.m_OppGroupID, std::string(id)) != id) {
        clan.m_OppGroupName.clear();
        clan.m_OpponentMemberIds = clan.m_OpponentMemberNames = {};
    }
    return true;
}

void RozedeLobby::StartConnection() {
    Client().StartConnection();
    Run(Co_Announce());
}

// Waits for the connection for as long as it takes; StopRoutines, for instance through
// StopClanSearch, also ends this wait.
Routine RozedeLobby::Co_Announce() {
    while (!Client().m_IsConnected) co_await NextFrame();
    co_await Seconds(kBeforeAnnouncement);
    Client().SendToLobby(NM_SetClanState);
}

void RozedeLobby::StartClanSearch() {
    // The offer to search again may still be open when an earlier invitation is accepted.
    if (m_RozedePlayerData.m_InFight) return;
    m_FoundClan = false;
    m_State = kFindingClan;
    Run(Co_FindClan());
}

Routine RozedeLobby::Co_FindClan() {
    for (int request = 0; request < kClanRequests; ++request) {
        Client().SendToLobby(NM_FindClan);
        co_await Seconds(kBetweenClanRequests);
    }
    // Reached only when no answer has stopped the routine. Being idle again while the dialog is
    // open lets RecieveInvite accept an invitation.
    m_State = kIdle;
    UIMessage_A& dialog = ShowDialog(UIMessage_A::kYesNo, kNoClanFound);
    dialog.f_Clicked_Yes = {*this, &RozedeLobby::StartClanSearch};
    dialog.f_Clicked_No = dialog.f_Clicked_Exit = {*this, &RozedeLobby::StopClanSearch};
}

void RozedeLobby::StopClanSearch() {
    StopRoutines();
    m_State = kIdle;
    if (FightScreen()) FightScreen()->HandleSearchEnded();
}

void RozedeLobby::HandleFoundClan(std::string_view data) {
    // The fight is tested first, so that a late answer cannot replace the opponent of a fight
    // under way. A refused id leaves the search running.
    if (m_RozedePlayerData.m_InFight || !SetOpponentClan(data)) return;
    StopRoutines();
    m_FoundClan = true;
    m_State = kIdle;
    FetchOpponent();
}

void RozedeLobby::SendClanInvite() {
    m_State = kSentInvite;
    Client().SendToLobby(NM_ClanInvite);
}

void RozedeLobby::RecieveInvite(std::string_view clanName) {
    // SetOpponentClan overwrites the cached opponent, so it stands behind the tests for an idle
    // lobby and for a fight.
    if (m_State != kIdle || m_RozedePlayerData.m_InFight || !SetOpponentClan(clanName) || !FightScreen()) return;
    FightScreen()->HandleRecieveInvite();
    // Shows the id until Co_NameInviter has fetched the name. If none comes, the id stays.
    FightScreen()->m_InvitingClanNmae->SetText(clanName);
    Run(Co_NameInviter());
}

Routine RozedeLobby::Co_NameInviter() {
    co_await FetchOpponent();
    const std::string& name = m_RozedePlayerData.m_OppGroupName;
    if (FightScreen() && !name.empty()) FightScreen()->m_InvitingClanNmae->SetText(ShapeRightToLeft(name));
}

void RozedeLobby::SendAcceptInvite(std::string_view /*data*/) {
    Client().SendToLobby(NM_ClanInviteAccept);
}

void RozedeLobby::HandleSetClanOpponent(std::string_view oppLeader) {
    const std::vector<std::string> pieces = SplitReply(oppLeader, '.', 0);
    // The side stands before the dot and the clan behind it: 0.57 means side 0 against clan 57. A
    // missing piece or a side that is no number is refused before the cache is touched, and a
    // number other than 0 counts as side 1.
    const std::optional<int> side = pieces.size() >= 2 ? ParseInt(pieces[0]) : std::nullopt;
    if (!side) return LogError("Ignored: a malformed pairing");
    if (!SetOpponentClan(pieces[1])) return;

    // Without this, a search of this phone's own would go on asking for clans during the fight.
    StopClanSearch();
    m_RozedePlayerData.m_InFight = true;
    m_RozedePlayerData.m_FightTeamNum = side == 0 ? 0 : 1;
    // One phone of the pair creates the record, so that a pairing does not make two.
    if (side == 0) Scripts().CreateFight();
    OpenFight();
}

Task<> RozedeLobby::OpenFight() {
    if (FightScreen()) FightScreen()->m_PairingPanel->SetActive(true);
    m_RozedePlayerData.m_MatchCount = 0;
    for (int read = 0; read < kFightReads; ++read) {
        // Waits before each read, so the record has at least four seconds to appear. The first
        // read that leaves the clan in a fight ends the loop.
        co_await Seconds(kBeforeFightIsRead);
        co_await GetInitialData();
        if (m_RozedePlayerData.m_InFight) break;
    }

    // A player who closed the screen during the waits does not get it back.
    if (!FightScreen()) co_return;
    UISystem::RemoveUI(kClanFightScreen);
    // No record came of it. The server takes the clans for paired until this phone connects afresh.
    if (!m_RozedePlayerData.m_InFight) Client().CloseConnection(true);
    UISystem::ShowUI(kClanFightScreen);
}

void RozedeLobby::CheckForNextMatch() {
    if (m_State == kIdle) Run(Co_FindMatch());
}

Routine RozedeLobby::Co_FindMatch() {
    m_FoundMatch = false;
    m_State = kFindingMatch;
    for (int slot = 0; slot < kClanSize; ++slot) {
        // Opponents already played are passed over. If that leaves nobody, no request is sent and
        // the notice appears at once.
        if (m_RozedePlayerData.m_PlayedWithMember[slot]) continue;
        for (int request = 0; request < kRequestsPerMember; ++request) {
            Client().SendToLobby(NM_CheckClanMatch, m_RozedePlayerData.m_OpponentMemberIds[slot]);
            co_await Seconds(kBetweenMatchRequests);
        }
    }
    m_State = kIdle;
    ShowNotice(kNobodyToPlay);
}

void RozedeLobby::HandleFoundMatch(std::string_view data) {
    // Stops the requests first, or the search would run out, set the state back to idle and report
    // nobody to play.
    StopRoutines();
    m_FoundMatch = true;
    m_State = kWaitingToStartGame;
    if (const auto card = PlayerDataMessage::FromJson(data)) {
        TakeOpponent(*card);
        // TakeOpponent leaves the id out, so it is added here for the clan match.
        Shared<OpponentData>().m_PlayerID = card->ID;
    }
}

void RozedeLobby::HandleStartMatch(std::string_view data) {
    const std::optional<int> side = ReadSide(data);
    // Returns the lobby to idle, so that the player can look for another match after an unreadable
    // side.
    if (!side) return StopClanSearch();
    TakeSide(*side);
    Shared<DataStorage>().SaveData();
    // LoadOnlineMatch sets the modes but not this mark, so it has to be set before the call.
    // Unlike a quick match, no entry fee is taken.
    Shared<GameplayData>().m_IsClanMatch = true;
    Log("playing clan match");
    m_State = kPlayingMatch;
    LoadOnlineMatch();
}

void RozedeLobby::SendCheckClanOnline() {
    Client().SendToLobby(NM_CheckClanOnline);
}

void RozedeLobby::CalculateMatchCount() {
    RozedePlayerData& clan = m_RozedePlayerData;
    if (!clan.m_HasGroup || !clan.m_InFight) return;
    // Counts every member of one clan against every member of the other: 3 against 4 makes 12.
    // Without a clan or a fight the old number stays.
    clan.m_MaxMatchCount =
        RozedePlayerData::CountMembers(clan.m_MembersIds) * RozedePlayerData::CountMembers(clan.m_OpponentMemberIds);
}

}  // namespace pelmora
