#pragma once

#include <functional>

#include "backend/store/database_wait.h"
#include "data/player_data.h"
#include "data/rozede_player_data.h"
#include "ui/dialogs/messages.h"

namespace pelmora {

inline constexpr Message kClanIsFighting{85, 26};
inline constexpr Message kEmptyField{23, 3};

/// The clan hub: the members, and the way to the panels that create, join, edit and leave a clan.
class RozedeMainUI final : public Component {
public:
    Handle<Object> m_BtnBack, m_BasePanel, m_PanelNoClan, m_PanelCheckMembers;
    Handle<Object> m_PanelCreateGroup, m_PanelJoinGroup, m_PanelLeaveGroup, m_PanelEditGroup;
    Handle<Object> m_BtnCreateGroup, m_BtnJoinGroup, m_BtnRemoveGroup, m_BtnEditGroup, m_BtnRanking;
    Handle<DatabaseWait> m_WaitingPanel;

    /// Runs a panel's work on the clan store behind the waiting panel. It goes on when the hub closes. While one runs
    /// no other starts, not even after the stop button: two could leave the player in two clans.
    static Task<> Perform(std::function<Task<>()> work);
    /// Puts the open hub's base panel back in place of whichever panel shows.
    static void ClosePanel();
    /// The same after a change of membership.
    static void ShowChange();

    void CheckMembership();

    void BtnBack();
    void BtnShowCreateGroup();
    void BtnShowJoinGroup();
    void BtnShowEditGroup();
    void BtnShowLeaveGroup();
    void BtnStopDBConnection() { m_WaitingPanel->Stop(); }
    void Btn_LeaderBoardRozede();

private:
    void OnFirstFrame() override { ShowChange(); }

    static RozedeMainUI* Open();
    /// Null for the base panel.
    void ShowPanel(const Object* shown);

    PlayerData& m_PlayerData = Shared<PlayerData>();
    RozedePlayerData& m_RozedePlayerData = Shared<RozedePlayerData>();
};

/// True for a player who has an account and no clan yet; any other is told what stands in the way.
bool RequireFreeAgent();
/// Tells the clan scripts which clan the cache now names.
void PostClanId();
/// Shows the notice, and calls back however it is closed.
void ShowNoticeThen(Message message, const Callback<>& then);

void BuildRozedeMainUI(Object& root);

}  // namespace pelmora
