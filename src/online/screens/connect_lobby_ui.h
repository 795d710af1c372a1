#pragma once

#include "data/data_storage.h"
#include "engine/canvas/input_field.h"
#include "engine/scene/task.h"
#include "online/protocol/messages.h"

namespace pelmora {

/// The older lobby screen, which FindMatchUI has replaced. No button of the game opens it.
class ConnectLobbyUI final : public Component {
public:
    static inline Handle<ConnectLobbyUI> m_Main;

    /// A list of the players who are online. The server does not answer the request that would fill it.
    std::vector<Handle<Object>> m_PlayerButtons;
    std::vector<std::string> m_PlayerIDs;
    int m_SelectedPlayer = 0;

    Handle<Object> m_ConnectionPanel, m_MainPanel, m_BackButton, m_SigninCheckImage, m_JoinButton;
    Handle<Object> m_FindingMatchPanel, m_FoundGamePanel, m_FindFriendPanel, m_InvitedPanel, m_WaitInvitedPanel;
    Handle<Object> m_WaitingPanel;
    Handle<InputField> m_NameInput;
    Handle<Label> m_UserId;

    int m_GuestRandomNumber = 0;
    std::string m_GuestRandomEmail;

    void Btn_QuickMatch();
    void Btn_StopFinding();
    void BtnBack();
    void ResetUI();

    void Btn_ShowInviteFriend();
    bool Btn_WatchUnlockVideo();
    void HandleUnlockFriendlyOnlineGame();
    void Btn_InviteFriend();
    void Btn_CloseFindFriendPanel() { m_FindFriendPanel->SetActive(false); }
    void Btn_AcceptInvite();
    void BtnShareGame();

    void Btn_RefreshList();
    void Btn_InvitePlayer();
    void Btn_Player(int /*num*/) {}
    void HandleListRefresh(std::string_view /*data*/) {}

    void Btn_Tutorial();
    void Btn_LeaderBoard();
    void Btn_DatabaseSave();
    bool ShowStore();
    bool CloseTurnMessage();

    void HandleFoundMatch(const LobbyMessage& message);
    void HandleInvited(const LobbyMessage& message);
    void HandleNotFound(const LobbyMessage& /*message*/) { m_WaitInvitedPanel->SetActive(false); }

    void CreateRandomUser();
    Task<> Async_HandleSignupGuestUser();
    void Async_UploadData();
    void HandleDataInserted() { m_WaitingPanel->SetActive(false); }
    void HandleUploadData() {}

private:
    void OnCreate() override { m_Main = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    DataStorage& m_DataStorage = Shared<DataStorage>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
};

void BuildConnectLobbyUI(Object& root);
/// How an online match goes, in three steps.
void BuildOnlineTrainingUI(Object& root);

}  // namespace pelmora
