/*
 * Gives a board row its picture and tells whether the phone's player is among the rows.
 */
#include "backend/leader_board_data.h"

#include <algorithm>

#include "backend/store/json_columns.h"
#include "data/contents.h"
#include "data/player_data.h"
#include "engine/core/data_file.h"

namespace pelmora {

void LeaderBoardData::SetPicture(int pictureNumber, std::string_view avatarPartsJson) {
    try {
        // Checked before the parts are read, so a bad number leaves m_AvatarData as it was.
        if (!Shared<Contents>().IsPictureNumber(pictureNumber)) throw DataError("no such stock picture");
        const auto parts = DataBase_PlayerAvatarParts::FromJson(avatarPartsJson);
        if (parts) m_AvatarData = parts->WholeAvatar().value_or(AvatarPartNumbers{});
        m_PlayerAvatarNum = pictureNumber;
    } catch (const DataError& error) {
        Log("The picture of place {} cannot be shown: {}", m_PlayerNum + 1, error.what());
        m_PlayerAvatarNum = 0;
    }
}

bool HasOwnRow(const std::vector<LeaderBoardData>& board) {
    const std::string& email = Shared<PlayerData>().m_PlayerEmail;
    // Without the check for empty, a phone with no account would match a row that has no e-mail.
    return !email.empty() && std::ranges::count(board, email, &LeaderBoardData::m_PlayerEmail) > 0;
}

}  // namespace pelmora
