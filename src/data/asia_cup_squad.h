#pragma once

#include "data/game_types.h"

namespace pelmora {

/// Whom the player fields in the Asia cup, whatever his own squad.
inline constexpr SquadNumbers kAsiaCupSquad{17, 32, 33};

}  // namespace pelmora
