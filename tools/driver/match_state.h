#pragma once

#include <nlohmann/json_fwd.hpp>

#include "match/soccer_game_control.h"

namespace pelmora {

/// `state`, `time`, `score`, `ball` and `players`. Positions are world units from the centre spot, with y upwards.
nlohmann::json DescribeMatch(const SoccerGameControl& match);

}  // namespace pelmora
