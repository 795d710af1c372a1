#pragma once

#include <vector>

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "data/rozede_player_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/task.h"

namespace pelmora {

class FreeCoinButton;

/// The hub: the menu's first screen, which every other one leads back to.
class MainMenuUI final : public Component {
public:
    static constexpr const char* kName = "MainMenuUI";

    Handle<Object> m_RewardsPanel, m_WaitingPanel, m_UnlockCupPanel, m_CommentBtn;
    /// All that is always on show; put away while a full page is open over the hub.
    Handle<Object> m_Face;
    /// Playing, and muted.
    std::array<Picture, 2> m_Music;
    Handle<Image> m_MusicMuteImage, m_TeamIcon;
    Handle<Label> m_TeamName;
    Handle<Button> m_RandomRewardButton, m_RewardWheelButton, m_RozedeFightBtn;
    Handle<FreeCoinButton> m_FreeCoinButton;
    /// The boxes and spins that wait behind the closed rewards panel.
    Handle<Label> m_PendingRewards;
    Handle<Object> m_RozedeMenuWait, m_RozedeFightWait, m_MultiWait;

    /// A guest sign-up has been started from this hub and has not succeeded.
    bool m_AllowCreateRandomUser = false;
    bool m_IsCheckingMulti = false, m_IsCheckingRozedeFight = false, m_IsCheckingRozedeMenu = false;

    // main_menu_ui.cpp: the ways to other screens, the music, the store and the way out.
    void BtnOfflinePractice();
    void BtnTrain();
    bool BtnOKTrain();
    void BtnPlayerSquad();
    void BtnStadium();
    void BtnStore();
    void BtnAchievements();
    void Btn_PlayerInfo();
    void Btn_LeaderBoard();
    void BtnMusicMute();
    void BtnComment();
    void BtnExit();
    void Btn_Ad();
    bool ExitRate_Yes();
    bool ExitRate_No();
    bool ExitRate_No_Stay() { return true; }
    bool ShowStore() { return true; }
    void ShowMessage(int messageIndex, int graphicIndex);

    // main_menu_ui_competitions.cpp
    void BtnLeagues();
    void BtnOfflineCup();
    void BtnDailyCup();

    // main_menu_ui_rewards.cpp
    void BtnShowRewardsPanel() { m_RewardsPanel->SetActive(true); }
    void BtnExitRewardsPanel() { m_RewardsPanel->SetActive(false); }
    void Btn_RandomReward();
    void Btn_RewardWheel();
    bool WatchUnlockRewardBoxVideo();
    bool WatchUnlockRewardWheelVideo();
    void HandleGetFreeRandomReward();
    void HandleGetFreeRewardWheel();

    // main_menu_ui_online.cpp: online play, and the guest account that it and the clans need.
    void BtnMultiplayer();
    bool ShowCoinShop();
    bool UpdateGameFromStore();
    bool CloseUpdateMenu() { return true; }
    void CreateRandomUser() { Async_HandleSignupGuestUser(); }
    Task<> Async_HandleSignupGuestUser();
    void BtnStopCreaingAccount();

    // main_menu_ui_clans.cpp
    void BtnRozede();
    void BtnRozedeFight();
    Task<> UpdateMembersAndStartMenu();

private:
    // main_menu_ui_opening.cpp
    void OnFirstFrame() override;
    /// The screens that it opened.
    std::vector<Handle<Object>> ShowOpeningPopUps();
    Object* OfferDailyReward();
    bool StartNextDay();
    Object* ShowNewsOfTheDay();
    void ShowTeam();

    void OnLateFrame() override;
    void SubscribeToFreeRewards();
    void RefreshFreeRewards();

    /// Opens that screen in the hub's place; the screens in `above` stay open, over it.
    void LeaveFor(std::string_view screen, const std::vector<Handle<Object>>& above = {});
    void ShowMuteState() { m_MusicMuteImage->picture = m_Music[m_DataStorage.MuteMusic ? 1 : 0]; }
    /// Opens the screen of the competition whose match has just been played, if there is one, under the pop-ups.
    void ReturnToCompetition(const std::vector<Handle<Object>>& popUps);

    /// Ends when the version check has, asking anew if the last one failed. IsServerThere() then has the answer.
    Routine Co_AskServer();
    /// Says so when it is not.
    static bool IsServerThere();
    /// Starts a guest sign-up for a player without an account, and gives it a moment.
    Routine Co_EnsureAccount();
    Routine Co_Multiplayer();
    /// The way to the older lobby screen; nothing starts it.
    Routine Co_CheckOnline();
    Routine Co_Rozede();
    Routine Co_RozedeFight();
    void EnterClanFight();

    DataStorage& m_DataStorage = Shared<DataStorage>();
    Contents& m_Contents = Shared<Contents>();
    GameplayData& m_GameplayData = Shared<GameplayData>();
    OpponentData& m_OpponentData = Shared<OpponentData>();
    PlayerData& m_PlayerData = Shared<PlayerData>();
    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

void BuildMainMenuUI(Object& root);

}  // namespace pelmora
