#pragma once

#include "data/game_types.h"
#include "data/prelude.h"

namespace pelmora {

/// Carries a match's set-up from the menu into the match, and its outcome back. Never saved.
struct GameplayData {
    /// The values of m_GameEndResult beside 0 and 1, which name the side that won.
    static constexpr int kUndecided = -1, kDraw = 2;

    /// The other side is driven by another phone.
    bool IsOnline() const { return m_GameMode == GameModes::Multiplayer; }

    GameModes m_GameMode = GameModes::Singleplayer;
    MatchModes m_MatchMode = MatchModes::None;
    int m_MyTeam = 0;
    bool m_GameEnded = false;
    int m_GameEndResult = kUndecided;
    bool m_LostConnection = false;

    // The match just played belongs to this competition, so the hub hands over to its screen.
    bool m_PlayerOfflineCupMatch = false;
    bool m_PlayerAsiaCupMatch = false;
    bool m_PlayerIranCupMatch = false;
    bool m_PlayerEnglishCupMatch = false;
    bool m_PlayerEuroCupMatch = false;

    bool m_IsClanMatch = false;
    int m_FieldNum = 0;
    int m_BallNum = 0;
    int m_WeatherNum = 0;
    float m_PowerupCharge = 0;
    bool m_TutorialMod = false;
    bool m_CheckReward = false;  ///< a video was rewarded, and the screen that shows it has yet to notice
    bool m_DoubleCoinReceive = false;
    bool m_PowerIngameUIButton = false;  ///< the powers screen sent the player to the menu for coins
    bool m_PowerInStoreUI = false;       ///< the powers screen was opened from the shop's tab
    bool m_PowerUseCapacity = false;
    bool m_CheckCompleteDataTransfer = false;  ///< the start-up exchange with the database has finished
};

}  // namespace pelmora
