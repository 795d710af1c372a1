#pragma once

#include <string>

#include "data/game_types.h"

namespace pelmora {

/// The other side of a match against the computer.
struct ComputerSide {
    int kit = 0;
    SquadNumbers players{};
    std::string name = "Computer";
};

/// Any keeper, with two of the catalogue's first footballers.
SquadNumbers RandomSquad(int footballers = 10);

/// Sets the modes, OpponentData and the opponent's squad preview.
void SetUpComputerMatch(MatchModes mode, const ComputerSide& opponent);

}  // namespace pelmora
