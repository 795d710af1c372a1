#pragma once

#include <string_view>

namespace pelmora {

/// The words of the game server's frames, "channel*code%payload". server/README.md tells what follows each.
struct MessageCodes {
    using Code = std::string_view;

    // The channels.
    static constexpr Code MSG_Game = "g", MSG_Network = "n", MSG_PlayerData = "p";

    static constexpr Code PM_GeneralPlayerData = "gpd";

    // The connection.
    static constexpr Code NM_AppVersion = "vn", NM_OtherDisconnected = "od", NM_ConnectionLost = "cl";

    // Quick and friend matches.
    static constexpr Code NM_FindMatch = "fm", NM_FoundMatch = "fom", NM_StartMatch = "sm";
    static constexpr Code NM_InviteFriend = "fi", NM_FriendNotFound = "fnf", NM_AcceptInvite = "fai";

    // Clan fights.
    static constexpr Code NM_SetClanState = "scs", NM_FindClan = "fc", NM_FoundClan = "foc", NM_CheckClanOnline = "cc";
    static constexpr Code NM_ClanInvite = "ci", NM_ClanInviteAccept = "cai", NM_ClanFight = "cfi";
    static constexpr Code NM_CheckClanMatch = "ccm", NM_FoundClanMatch = "focm", NM_StartClanMatch = "scm";

    // The match.
    static constexpr Code GM_PlayersPosition = "ppo", GM_BallPosition = "bpo", GM_ShootBall = "sb";
    static constexpr Code GM_PlayerAction = "pa", GM_GiveBall = "gb", GM_Score = "sc", GM_EndGame = "eg";
    static constexpr Code GM_Power = "pow";

    // Reserved: neither end sends them.
    static constexpr Code PM_PlayerName = "pn", PM_PlayerEmail = "pe", PM_PlayerAvatar = "pa", NM_Connect = "c";
    static constexpr Code NM_SendClanData = "scd", NM_CheckClanOnlineOpp = "cco", NM_SetClanOpp = "sco";
    static constexpr Code NM_NextClanMatch = "ncm";
};

}  // namespace pelmora
