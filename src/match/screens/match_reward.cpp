/*
 * Decides how a match ended and what that pays: the Outcome that OutcomeOf returns is cast by
 * RewardFor to an index into one of two fixed tables.
 */
#include "match/screens/match_reward.h"

namespace pelmora {
namespace {

using RewardTable = std::array<MatchReward, 3>;

// In the order of Outcome.
constexpr RewardTable kOffline{{{50, 8, "You Win (1)"}, {20, 5, ""}, {10, 3, "LevelLose"}}};
constexpr RewardTable kOnline{{{100, 10, "You Win (1)"}, {40, 5, "LevelLose"}, {5, 3, "LevelLose"}}};

}  // namespace

Outcome OutcomeOf(const GameplayData& match, int ownScore, int otherScore) {
    // A result other than 0 or 1 names no side, so the score decides.
    if (const int winner = match.m_GameEndResult; match.IsOnline() && (winner == 0 || winner == 1)) {
        return winner == match.m_MyTeam ? Outcome::Win : Outcome::Loss;
    }
    if (ownScore == otherScore) return Outcome::Draw;
    return ownScore > otherScore ? Outcome::Win : Outcome::Loss;
}

MatchReward RewardFor(GameModes mode, Outcome outcome) {
    if (mode == GameModes::None) return {};
    // A Multiplayer draw reads kOnline[1]: 40 coins, 5 experience.
    return (PaysAsOnline(mode) ? kOnline : kOffline).at(static_cast<std::size_t>(outcome));
}

}  // namespace pelmora
