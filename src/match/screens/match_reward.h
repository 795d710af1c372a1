#pragma once

#include <string_view>

#include "data/gameplay_data.h"

namespace pelmora {

enum class Outcome { Win, Draw, Loss };

struct MatchReward {
    int coins = 0, experience = 0;
    /// Empty for none.
    std::string_view sound;
};

/// By the score; but online a result that names a winner stands whatever the score, as after a forfeit.
Outcome OutcomeOf(const GameplayData& match, int ownScore, int otherScore);

/// Also true of a search that fell back to the computer, which pays the same.
inline bool PaysAsOnline(GameModes mode) {
    return mode == GameModes::Multiplayer || mode == GameModes::MultiplayerAI;
}

MatchReward RewardFor(GameModes mode, Outcome outcome);

}  // namespace pelmora
