#pragma once

namespace pelmora {

class SoccerGameControl;

/// Gives the match the Asia cup's nations, and its result to the competition that it is played for.
void ConnectCompetitions(SoccerGameControl& match);

}  // namespace pelmora
