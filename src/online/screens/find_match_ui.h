#pragma once

#include "engine/canvas/input_field.h"
#include "menus/prematch/power_choice_screen.h"

namespace pelmora {

/// The online search: the player, the opponent once there is one, the choice of powers, and friend matches.
class FindMatchUI final : public PowerChoiceScreen {
public:
    static constexpr const char* kName = "FindMatchUI";

    /// Stands in the opponent's place until there is one.
    Handle<Object> m_EmptySeat, m_LoadingImage;
    Handle<Label> m_FindingText;
    Handle<Object> m_FriendPanel, m_InviteSent, m_InvitedPanel;
    Handle<Label> m_UserId, m_InvitingName;
    Handle<InputField> m_NameInput;
    Handle<Button> m_SearchButton, m_InviteButton;

    /// Null while the screen is not open.
    static FindMatchUI* Open();

    void BtnStartSearch();
    bool StartOnlineSearch();
    void BtnExit();
    /// Ends the search and the connection.
    void GoOffline();

    void BtnPlayWithFriend();
    void BtnExitFriendPanel();
    void BtnInvitePlayer();
    void BtnShareGame();
    void Btn_AcceptInvite();
    void Btn_CancelInvite();

    void FoundOpponent();
    void HandleInvited(std::string_view playerName);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void Proceed() override { StartOnlineSearch(); }
};

void BuildFindMatchUI(Object& root);

}  // namespace pelmora
