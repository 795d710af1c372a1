/*
 * Prepares a match against the computer by writing the opponent and the modes into the shared
 * OpponentData and GameplayData and by showing the opponent's side in the squad preview.
 */
#include "menus/prematch/computer_match.h"

#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "engine/core/random.h"
#include "menus/backdrop/squad_customize.h"

namespace pelmora {

SquadNumbers RandomSquad(int footballers) {
    constexpr std::array kKeepers{0, 11, 12, 14, 17};
    // The bound passed is the list's size, 5, so the lookup relies on RandomInt leaving its upper
    // bound out.
    return {kKeepers[RandomInt(0, std::ssize(kKeepers))], RandomInt(0, footballers), RandomInt(0, footballers)};
}

void SetUpComputerMatch(MatchModes mode, const ComputerSide& opponent) {
    auto& other = Shared<OpponentData>();
    other.m_PlayersNum = opponent.players;
    other.m_KitNum = opponent.kit;
    other.m_PlayerName = opponent.name;
    other.m_PlayerAvatarSprite = Shared<Contents>().m_PlayerAvatars.at(0);

    auto& match = Shared<GameplayData>();
    match.m_GameMode = GameModes::Singleplayer;
    match.m_MatchMode = mode;
    match.m_MyTeam = 0;
    SquadCustomize::Opponent().ShowSide(opponent.kit, opponent.players);
}

}  // namespace pelmora
