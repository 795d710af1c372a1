/*
 * Runs the online lobby screen, which shows its main panel while the client is connected and the
 * connection panel otherwise. Buttons become calls to the lobby controller, requests to the server
 * or other screens. The lobby answers through the events subscribed to in OnFirstFrame, and their
 * handlers switch the panels. Guest sign-up is a path of its own: CreateRandomUser picks an
 * address, and Async_HandleSignupGuestUser checks and inserts it, or starts over.
 */
#include "online/screens/connect_lobby_ui.h"

#include "backend/scene_parts.h"
#include "backend/store/db_control.h"
#include "data/sound_gallery.h"
#include "data/store_links.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/storage/secrets.h"
#include "menus/hub/main_menu_tabs_ui.h"
#include "menus/progression/xp_bar.h"
#include "menus/shop/open_shop.h"
#include "online/client_control.h"
#include "online/lobby/online_lobby_control.h"
#include "ui/dialogs/messages.h"
#include "ui/localization/offers.h"
#include "ui/localization/texts.h"
#include "ui/ui_system.h"

namespace pelmora {
namespace {

constexpr int kFriendMatchPicture = 16, kGuestNumbers = 100000;
constexpr const char* kGuestName = "کاربر مهمان";

// The lobby controller must exist before this screen's first frame, which subscribes to its
// events. The same holds for DbControl::m_Current and ClientControl::Current.
OnlineLobbyControl& Lobby() {
    return *OnlineLobbyControl::m_Main;
}

void SendRequest(const ServerMessage& request) {
    ClientControl::Current->SendMessage1(request.ToJson());
}

}  // namespace

void ConnectLobbyUI::OnFirstFrame() {
    Lobby().OnFoundMatch.Subscribe({*this, &ConnectLobbyUI::HandleFoundMatch});
    Lobby().OnInvited.Subscribe({*this, &ConnectLobbyUI::HandleInvited});
    Lobby().OnNotFound.Subscribe({*this, &ConnectLobbyUI::HandleNotFound});
    DbControl::m_Current->OnInsertedData.Subscribe({*this, &ConnectLobbyUI::HandleDataInserted});
    DbControl::m_Current->OnUploaddData.Subscribe({*this, &ConnectLobbyUI::HandleUploadData});
    // Sets the panels at once, so that they do not keep the state of the layout until the next
    // frame.
    OnFrame();
}

void ConnectLobbyUI::OnFrame() {
    const bool connected = ClientControl::Current->m_IsConnected;
    m_ConnectionPanel->SetActive(!connected);
    m_MainPanel->SetActive(connected);
    // The tick needs both e-mail and password, while the join button goes as soon as there is an
    // e-mail. With an e-mail alone, neither is shown.
    m_SigninCheckImage->SetActive(!m_PlayerData.m_PlayerEmail.empty() && !m_PlayerData.m_PlayerPassword.empty());
    m_JoinButton->SetActive(m_PlayerData.m_PlayerEmail.empty());
    m_UserId->SetNumber(m_PlayerData.m_UserID);
}

void ConnectLobbyUI::Btn_QuickMatch() {
    // Shown before the search starts: if a match were reported from within the call,
    // HandleFoundMatch could still hide the panel. In the other order it would stay up.
    m_FindingMatchPanel->SetActive(true);
    Lobby().StartFindMatch();
    SoundGallery::PlaySound("button32");
}

void ConnectLobbyUI::Btn_StopFinding() {
    // Serves the quick search and the wait for an invited friend alike, so both panels are closed
    // whichever was open.
    Lobby().StopFinding();
    m_WaitInvitedPanel->SetActive(false);
    m_FindingMatchPanel->SetActive(false);
    SoundGallery::PlaySound("button32");
}

void ConnectLobbyUI::BtnBack() {
    // The search is stopped while the connection is still open, and the menu is shown before this
    // screen is removed. After RemoveUI nothing may use a member of this object; the sound is a
    // static call.
    Lobby().StopFinding();
    ResetUI();
    ClientControl::Current->CloseConnection(true);
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(Owner());
    SoundGallery::PlaySound("button32");
}

void ConnectLobbyUI::ResetUI() {
    for (const auto& panel :
         {m_FindingMatchPanel, m_FoundGamePanel, m_FindFriendPanel, m_InvitedPanel, m_WaitInvitedPanel}) {
        panel->SetActive(false);
    }
    // HandleFoundMatch hides this button, so a reset has to bring it back.
    m_BackButton->SetActive(true);
}

void ConnectLobbyUI::Btn_ShowInviteFriend() {
    if (m_DataStorage.m_UnlockFriendlyOnlineGame) return m_FindFriendPanel->SetActive(true);
    auto& offer = *UISystem::ShowMessage_B("UIMessage_B", UIMessage_B::kWatchVideo,
                                           Localize(OfferTextId("online.friend-locked")), nullptr);
    offer.ShowPicture("MessageImageFade_2", MessagePicture(kFriendMatchPicture));
    offer.f_Clicked_WatchVideoToUnlock = {*this, &ConnectLobbyUI::Btn_WatchUnlockVideo};
}

// No video placement belongs to this offer, so a phone cannot take it.
bool ConnectLobbyUI::Btn_WatchUnlockVideo() {
    if (RequireInternet() && !Shared<Device>().IsAndroid()) HandleUnlockFriendlyOnlineGame();
    return true;
}

void ConnectLobbyUI::HandleUnlockFriendlyOnlineGame() {
    ShowTextNotice("online.friend-unlocked").ShowPicture("MessageImage_Reward", MessagePicture(kFriendMatchPicture));
    // Btn_ShowInviteFriend looks at this flag to open the friend panel without the offer. It is
    // saved at once, so the unlock does not depend on a later save.
    m_DataStorage.m_UnlockFriendlyOnlineGame = true;
    m_DataStorage.SaveData();
}

void ConnectLobbyUI::Btn_InviteFriend() {
    // A name that cannot be a friend's leaves the screen as it is, without a sound.
    if (!OnlineLobbyControl::CanNameFriend(m_NameInput->Text())) return;
    m_WaitInvitedPanel->SetActive(true);
    Lobby().FindFriend(m_NameInput->Text());
    SoundGallery::PlaySound("button32");
}

void ConnectLobbyUI::Btn_AcceptInvite() {
    m_InvitedPanel->SetActive(false);
    Lobby().AcceptInvite();
    SoundGallery::PlaySound("pop1");
}

void ConnectLobbyUI::BtnShareGame() {
    store::ShareGame();
}

void ConnectLobbyUI::Btn_RefreshList() {
    SoundGallery::PlaySound("button32");
    SendRequest({"GetAllPlayers", "1"});
}

void ConnectLobbyUI::Btn_InvitePlayer() {
    SoundGallery::PlaySound("button32");
    // With no valid selection, for instance when the list is empty, the button only clicks and no
    // request goes out.
    if (InList(m_SelectedPlayer, m_PlayerIDs)) SendRequest({"InvitePlayer", m_PlayerIDs[m_SelectedPlayer]});
}

void ConnectLobbyUI::Btn_Tutorial() {
    UISystem::ShowUI("OnlineTrainingUI");
    SoundGallery::PlaySound("pop1");
}

void ConnectLobbyUI::Btn_LeaderBoard() {
    if (RequireInternet()) UISystem::ShowUI("PlayerRankingUI");
    SoundGallery::PlaySound("pop1");
}

void ConnectLobbyUI::Btn_DatabaseSave() {
    UISystem::ShowUI("PlayerInfoUI");
    SoundGallery::PlaySound("pop1");
}

// Without the menu's tab bar the shop opens alone, and the lobby is left as its way back leaves it.
bool ConnectLobbyUI::ShowStore() {
    // When the tab bar takes over, the search and the connection are left running.
    if (SelectShopTabInTabBar(shop_tab::kCoins)) return true;
    Lobby().StopFinding();
    ClientControl::Current->CloseConnection(true);
    OpenShop(shop_tab::kCoins);
    return true;
}

bool ConnectLobbyUI::CloseTurnMessage() {
    if (MainMenuTabsUI::m_Main) MainMenuTabsUI::m_Main->SelectTab(0);
    return true;
}

void ConnectLobbyUI::HandleFoundMatch(const LobbyMessage& /*message*/) {
    // Without the back button the player cannot reach BtnBack, which would close the connection
    // under the match just found.
    for (const auto& part : {m_WaitInvitedPanel, m_BackButton, m_FindingMatchPanel, m_InvitedPanel}) {
        part->SetActive(false);
    }
    m_FoundGamePanel->SetActive(true);
}

void ConnectLobbyUI::HandleInvited(const LobbyMessage& /*message*/) {
    m_InvitedPanel->SetActive(true);
    // An invitation that arrives while this player waits for a friend takes the place of the
    // waiting panel.
    m_WaitInvitedPanel->SetActive(false);
}

// Number 4217 gives an address that begins with "Guest4217@". Async_HandleSignupGuestUser calls
// this again when the address is taken, so it must be fit to run several times for one sign-up.
void ConnectLobbyUI::CreateRandomUser() {
    m_GuestRandomNumber = RandomInt(0, kGuestNumbers);
    m_GuestRandomEmail = fmt::format("Guest{}@{}", m_GuestRandomNumber, Shared<Settings>().guestMailDomain);
    m_WaitingPanel->SetActive(true);
    Async_HandleSignupGuestUser();
}

// A taken address ends this task and begins a new one with a new number, and the number of tries
// has no limit. The waiting panel stays up through them, as only the path that inserts the account
// hides it. The address is a member, so it outlives CreateRandomUser and is still there after the
// first wait.
Task<> ConnectLobbyUI::Async_HandleSignupGuestUser() {
    const bool taken = co_await DbControl::CheckRepeatedEmail(m_GuestRandomEmail);
    if (taken) co_return CreateRandomUser();

    UpdateStoreJsons();
    auto insert = DbControl::InsertDataAsync(kGuestName, m_GuestRandomEmail, RandomSecret(), m_PlayerData.m_AndroidID);
    co_await insert;
    // The bar may not exist while the lobby is open, so it is updated only if it does.
    if (XPBar::m_Current) XPBar::m_Current->UpdateInfo();
    m_WaitingPanel->SetActive(false);
}

void ConnectLobbyUI::Async_UploadData() {
    UpdateStoreJsons();
}

}  // namespace pelmora
