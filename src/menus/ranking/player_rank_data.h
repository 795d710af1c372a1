/*
 * Extends a leaderboard row with level, wins, email and portrait. The two numbers reach their
 * labels through ShowFigures, which the base row calls on its first frame.
 */
#pragma once

#include "menus/ranking/ranking_board.h"

namespace pelmora {

/// A row of the leaderboard.
class PlayerRankData final : public RankRow {
public:
    int m_PlayerLevel = 0, m_WinCount = 0;
    Handle<Label> m_PlayerLevelText, m_WinCountText, m_EmailText;
    Handle<Image> m_PlayerAvatar;

private:
    void ShowFigures() override {
        m_PlayerLevelText->SetNumber(m_PlayerLevel);
        m_WinCountText->SetNumber(m_WinCount);
    }
};

}  // namespace pelmora
