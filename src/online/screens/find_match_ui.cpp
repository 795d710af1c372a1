/*
 * Runs the online search screen by polling: every late frame the lobby control's m_State is turned
 * into the status text, the moving radar and the buttons that respond. Taps pass requests on to
 * that control and leave the state to it. A search goes from BtnStartSearch past the power choice
 * and the internet check to StartFindMatch. Leaving goes through GoOffline, which stops the search
 * before it closes the connection. The lobby control has to exist before the first frame here, as
 * it is used without a null check.
 */
#include "online/screens/find_match_ui.h"

#include "data/sound_gallery.h"
#include "data/store_links.h"
#include "online/client_control.h"
#include "online/lobby/online_lobby_control.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

OnlineLobbyControl& SearchLobby() {
    return *OnlineLobbyControl::m_Main;
}

// Whatever is neither idle nor searching reads as waiting for a friend, so a state added later
// would show that text too, though m_InviteSent appears for kWaitForFriend alone.
const char* StatusText(std::string_view state) {
    if (state == OnlineLobbyControl::kIdle) return "online.no-opponent";
    return state == OnlineLobbyControl::kWaitingToFindMatch ? "online.searching" : "online.waiting-for-friend";
}

}  // namespace

FindMatchUI* FindMatchUI::Open() {
    const Object* screen = UISystem::FindOpenUIByName(kName);
    return screen ? screen->Get<FindMatchUI>() : nullptr;
}

void FindMatchUI::OnFirstFrame() {
    ShowPlayer();
    SubscribeToPowerReward();
    OnLateFrame();
}

void FindMatchUI::OnLateFrame() {
    const std::string_view state = SearchLobby().m_State;
    const bool idle = state == OnlineLobbyControl::kIdle;
    m_LoadingImage->SetActive(!idle);
    m_FindingText->SetText(Localize(StatusText(state)));
    m_InviteSent->SetActive(state == OnlineLobbyControl::kWaitForFriend);
    // Reads back what the line above has just set, so the order matters: the button and the
    // waiting row take turns in one place.
    m_InviteButton->SetActive(!m_InviteSent->IsActive());
    m_SearchButton->interactable = idle;
    m_InviteButton->interactable = idle && OnlineLobbyControl::CanNameFriend(m_NameInput->Text());
}

void FindMatchUI::BtnStartSearch() {
    // If the choice is refused here, no search starts from this call. The Proceed override leads
    // to StartOnlineSearch as well, without asking again.
    if (RequirePowerChoice()) StartOnlineSearch();
}

bool FindMatchUI::StartOnlineSearch() {
    // The result is true even when the internet check fails, so it does not tell whether a search
    // began.
    if (RequireInternet()) SearchLobby().StartFindMatch();
    return true;
}

void FindMatchUI::FoundOpponent() {
    ShowOpponent();
    for (const auto& part : {m_EmptySeat, m_FriendPanel, m_InvitedPanel}) part->SetActive(false);
}

void FindMatchUI::GoOffline() {
    SearchLobby().StopFinding();
    ClientControl::Current->CloseConnection(true);
}

void FindMatchUI::BtnExit() {
    GoOffline();
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("pop1");
}

void FindMatchUI::BtnPlayWithFriend() {
    m_UserId->SetNumber(Shared<PlayerData>().m_UserID);
    m_FriendPanel->SetActive(true);
    SoundGallery::PlaySound("pop1");
}

void FindMatchUI::BtnExitFriendPanel() {
    m_FriendPanel->SetActive(false);
    SoundGallery::PlaySound("pop1");
}

void FindMatchUI::BtnInvitePlayer() {
    // Checked again although the button is disabled for such names, because submitting the input
    // field runs this action without the button.
    if (!OnlineLobbyControl::CanNameFriend(m_NameInput->Text())) return;
    SearchLobby().FindFriend(m_NameInput->Text());
    SoundGallery::PlaySound("button32");
}

void FindMatchUI::BtnShareGame() {
    store::ShareGame();
}

void FindMatchUI::HandleInvited(std::string_view playerName) {
    m_InvitingName->SetText(playerName);
    m_InvitedPanel->SetActive(true);
}

void FindMatchUI::Btn_AcceptInvite() {
    m_InvitedPanel->SetActive(false);
    SearchLobby().AcceptInvite();
    SoundGallery::PlaySound("pop1");
}

void FindMatchUI::Btn_CancelInvite() {
    m_InvitedPanel->SetActive(false);
    SoundGallery::PlaySound("pop1");
}

}  // namespace pelmora
