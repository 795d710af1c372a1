#pragma once

#include <array>
#include <string_view>

#include "match/scenery/crowd.h"
#include "match/scenery/goal_net.h"

namespace pelmora {

/// The parts of a stadium that answer to the match.
struct StadiumScenery {
    Handle<Crowd> crowd;
    std::array<Handle<GoalNet>, 2> nets;
};

/// Adds all that is seen of the stadium with that item id as children of `root`, whose origin is the centre spot:
/// the ground, the crowd, the goals and the corner flags.
StadiumScenery BuildStadium(Object& root, std::string_view id);

}  // namespace pelmora
