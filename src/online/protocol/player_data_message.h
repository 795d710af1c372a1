#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"

namespace pelmora {

/// The card with which a phone introduces its player. The field names are the keys of its JSON.
struct PlayerDataMessage {
    std::string Nm, Em, ID;  ///< name, e-mail, user id
    int Lv = 0;
    SquadNumbers Pl{};
    std::vector<int> PLv;        ///< always empty
    int Ki = 0, Ba = 0, Fi = 0;  ///< kit, ball, stadium
    int Av = 0;                  ///< a stock picture, or kDrawnAvatar
    AvatarPartNumbers Avp{};
    std::string CN, CID, CLID, COpp;  ///< the clan's name and id, its leader's id, and the id of the clan it fights

    /// This phone's card.
    static PlayerDataMessage OfPlayer();

    std::string ToJson() const;
    /// Nothing, with a log line, for a card that is malformed or names something that is not in the catalogue.
    static std::optional<PlayerDataMessage> FromJson(std::string_view json);
};

}  // namespace pelmora
