/*
 * Carries a found opponent into the shared data from which a match is played. TakeOpponent fills
 * OpponentData, TakeSide mixes that with the player's own choices into GameplayData, and
 * LoadOnlineMatch sets the modes and changes the scene, so they run in that order.
 */
#include "online/lobby/opponent.h"

#include "data/data_storage.h"
#include "data/gameplay_data.h"
#include "data/opponent_data.h"
#include "data/scene_names.h"
#include "engine/scene/scene.h"
#include "menus/backdrop/squad_customize.h"
#include "menus/profile/avatar_system.h"
#include "online/protocol/payload.h"

namespace pelmora {

void TakeOpponent(const PlayerDataMessage& card) {
    OpponentData& opponent = Shared<OpponentData>();
    opponent.m_PlayerLevel = card.Lv;
    opponent.m_PlayerName = card.Nm;
    opponent.m_PlayerEmail = card.Em;
    opponent.m_FieldNum = card.Fi;
    opponent.m_PlayersNum = card.Pl;
    opponent.m_KitNum = card.Ki;
    opponent.m_BallNum = card.Ba;
    opponent.m_IconNum = card.Av;
    opponent.m_AvatarParts = card.Avp;
    opponent.m_ClanName = card.CN;
    opponent.m_PlayerAvatarSprite = AvatarSystem::m_Main->PictureFor(card.Av, card.Avp);
    // Comes after the copying, because it reads the kit and the footballers back from
    // OpponentData.
    ShowOpponentSquad();
}

void ShowOpponentSquad() {
    const OpponentData& opponent = Shared<OpponentData>();
    SquadCustomize::Opponent().ShowSide(opponent.m_KitNum, opponent.m_PlayersNum);
}

std::optional<int> ReadSide(std::string_view data) {
    Payload fields(data);
    const int side = fields.Int(0, 1);
    return fields.IsSound() ? std::optional(side) : std::nullopt;
}

void TakeSide(int side) {
    const DataStorage& own = Shared<DataStorage>();
    const OpponentData& opponent = Shared<OpponentData>();
    GameplayData& gameplay = Shared<GameplayData>();
    gameplay.m_MyTeam = side;
    // Both phones reach the same pair from opposite ends. If side 0 has stadium 3 and side 1 has
    // ball 5, side 0 takes its own 3 and the opponent's 5, while side 1 takes the opponent's 3 and
    // its own 5.
    gameplay.m_FieldNum = side == 0 ? own.m_FieldNumber : opponent.m_FieldNum;
    gameplay.m_BallNum = side == 0 ? opponent.m_BallNum : own.m_BallNumber;
}

void LoadOnlineMatch(GameModes mode) {
    GameplayData& gameplay = Shared<GameplayData>();
    // Set before the scene loads. A mode other than None also keeps ClientControl::HandleClose
    // from sending the player back to the hub.
    gameplay.m_GameMode = mode;
    gameplay.m_MatchMode = MatchModes::Friendly;
    LoadScene(kMatchScene);
}

}  // namespace pelmora
