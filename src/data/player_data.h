#pragma once

#include <string>

#include "data/game_types.h"
#include "data/prelude.h"
#include "engine/render/picture.h"

namespace pelmora {

/// Who the player is.
struct PlayerData {
    void SaveData();
    void LoadData();

    std::string m_AndroidID;
    std::string m_PlayerName = "Player";
    std::string m_PlayerEmail;     ///< the key of the account's rows; empty without an account
    std::string m_PlayerPassword;  ///< kept in the credential file; never log or show it
    std::string m_OnlineUID;
    int m_UserID = 0;  ///< 0 without an account
    int m_PlayerLevel = 0;
    int m_PlayerImageNum = 0;  ///< a stock picture, or kDrawnAvatar
    AvatarPartNumbers m_PlayerAvatarParts{};
    Picture m_DefaultAvatarImage;
    Picture m_PlayerAvatarSprite;

    bool m_DownloadPending = false;  ///< the account's rows have not both arrived, so nothing may be uploaded
    std::string m_UnconfirmedEmail;  ///< a new e-mail that was sent to the database without an answer
};

}  // namespace pelmora
